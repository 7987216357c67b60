/*
 * Plays the bed's four clips on demand and handles its showing and hiding. The six public
 * sequences only choose clip names and speeds; Play does the work, switching the object on, making
 * sure the animator exists and handing over one command chain. A closing chain ends in Hide, which
 * switches the object off again.
 */
#include "game/Entities/CaterpillarBedEntity.h"

#include <memory>
#include <vector>

#include "Groundwell/Core/CLog.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Entities/IGameEntityAnimator.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Animation::AnimationCommand;

VerrinGamePlatform::Installers::ObjectTemplate CaterpillarBedEntity::Template() {
    return {"CaterpillarBed", [](eng::SceneObject& root) {
                // Built on first use and then shared by each bed made from the template, which is
                // why it is held as const.
                static const auto skeleton = [] {
                    auto data = std::make_shared<eng::SkeletonData>();
                    data->slots = {{"front", "front", {}}, {"back", "back", {}}};
                    data->animations = {{"Front_openfront", 0.6f},
                                        {"Front_openidlingfront", 1.2f},
                                        {"Back_openback", 0.6f},
                                        {"Back_openidlingback", 1.2f}};
                    data->skins = {eng::Skin("default"), eng::Skin(_animationName)};
                    return std::shared_ptr<const eng::SkeletonData>(data);
                }();
                root.addComponent<CaterpillarBedEntity>();
                root.createChild(_animationName).addComponent<eng::Skeleton>().setData(skeleton);
            }};
}

void CaterpillarBedEntity::onStart() {
    CLog::Log("CaterpillarBed entity created");
    PlaceEntityInWorld();
    InitAnimator();
}

void CaterpillarBedEntity::InitAnimator() {
    // Reached from both onStart and Play, whichever runs first, so the flag keeps the second call
    // from setting up the animator again.
    if (inited) return;
    inited = true;
    _gameEntityAnimator->InitAnimator(*this, std::string(_animationName));
    _gameEntityAnimator->SwitchSkin(*this, _animationName, std::string(_animationName));
}

void CaterpillarBedEntity::Play(std::initializer_list<std::pair<const char*, float>> clips, bool hideAfter) {
    sceneObject().setActive(true);
    InitAnimator();
    std::vector<AnimationCommand> commands;
    for (const auto& [clip, speed] : clips) commands.emplace_back(this, std::string(_animationName), clip, 1, false, speed);
    // Only the last command carries the callback, so the bed stays visible until the whole chain
    // has run. The list must hold at least one clip here, since back() on an empty vector is
    // undefined.
    if (hideAfter) commands.back()._onAnimationEnd = eng::bind(this, &CaterpillarBedEntity::Hide);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

void CaterpillarBedEntity::Hide() {
    sceneObject().setActive(false);
}

void CaterpillarBedEntity::PlayFrontIdleSequence() { Play({{"Front_openidlingfront", 1.0f}}, false); }
void CaterpillarBedEntity::PlayBackIdleSequence() { Play({{"Back_openidlingback", 1.0f}}, false); }
void CaterpillarBedEntity::PlayFrontOpenSequence() {
    Play({{"Front_openfront", 1.0f}, {"Front_openidlingfront", 1.0f}}, false);
}
void CaterpillarBedEntity::PlayBackOpenSequence() {
    Play({{"Back_openback", 1.0f}, {"Back_openidlingback", 1.0f}}, false);
}
// Closing has no clip of its own: the opening clip runs at speed -1, then the bed hides.
void CaterpillarBedEntity::PlayFrontCloseSequence() { Play({{"Front_openfront", -1.0f}}, true); }
void CaterpillarBedEntity::PlayBackCloseSequence() { Play({{"Back_openback", -1.0f}}, true); }

}  // namespace Glissom::Entities

/*
 * Covers an area of the map until the player's score reaches a threshold, then opens it in the way
 * that area needs. The name of the parent layer picks a row in a table, which gives the threshold
 * and the methods to run on unlock, tap and lock. Score changes, the end of map item processing
 * and mini-event starts and ends all lead to CheckExpansionState, which compares score with
 * threshold and runs a method only when the state flips. The mini-event row alone has a lock
 * method, so its layer can be covered again.
 */
#include "game/Entities/ScoreUnlockedExpansionEntity.h"

#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Effects/IReticleTemplate.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using Self = ScoreUnlockedExpansionEntity;

// Without the manager the threshold is 0, which a score of 0 already meets, so the area opens at
// the first check.
int ScoreAreaThreshold(VerrinGamePlatform::Managers::MiscManager* misc, const char* key) {
    return misc != nullptr ? misc->GetMiscValue<int>(key) : 0;
}

}  // namespace

// Each of these may be null; the methods below test them before use and skip the part that needs
// them.
void ScoreUnlockedExpansionEntity::InitOwn(RewardVideoManager* rewardVideos, ExpansionManager* expansions,
                                           RoomManager* rooms, MiniEventManager* miniEvents) {
    _rewardVideoManager = rewardVideos;
    _expansions = expansions;
    _rooms = rooms;
    _miniEvents = miniEvents;
}

void ScoreUnlockedExpansionEntity::onStart() {
    // The cleanup holds a handle rather than a bare pointer, so it does nothing if the entity has
    // gone by then.
    OnCleanup.add([self = eng::Ref<Self>(*this)] {
        if (Self* me = self.get()) {
            me->_miniEventStarted.disconnect();
            me->_miniEventEnded.disconnect();
        }
    });
    const bool miniEventRunning = _miniEventManager != nullptr && _miniEventManager->AnyEventActive();
    // Each row holds the threshold, the unlock, tap and lock methods, and whether the score label
    // is shown. A threshold of -1 means no score opens the area, which is how the mini-event layer
    // stays covered while no event runs.
    scoreLockedExpansions = {
        {"ScoreUnlockLayer_1",
         {ScoreAreaThreshold(_miscManager, "frogUnlckScr"), &Self::UnlockFrog, &Self::OnTapFrog, nullptr,
          true}},
        {"ScoreUnlockLayer_2",
         {ScoreAreaThreshold(_miscManager, "cycMssnUnlckScr"), &Self::UnlockMissionBird, nullptr, nullptr,
          true}},
        {"ScoreUnlockLayer_3",
         {ScoreAreaThreshold(_miscManager, "snailUnlckScr"), &Self::UnlockSnail, nullptr, nullptr, false}},
        {MiniEventLayerName,
         {miniEventRunning ? ScoreAreaThreshold(_miscManager, "miniEvntUnlckScr") : -1,
          &Self::UnlockMiniEventEntity, nullptr, &Self::LockMiniEventEntity, false}},
    };
    if (_touchManager != nullptr) {
        _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &Self::OnTouchDown),
                                                VerrinConstants::touchPriorityEntity);
        _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &Self::OnTouchUp),
                                              VerrinConstants::touchPriorityEntity);
    }
    if (_reticleFactory != nullptr) {
        auto& reticle = _reticleFactory->Create();
        reticle.AddReticleToGameObject(sceneObject(), {},
                                       VerrinGamePlatform::Effects::IReticleTemplate::ReticleMode::Select);
        reticle.SetVisible(false, true, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    }
    eng::SceneObject* parent = sceneObject().parent();
    // The layer's name must be known before ApplyOwnRow and GenerateCollisionPolygon, which both
    // use it as their key.
    if (parent != nullptr) {
        parentLayerName = parent->name();
        expansionLayer = eng::Ref<eng::SceneObject>(*parent);
    }
    unlockScore = 0;
    // A layer that is already hidden counts as unlocked, so the first check doesn't run its unlock
    // method again. If the score turns out too low, that check flips the state back and runs the
    // lock method, if there is one.
    unlocked = parent == nullptr || !parent->activeSelf();
    SetExpansionCovers();
    ApplyOwnRow();
    if (parent != nullptr) GenerateCollisionPolygon(*parent);
    // Needs the row applied first, since it reads both the threshold and the label flag. It may
    // switch this object off, yet the subscriptions below are still made.
    SetUnlockScoreLabel(unlockScore);
    if (_playerInventory != nullptr)
        _scoreConnection = _playerInventory->OnScoreChange.connect(eng::bind(this, &Self::OnScoreChange));
    // Nothing is unlocked during the start itself; the first comparison waits for this message, a
    // score change or a mini-event signal.
    MessagePost<>::Instance().Listen(MessageIDs::OnProcessMapItemsCompleted,
                                     eng::bind(this, &Self::CheckExpansionState));
    if (_miniEvents != nullptr) {
        _miniEventStarted =
            _miniEvents->OnMiniEventStarted.connect(eng::bind(this, &Self::OnMiniEventStartedHandle));
        _miniEventEnded =
            _miniEvents->OnMiniEventEnded.connect(eng::bind(this, &Self::OnMiniEventEndedHandle));
    }
}

// A layer whose name has no row keeps the threshold of 0 set at the start.
void ScoreUnlockedExpansionEntity::ApplyOwnRow() {
    auto found = scoreLockedExpansions.find(parentLayerName);
    if (found == scoreLockedExpansions.end()) return;
    unlockScore = found->second.threshold;
    unlockMethod = found->second.unlock;
    onTapMethod = found->second.tap;
    lockMethod = found->second.lock;
    _showScoreUnlockLabel = found->second.showLabel;
}

// Collects the layer's direct children that are active and carry a sprite, leaving out this
// entity's own object, and makes them opaque. These are what the mini-event unlock fades; sprites
// deeper down are not gathered.
void ScoreUnlockedExpansionEntity::SetExpansionCovers() {
    expansionCovers.clear();
    eng::SceneObject* layer = expansionLayer.get();
    if (layer == nullptr) return;
    for (const auto& owned : layer->children()) {
        eng::SceneObject* child = owned.get();
        if (child == &sceneObject() || !child->activeSelf()) continue;
        auto* renderer = child->getComponent<eng::SpriteRenderer>();
        if (renderer == nullptr || !renderer->sprite) continue;
        renderer->color.a = 1.0f;
        expansionCovers.emplace_back(*renderer);
    }
}

void ScoreUnlockedExpansionEntity::SetExpansionCoversAlpha(float alpha) {
    for (const auto& cover : expansionCovers)
        if (eng::SpriteRenderer* renderer = cover.get()) renderer->color.a = alpha;
}

// Builds a wall from the layer's marker children, numbered in child order: three markers become
// "0", "1" and "2". Their depth is dropped. The wall is stored under the layer's name, the same
// key UnlockMissionBird removes it by; a layer with no markers gets no wall.
void ScoreUnlockedExpansionEntity::GenerateCollisionPolygon(eng::SceneObject& layer) {
    if (_rooms == nullptr) return;
    RoomManager::WallMarkers markers;
    for (const auto& child : layer.children()) {
        if (child->name() != WallMarkerName) continue;
        const eng::Vector3 at = child->transform().localPosition();
        markers.emplace_back(std::to_string(markers.size()), eng::Vector3{at.x, at.y, 0.0f});
    }
    if (markers.empty()) return;
    _rooms->AddInnerWallArray(parentLayerName, RoomManager::GenerateWallPolygon(markers));
}

void ScoreUnlockedExpansionEntity::SetUnlockScoreLabel(int scoreThreshold) {
    if (eng::RichLabel* label = scoreLabel.get()) label->text = std::to_string(scoreThreshold);
    // A negative threshold is never shown to the player: the whole object goes, not just its text.
    if (scoreThreshold < 0 || !_showScoreUnlockLabel) sceneObject().setActive(false);
}

void ScoreUnlockedExpansionEntity::OnScoreChange(int) {
    CheckExpansionState();
}

// Acts on changes only. With a threshold of 100, a score of 99 does nothing to a locked area, 100
// unlocks it, 120 does nothing more, and 80 locks it again. A negative threshold always takes the
// locking path, whatever the score.
void ScoreUnlockedExpansionEntity::CheckExpansionState() {
    const int score = _playerInventory != nullptr ? _playerInventory->Score() : 0;
    if (unlockScore >= 0 && score >= unlockScore) {
        if (!unlocked) {
            // Set before the method runs, so a check triggered from inside it finds the area
            // already unlocked and doesn't run it twice.
            unlocked = true;
            if (unlockMethod != nullptr) (this->*unlockMethod)();
        }
        return;
    }
    if (unlocked) {
        unlocked = false;
        if (lockMethod != nullptr) (this->*lockMethod)();
    }
}

bool ScoreUnlockedExpansionEntity::OnTouchDown(eng::Vector2) {
    return GameEntityInteractable();
}

bool ScoreUnlockedExpansionEntity::OnTouchUp(eng::Vector2) {
    if (onTapMethod != nullptr) (this->*onTapMethod)();
    return GameEntityInteractable();
}

// This entity's object is a child of the layer, so it disappears along with the covers.
void ScoreUnlockedExpansionEntity::HideLayer() {
    if (eng::SceneObject* layer = expansionLayer.get()) layer->setActive(false);
}

// ---- The areas ----

void ScoreUnlockedExpansionEntity::UnlockFrog() {
    // Reaching the score removes the cover only if the tutorial step is already complete;
    // otherwise the layer stays until OnTapFrog. The bucket is tested first because the step is
    // looked up only once that data exists.
    if (_playerInventory != nullptr && _playerInventory->TutorialBucketData() != nullptr &&
        _playerInventory->IsTutorialStepComplete("unlockFrog"))
        HideLayer();
}

void ScoreUnlockedExpansionEntity::OnTapFrog() {
    // Taps reach this method before the score does its part, so they are ignored until
    // CheckExpansionState has set the flag.
    if (!unlocked) return;
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnFrogUnlocked, data.GUID.value_or(""));
    HideLayer();
}

void ScoreUnlockedExpansionEntity::UnlockMissionBird() {
    HideLayer();
    if (_rooms != nullptr) _rooms->RemoveInnerWallArray(parentLayerName);
    // The emptiness test guards front(); only the first key's rooms are handled.
    if (_expansions != nullptr && !VerrinConstants::missionExpansionKeys().empty())
        for (const std::string& room :
             _expansions->GetSpecialExpansionRoomIDs(VerrinConstants::missionExpansionKeys().front()))
            _expansions->SetExpansionOpen(room, false);
    // Sent last, so listeners find the layer hidden, the wall removed and the rooms already
    // processed.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMissionUnlocked);
}

// Drops both waits first, so whichever signal arrives first reveals the area and the other can't
// repeat it. UnlockSnail also calls it directly when a video is ready.
void ScoreUnlockedExpansionEntity::RevealSnailArea() {
    _videoAvailable.disconnect();
    _videoManagerInitialised.disconnect();
    HideLayer();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnAdCreatureUnlocked);
}

// The score alone isn't enough here: a reward video must be available too. If none is, the area
// stays covered and two signals are awaited. Without a video manager it stays covered, and later
// checks don't retry while the score remains high enough, since the area already counts as
// unlocked.
void ScoreUnlockedExpansionEntity::UnlockSnail() {
    if (_rewardVideoManager == nullptr) return;
    if (_rewardVideoManager->IsRewardVideoAvailable()) {
        RevealSnailArea();
        return;
    }
    _videoAvailable =
        _rewardVideoManager->OnVideoBecomeAvailableAction.connect(eng::bind(this, &Self::RevealSnailArea));
    // Initialisation doesn't mean a video is ready, so availability is asked again before
    // revealing.
    _videoManagerInitialised =
        _rewardVideoManager->OnManagerInitialised.connect([self = eng::Ref<Self>(*this)] {
            Self* me = self.get();
            if (me != nullptr && me->_rewardVideoManager != nullptr &&
                me->_rewardVideoManager->IsRewardVideoAvailable())
                me->RevealSnailArea();
        });
}

void ScoreUnlockedExpansionEntity::StopFades() {
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get()) runner->StopCoroutines(_fades);
    _fades.clear();
}

// Fades all covers together and hides the layer at the end. With no runner or nothing to fade, the
// layer is hidden at once.
void ScoreUnlockedExpansionEntity::UnlockMiniEventEntity() {
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr || expansionCovers.empty()) {
        HideLayer();
        return;
    }
    StopFades();
    std::vector<eng::Routine> fades;
    for (std::size_t i = 0; i < expansionCovers.size(); ++i) {
        std::function<void()> done;
        // Only the last cover's fade carries the ending, so with three covers it is the one at
        // index 2; all fades share one duration. The covers are made opaque again once hidden,
        // ready for the layer's return.
        if (i + 1 == expansionCovers.size())
            done = [self = eng::Ref<Self>(*this)] {
                if (Self* me = self.get()) {
                    me->HideLayer();
                    me->SetExpansionCoversAlpha(1.0f);
                    me->_fades.clear();
                }
            };
        fades.push_back(VerrinGamePlatform::Utilities::CoroutineUtils::FadeSprite(
            expansionCovers[i], CoverFadeSeconds, 0.0f, std::move(done)));
    }
    // Kept so that StopFades can cancel them if the event ends midway.
    _fades = runner->PerformAllConcurrently(std::move(fades));
}

void ScoreUnlockedExpansionEntity::LockMiniEventEntity() {
    // Must come before the alpha is restored: a fade still running would dim the covers again and
    // finally hide the layer.
    StopFades();
    SetExpansionCoversAlpha(1.0f);
    if (eng::SceneObject* layer = expansionLayer.get()) layer->setActive(true);
}

// Swaps the mini-event threshold and checks at once. If an event starts with a threshold of 500
// and the score is 600, the covers fade straight away; when it ends, -1 brings them back.
void ScoreUnlockedExpansionEntity::SetMiniEventRow(int threshold) {
    scoreLockedExpansions[MiniEventLayerName] = {threshold, &Self::UnlockMiniEventEntity, nullptr,
                                                 &Self::LockMiniEventEntity, false};
    // A layer outside the table keeps what it has.
    if (scoreLockedExpansions.contains(parentLayerName))
        unlockScore = scoreLockedExpansions[parentLayerName].threshold;
    CheckExpansionState();
}

void ScoreUnlockedExpansionEntity::OnMiniEventStartedHandle(bool) {
    // The threshold is read afresh at each event start, not remembered from the entity's own
    // start.
    SetMiniEventRow(ScoreAreaThreshold(_miscManager, "miniEvntUnlckScr"));
}

void ScoreUnlockedExpansionEntity::OnMiniEventEndedHandle() {
    SetMiniEventRow(-1);
}

VerrinGamePlatform::Installers::ObjectTemplate ScoreUnlockedExpansionEntity::Template() {
    return {"ScoreUnlockedExpansion", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<ScoreUnlockedExpansionEntity>();
                // Sits on the root, the object onStart registers for touches.
                root.addComponent<eng::BoxShape2>().size = {1.5f, 0.8f};
                root.createChild("Backing").addComponent<eng::SpriteRenderer>();
                entity.scoreLabel = root.createChild("ScoreLabel").addComponent<eng::RichLabel>();
            }};
}

}  // namespace Glissom::Entities

// The bee-fly's pop: the harvest, the reward roll over the misc dictionaries' tables, the grant, the
// reward show, the pop animation and the stage-up show.
#include <charconv>
#include <cmath>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "audio/IAudioController.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/FlareEffectTypes.h"
#include "game/Entities/BeeFlyEntity.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// The part of an item id before its first "_", and the part after it.
std::pair<std::string, std::string> SplitRewardID(const std::string& id) {
    // Only the first "_" cuts: "HC_25" gives "HC" and "25", and "A_B_C" gives "A" and "B_C". An id
    // without one comes back whole, with an empty second part.
    const std::size_t cut = id.find('_');
    if (cut == std::string::npos) return {id, {}};
    return {id.substr(0, cut), id.substr(cut + 1)};
}

}  // namespace

// ---- Harvest ----

bool BeeFlyEntity::CanPop() {
    // A null manager or a null dictionary counts as an empty reward table, so the bee-fly does not
    // pop in that state.
    const auto& dictionaries = _miscManager != nullptr ? _miscManager->miscDict : nullptr;
    const bool rewards = dictionaries != nullptr && !dictionaries->beeflyRewards.empty();
    if (!_stageDetails.empty() && rewards) return true;
    // The flag keeps the error to one log line per bee-fly, however often the harvest is tried. If
    // both tables are empty, the message names the stage table.
    if (!_tablesMissingLogged)
        CLog::LogError(std::string("[BeeFlyEntity] The bee-fly cannot pop: its ") +
                       (_stageDetails.empty() ? "stage" : "reward") + " table is empty");
    _tablesMissingLogged = true;
    return false;
}

void BeeFlyEntity::TryHarvest() {
    // The fullness is tested first, so a missing table is not reported before the bee-fly is
    // actually full.
    if (data.currFullnessState != BEEFLYFULLNESS_STATE_FULL || !CanPop()) return;
    Harvest();
}

// The bee-fly is locked first and stays so until Thaw runs at the end of the pop or of the
// stage-up show. The reward is rolled before the level rises, so it is worth what the stage just
// completed pays, not the next one.
void BeeFlyEntity::Harvest() {
    // 1.
    manualInteractable = false;
    disableAI = true;
    // 2.
    GiveReward(GetBountyMultiplier());
    // 3.
    _staticInterfaceLayer->OpenBottomButtons();
    // 4.
    data.currNectar = 0;
    if (data.currLevel < GetMaxLevel()) ++data.currLevel;
    // 5.
    const int stage = data.currStage;
    // The old stage is kept above because this call may change it. The comparison at the end then
    // tells the pop whether to go on to the stage-up show.
    UpdateCurrentStage();
    UpdateCurrentFullnessState();
    // The reward, the emptied nectar, the level and the used-up bounty reach the save together.
    SaveRecord();
    // 6.
    _audioController->PlayAudioEvent("Beefly/Beefly_Harvest");
    PlayPopAnimation(data.currStage != stage);
}

int BeeFlyEntity::GetBountyMultiplier() {
    if (_abilities == nullptr) return 1;
    // The multiplier has to be read before the flag is cleared below. Without an ability manager
    // the bounty is 1, which changes nothing.
    const int multiplier = _abilities->GetAbilityMultiplier(*this, "doubleBeeflyBounty", true);
    // The pop uses the bounty up, also where the ability has no end action of its own to clear it.
    _abilities->ClearEffectFlag(*this, "doubleBeeflyBounty");
    return multiplier;
}

// ---- Roll ----

std::string BeeFlyEntity::CaculateReward() {
    // The flag is a second result beside the returned id, and GiveReward reads it after the roll.
    // It is reset here so that a flower from an earlier pop does not mark this reward.
    _rewardIsFlower = false;
    // 1.
    const int position = data.currStage - 1;
    // Stages count from 1 and the table from 0, so stage 1 reads entry 0. A stage outside the
    // table gives a base of 0.
    const int base = position >= 0 && position < static_cast<int>(_stageDetails.size())
                         ? _stageDetails[static_cast<std::size_t>(position)].minHC
                         : 0;
    // 2.
    const float chance =
        _miscManager != nullptr ? _miscManager->GetMiscValue<float>("beeflySetFlwrChnc") : 0.0f;
    if (eng::Rng::shared().value() <= chance) {
        _rewardIsFlower = true;
        return IsAdult() ? SET_EGG_REWARD_ADULT : SET_EGG_REWARD_YOUNG;
    }
    // 3.
    const int draw = eng::Rng::shared().range(0, 100);
    std::string type;
    int sum = 0;
    if (_miscManager != nullptr && _miscManager->miscDict)
        for (const RewardItemTier& tier : _miscManager->miscDict->beeflyRewards) {
            // The chances add up and the first running sum that reaches the draw wins. With
            // chances of 20, 50 and 30, a draw of 45 passes 20 and stops at 70, the second tier.
            // If the sum never reaches the draw, the type stays empty and so does the returned id.
            sum += tier.chance;
            if (sum >= draw) {
                type = tier.rewardType;
                break;
            }
        }
    // 4.
    if (type == "FLOWER") {
        // With a base of 5 a young bee-fly looks for a flower worth 5 to 9, and an adult for one
        // worth 10 to 18.
        const int low = IsAdult() ? 2 * base : base;
        const int high = IsAdult() ? 2 * base + 8 : base + 4;
        // The lookup is a callable that may be unset. That case and an empty answer both lead to
        // the hard currency fallback, which pays the plain base, also for an adult.
        std::string flower = rewardFlowerInHCRange ? rewardFlowerInHCRange(low, high) : std::string();
        if (!flower.empty()) {
            _rewardIsFlower = true;
            return flower;
        }
        // No flower is worth that much: the bee-fly pays the base in hard currency instead.
        CLog::LogWarning("[BeeFlyEntity] No flower worth " + std::to_string(low) + " to " +
                         std::to_string(high) + " HC: the bee-fly pays " + std::to_string(base) + " HC");
        type = std::string(VerrinConstants::HC);
    }
    // 5.
    if (type == VerrinConstants::HC) return type + "_" + std::to_string(base);
    // 6.
    return type;
}

// ---- Grant ----

std::optional<int> BeeFlyEntity::FBRewardAmount(const std::string& rewardID) {
    const auto [kind, rest] = SplitRewardID(rewardID);
    // No value means that the id is of another kind, while 0 means an "FB" id whose amount cannot
    // be read. PayReward needs the difference to choose how to pay.
    if (kind != "FB") return std::nullopt;
    int amount = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), amount);
    // The whole rest must be a number that is not negative and fits an int: "FB_5" gives 5, while
    // "FB", "FB_5x" and "FB_-3" give 0.
    if (error != std::errc() || end != rest.data() + rest.size() || rest.empty() || amount < 0) {
        CLog::LogError("Failed to parse HC amount from reward ID " + rewardID + ", that's bad");
        return 0;
    }
    return amount;
}

std::string BeeFlyEntity::RewardLabel(const std::string& rewardID, const std::string& localisedName,
                                      int bountyMultiplier) {
    const auto [kind, rest] = SplitRewardID(rewardID);
    // For these four kinds the part after the "_" is itself the amount to show, so "HC_25" is
    // labelled "25". Other items show their localised name.
    std::string label = kind == "HC" || kind == "SC" || kind == "FB" || kind == "HD" ? rest : localisedName;
    if (bountyMultiplier > 1) label += " x" + std::to_string(bountyMultiplier);
    return label;
}

void BeeFlyEntity::PayReward(VerrinGamePlatform::Managers::PlayerInventory& inventory,
                             const std::string& rewardID, bool flower, int bountyMultiplier) {
    // An "FB" reward is paid out as hard currency of the parsed amount. Other ids go to the
    // inventory as they are.
    if (const std::optional<int> amount = FBRewardAmount(rewardID))
        inventory.GiveItems(std::string(VerrinConstants::HC), *amount, "");
    else
        inventory.GiveReward(rewardID, "");
    if (flower) inventory.ModifyFlowerInventory(rewardID, bountyMultiplier);
}

void BeeFlyEntity::GiveReward(int bountyMultiplier) {
    // 1.
    const std::string id = CaculateReward();
    if (id.empty()) {
        // The tiers leave the draw uncovered: nothing is paid and nothing shows.
        CLog::LogWarning("[BeeFlyEntity] The reward roll matched no tier: the pop pays nothing");
        return;
    }
    // 2. to 4.
    PayReward(*_playerInventory, id, _rewardIsFlower, bountyMultiplier);
    // 5. Not awaited; it ends with the bee-fly.
    startTask(RewardShow(id, bountyMultiplier));
}

// The id is taken by value because the task outlives the call that starts it; a reference would
// point at a local of GiveReward that is already gone.
eng::Task<> BeeFlyEntity::RewardShow(std::string rewardID, int bountyMultiplier) {
    VerrinGamePlatform::UI::RewardIconTemplate* icon = rewardIcon.get();
    // Without an icon the show is skipped. The reward is not affected, as it has been paid before
    // the task starts.
    if (icon == nullptr) co_return;
    // 1.
    icon->sceneObject().setActive(true);
    if (eng::SceneObject* parent = icon->sceneObject().parent()) parent->setActive(true);
    icon->ResetIcon();
    co_await icon->SetUpIcon(rewardID, startPosIcon, 1.0f, destroyToken());
    // The icon may be destroyed while the task waits, so it is fetched and tested again after each
    // wait.
    icon = rewardIcon.get();
    if (icon == nullptr) co_return;
    // 2.
    const std::string name = _reference != nullptr
                                 ? _reference->GetLocalisedNameForItem(std::optional<std::string>(rewardID))
                                 : rewardID;
    icon->SetUpLabel(RewardLabel(rewardID, name, bountyMultiplier),
                     endPosIcon - eng::Vector3{0.0f, 1.5f, 0.0f}, {4.0f, 1.0f});
    // 3.
    icon->SetUpRays(raySprite, endPosIcon);
    // 4.
    icon->AnimateScaleToPoint(
        startPosIcon, endPosIcon, startScale, endScale, moveDuration, moveDuration * 0.5f, 0.0f,
        fadeDuration1, waitDuration2, VerrinConstants::RewardIconTextAppearSpeed - 0.2f, fadeDuration1,
        waitDuration1, raysWaitDuration, fadeDuration2, waitDuration1, {}, {}, {}, {},
        &::Easing::Elastic::Out, &::Easing::Sinusoidal::Out, &::Easing::Sinusoidal::InOut);
    // 5.
    co_await eng::delay(particlesWaitDuration, destroyToken());
    icon = rewardIcon.get();
    if (icon != nullptr && _particles != nullptr)
        _particles->CreateGenericSparkle(icon->sceneObject().transform().position());
}

// ---- Pop and stage-up ----

void BeeFlyEntity::PlayPopAnimation(bool stageUpgrade) {
    const eng::Ref<BeeFlyEntity> self(this);
    std::vector<AnimationCommand> commands;
    // POP runs once, and its end leads to UpgradeStage and from there to Thaw. The callback holds
    // a reference it checks first, as the bee-fly may be gone by then.
    commands.emplace_back(this, _animationName, anim.at("POP"), 1, false, 1.0f,
                          eng::Delegate<>([self, stageUpgrade] {
                              if (BeeFlyEntity* me = self.get()) me->UpgradeStage(stageUpgrade);
                          }));
    // Harvest has already set the nectar to 0, so the empty hover is named directly.
    commands.emplace_back(this, _animationName, anim.at("HOVER"), -1, false, 1.0f);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

// Releases the two flags that Harvest set; both have to change together.
void BeeFlyEntity::Thaw() {
    disableAI = false;
    manualInteractable = true;
}

void BeeFlyEntity::UpgradeStage(bool stageUpgrade) {
    // With no new stage there is nothing to show, and the bee-fly is free again as soon as the pop
    // ends.
    if (!stageUpgrade) {
        Thaw();
        return;
    }
    // 1.
    if (CameraManager* camera = _cameraManager.get())
        camera->PanToPosition(GetPanPointForOrientation(), true, true, 1.0f);
    // Touches are off while the camera moves, so the player cannot disturb the pan. They come back
    // on when the scaling starts, while the bee-fly itself stays locked until FinishStageUp.
    _touchManager->EnableTouches(false);
    // 2.
    const eng::Ref<BeeFlyEntity> self(this);
    RunAfter(VerrinConstants::SEQUENCE_CAMERA_MOVEMENT_DURATION, [self] {
        BeeFlyEntity* me = self.get();
        if (me == nullptr) return;
        // The scale goes from 1 to 0.75, then to 1.25 and back to 1, each taking 0.5. The new skin
        // goes on at the smallest size, and the show ends once the normal size is back.
        me->ScaleTransition(
            0.5f, 0.75f, 1.25f,
            [self] {
                if (BeeFlyEntity* later = self.get()) later->Reskin();
            },
            {},
            [self] {
                if (BeeFlyEntity* later = self.get()) later->FinishStageUp();
            },
            &::Easing::Sinusoidal::InOut);
        me->_touchManager->EnableTouches(true);
    });
}

void BeeFlyEntity::ScaleTransition(float scaleTime, float scale1, float scale2, Action onComplete1,
                                   Action onComplete2, Action onComplete3, Easement easement) {
    const eng::Ref<BeeFlyEntity> self(this);
    const eng::Ref<eng::SceneObject> object(&sceneObject());
    const eng::Vector3 unit{1.0f, 1.0f, 1.0f};
    // Each tween starts the next from its end, so the three run one after the other.
    auto third = [self, object, scaleTime, scale2, unit, onComplete3, easement] {
        if (BeeFlyEntity* me = self.get())
            me->startRoutine(CoroutineUtils::ScaleTransform(object, scaleTime, unit * scale2, unit,
                                                            onComplete3, easement));
    };
    auto second = [self, object, scaleTime, scale1, scale2, unit, onComplete2, easement, third] {
        if (BeeFlyEntity* me = self.get())
            me->startRoutine(CoroutineUtils::ScaleTransform(
                object, scaleTime, unit * scale1, unit * scale2,
                [onComplete2, third] {
                    if (onComplete2) onComplete2();
                    third();
                },
                easement));
    };
    startRoutine(CoroutineUtils::ScaleTransform(
        object, scaleTime, unit, unit * scale1,
        [onComplete1, second] {
            if (onComplete1) onComplete1();
            second();
        },
        easement));
}

void BeeFlyEntity::Reskin() {
    // The node's scale holds the facing as the sign of x. It is saved before the animator is set
    // up again and put back on the node fetched afterwards, so the bee-fly does not turn round as
    // it changes skin.
    eng::SceneObject* before = animationNode.get();
    const eng::Vector3 facing =
        before != nullptr ? before->transform().localScale() : eng::Vector3{1.0f, 1.0f, 1.0f};
    // Stage 2 gives "BeeFlyStage02". The name must be set before the calls below and before any
    // new sequence, since Run passes it to every command.
    _animationName = "BeeFlyStage0" + std::to_string(data.currStage);
    _gameEntityAnimator->InitAnimator(*this, _animationName, nullptr);
    _gameEntityAnimator->SwitchSkin(*this, _animationName, _animationName);
    if (eng::SceneObject* node = animationNode.get()) node->transform().setLocalScale(facing);
    if (_particles != nullptr)
        _particles->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::UpgradeBeeFly, _flareOffset,
                                      {}, true);
    // The order matters: PlayHoverRoutine starts the bob if a hover or fly loop, or nothing, is
    // playing. After Smile it would find the smile's lead-in and leave the bob off. Smile then
    // replaces the animation while the bob goes on.
    PlayHoverRoutine();
    Smile();
}

void BeeFlyEntity::FinishStageUp() {
    _staticInterfaceLayer->OpenBeeFlyUpgradeSlideDown(IsAdult());
    // The lock is lifted last, after the upgrade panel has been asked to open.
    Thaw();
}

}  // namespace Glissom::Entities

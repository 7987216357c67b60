// The frog's flower per eaten food: the choice of the flower (the premium roll over HC value tiers for the
// delicacy), the grant in the frame the food leaves the cage, and at the reward step the sounds, the icon
// above the frog and the continuation through a bulk feed.
#include <cmath>

#include "Groundwell/Core/CLog.h"
#include "audio/IAudioController.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/FrogEntity.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/PremFrogRollTier.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/RewardIconTemplate.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

namespace {

// This range applies when no tier reaches the roll, which includes an empty or absent tier table.
constexpr int kFrogFallbackMinHC = 20;
constexpr int kFrogFallbackMaxHC = 39;
const eng::Vector3 kFrogLabelPosition{-0.25f, 4.0f, 0.0f};

bool IsFrogDelicacy(const std::string& id) {
    return id == FrogEntity::DELICACY || id == FrogEntity::EVENT_DELICACY;
}

}  // namespace

// Walks the tiers in order and adds up their chances; the first tier whose running total reaches r
// wins. With chances 70, 25 and 5, a roll of 70 stops at the first tier, while 71 passes it and
// stops at the second, where the total is 95. Reordering the tiers therefore moves the rolls each
// one catches.
std::pair<int, int> FrogEntity::PremiumRollRange(const std::vector<PremFrogRollTier>& tiers, int r) {
    long long total = 0;
    for (const PremFrogRollTier& tier : tiers) {
        total += tier.chance;
        if (total >= r) return {tier.startHC, tier.endHC};
    }
    return {kFrogFallbackMinHC, kFrogFallbackMaxHC};
}

// The upper bounds are inclusive and tested in ascending order, so 0.1 gives Okay and 0.15 gives
// Good. Above 1.0 the result is null, which the caller takes as no tier sound.
const char* FrogEntity::FlowerSound(float percentage) {
    if (percentage <= 0.1f) return "Frog/Frog_Flower_Okay";
    if (percentage <= 0.2f) return "Frog/Frog_Flower_Good";
    if (percentage <= 0.5f) return "Frog/Frog_Flower_Great";
    if (percentage <= 1.0f) return "Frog/Frog_Flower_Amazing";
    return nullptr;
}

// Returns an empty string for an unknown food or when there is no collection manager to ask;
// GrantFlowers handles that case. Only DELICACY rolls an HC range, and the other foods keep 0 and
// 0.
std::string FrogEntity::RollFlowerForFood(const std::string& foodSymbolID) const {
    int minHC = 0, maxHC = 0;
    if (foodSymbolID == DELICACY) {
        const auto* tiers = _miscManager != nullptr && _miscManager->miscDict != nullptr
                                ? &_miscManager->miscDict->premFrogRollTiers
                                : nullptr;
        std::tie(minHC, maxHC) = PremiumRollRange(tiers != nullptr ? *tiers : std::vector<PremFrogRollTier>{},
                                                  eng::Rng::shared().range(0, 100));
    } else if (foodSymbolID != TREAT && foodSymbolID != EVENT_DELICACY && foodSymbolID != EVENT_TREAT) {
        return {};
    }
    // A set flowerQuery replaces the collection lookup entirely, but it comes after the food check
    // and the premium roll, so it receives the rolled range.
    if (flowerQuery) return flowerQuery(foodSymbolID, minHC, maxHC);
    if (_collections == nullptr) return {};
    if (foodSymbolID == DELICACY) return _collections->GetRandomFrogDropFlowerInHCRange(minHC, maxHC);
    if (foodSymbolID == TREAT) return _collections->CalculateRandomFlowerForFrogTreat(10);
    return _collections->GetRandomFlowerByPercentage(foodSymbolID == EVENT_DELICACY ? 1.0f : 0.1f);
}

// Rolls separately for each unit, so an amount of 3 can give three different flowers. The
// inventory changes here, ahead of the show, and an amount of zero or less does nothing.
void FrogEntity::GrantFlowers(const std::string& foodSymbolID, int amount) {
    for (int i = 0; i < amount; ++i) {
        std::string flowerID = RollFlowerForFood(foodSymbolID);
        if (flowerID.empty()) {
            CLog::LogWarning("WARNING FROG CANT GET ANY FLOWERS!");
        } else {
            _playerInventory->ModifyFlowerInventory(flowerID, 1);
            MessagePost<>::Instance().Broadcast(MessageIDs::OnSummonFlowerAdded);
        }
        // An entry is queued even when no flower was found, because the reward step takes one
        // entry per food and reads the empty ID as nothing to show.
        _granted.push_back({foodSymbolID, std::move(flowerID)});
    }
}

void FrogEntity::GenerateSummonFlower(const std::string& currFoodBeingEatenID) {
    // The flower was granted when the food left the cage; a food fed without leaving it (a free feed) is
    // granted now.
    if (_granted.empty() || _granted.front().foodID != currFoodBeingEatenID)
        GrantFlowers(currFoodBeingEatenID, 1);
    // Copied before the pop, since pop_front destroys the entry that holds the string.
    const std::string flowerID = _granted.front().flowerID;
    _granted.pop_front();
    // Continue has already taken the current food off the queue, so the last food of a bulk feed
    // finds it empty and plays at the normal pace of 1.0.
    const float waitMultiplier = !bulkFeedQueue.empty() && bulkFeed ? BULK_WAIT_MULTIPLIER : 1.0f;
    if (flowerID.empty()) {
        // Nothing to show: the chain goes on at once, so the frog never stays WORKING.
        Continue();
        return;
    }
    const auto item = _reference->GetFlowerDataItemForFlowerID(flowerID);
    if (_audioController != nullptr) {
        // A flower without a data item, or with a percentage above the last bound, skips the tier
        // sound; the pickup sound below still plays.
        if (const char* sound = item != nullptr ? FlowerSound(item->percentage) : nullptr)
            _audioController->PlayAudioEvent(sound);
        _audioController->PlayAudioEvent("Flower/Flower_Pickup");
    }
    // This delay drives the chain, not the icon animation, so the next food starts even if the
    // icon is missing. The frog is looked up again when the delay ends, and nothing happens if it
    // is gone.
    startRoutine(DelayThen(REWARD_STEP_DELAY, [self = eng::Ref<FrogEntity>(*this)] {
        if (FrogEntity* frog = self.get()) frog->Continue();
    }));
    _rewardAnimCount -= 1;
    Present(flowerID, waitMultiplier, IsFrogDelicacy(currFoodBeingEatenID));
    OnRewardPresented(flowerID, waitMultiplier);
}

// Either feeds the next queued food through GenerateSummonFlower or ends the run and returns the
// frog to IDLE. Foods without a flower call back here directly, and each such round removes one
// queue entry, so the recursion ends.
void FrogEntity::Continue() {
    if (!bulkFeedQueue.empty() && bulkFeed) {
        const std::string next = bulkFeedQueue.front();
        bulkFeedQueue.pop_front();
        GenerateSummonFlower(next);
        return;
    }
    bulkFeed = false;
    _rewardAnimCount = 0;
    // Flowers of extra feeds that came while WORKING were granted already; their shows are let go.
    _granted.clear();
    ChangeState(FrogState::IDLE);
}

void FrogEntity::Present(const std::string& flowerID, float waitMultiplier, bool delicacy) {
    startTask(PresentTask(flowerID, waitMultiplier, delicacy));
}

// Takes the ID by value because the coroutine outlives the call in Present; a reference could
// dangle after the first suspension.
eng::Task<> FrogEntity::PresentTask(std::string flowerID, float waitMultiplier, bool delicacy) {
    VerrinGamePlatform::UI::RewardIconTemplate* icon = rewardIcon.get();
    if (icon == nullptr) co_return;
    const float size = delicacy ? 2.25f : 1.5f;
    // The larger delicacy icon also ends half a unit higher.
    const eng::Vector3 end = delicacy ? endFlowerPos + eng::Vector3{0.0f, 0.5f, 0.0f} : endFlowerPos;
    std::string text;
    if (const auto item = _reference->GetFlowerDataItemForFlowerID(flowerID))
        text = item->flowerPercentString + " " + item->flowerNameString;
    icon->ResetIcon();
    const eng::Ref<VerrinGamePlatform::UI::RewardIconTemplate> held(icon);
    co_await icon->SetUpIcon(flowerID, startFlowerPos, size, destroyToken());
    // The icon may be destroyed while its setup is awaited, so the pointer is fetched again before
    // use.
    icon = held.get();
    if (icon == nullptr) co_return;
    icon->SetUpLabel(text, kFrogLabelPosition, {3.0f, 1.0f});
    icon->SetUpRays(_raySprite, end);
    const float wm = waitMultiplier;
    // Movement, fades and waits are scaled by the multiplier, but the text appear speed and the
    // sparkle delay below are not.
    icon->AnimateToPoint(startFlowerPos, end, moveDuration * wm, 0.0f, fadeDuration1 * wm, waitDuration2 * wm,
                         VerrinConstants::RewardIconTextAppearSpeed - 0.2f, fadeDuration1 * wm,
                         waitDuration1 * wm, raysWaitDuration * wm, fadeDuration2 * wm, waitDuration1 * wm,
                         {}, {}, {}, {}, ::Easing::Elastic::Out, ::Easing::Sinusoidal::Out);
    // The sparkle shows where the icon is when it fires.
    startRoutine(DelayThen(particlesWaitDuration, [self = eng::Ref<FrogEntity>(*this), held, delicacy] {
        FrogEntity* frog = self.get();
        VerrinGamePlatform::UI::RewardIconTemplate* shown = held.get();
        if (frog == nullptr || frog->_gameParticleManager == nullptr) return;
        // If the icon is gone by now, the sparkle falls back to the position of the frog.
        const eng::Vector3 at = shown != nullptr && shown->icon.get() != nullptr
                                    ? shown->icon.get()->sceneObject().transform().position()
                                    : frog->sceneObject().transform().position();
        if (delicacy)
            frog->_gameParticleManager->CreateFireworkSparkle(at);
        else
            frog->_gameParticleManager->CreateGenericSparkle(at);
    }));
}

}  // namespace Glissom::Entities

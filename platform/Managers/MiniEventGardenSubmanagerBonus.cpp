// The on-plant bonus pool of the garden rules: the featured rarity of each time block, drawn without
// replacement with the engine's generator seeded from "{event id}-{block}", and the 1 s countdown.
// A block is drawn from the pool as it stands after every earlier drawing block, so the countdown, when
// it comes back to blocks it did not see (the game in the background), draws those first: the rarity
// then agrees with a fresh start's replay and with every other player's.
#include <charconv>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Random/Rng.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/SeededDrawScope.h"

namespace VerrinGamePlatform::Managers {

namespace {

// Until this step is complete, TryAwardBonusPoints pays nothing and GetCurrentOnPlantBonusPoints
// gives 0.
constexpr const char* BonusTutorialDoneStep = "MINI_EVENT_TUT_CLAIMREWARD";
// The bonus types: the five rarities and none.
constexpr int BonusTypeCount = 6;

}  // namespace

// Rebuilds the bonus state from the active event and the misc values. An empty amount list or no
// active event returns early with _plantBonusesInitialised still false, and then no countdown is
// started.
void MiniEventGardenSubmanager::InitialiseOnPlantedBonuses() {
    // Every start replays its event from block 0, whatever an earlier start left.
    StopBonusCountdown();
    _plantBonusesInitialised = false;
    _bonusPoolInitialised = false;
    _currentBonusBlock = -1;
    _currentPlantBonusType = MiniEventPlantBonusTypes::none;
    _plantBonusAmountList = _miscManager->GetMiscValue<std::vector<int>>("GardenEventOnPlantBonusArray");
    const int frequency = _miscManager->GetMiscValue<int>("GardenEventOnPlantNoBonusFrequency");
    const int duration = _miscManager->GetMiscValue<int>("GardenEventOnPlantBonusDurationSeconds");
    if (_plantBonusAmountList.empty()) return;
    const Data::MiniEventData* event = Bucket().activeMiniEvent.get();
    if (event == nullptr) return;
    _noBonusFrequency = frequency;
    // A missing or non-positive duration falls back to 7200 seconds, because SetCurrentPlantBonus
    // divides by this length.
    _bonusBlockLength = duration < 1 ? PLANT_BONUS_TIME_BLOCK : duration;
    _bonusEventID = event->id.value_or("");
    // The first block is set before the flag is raised and the countdown started: the routine ends
    // itself at its first step if it finds the flag still false.
    SetCurrentPlantBonus();
    _plantBonusesInitialised = true;
    StartBonusCountdown();
}

// Block 0 draws whatever the frequency. With a frequency of 4, blocks 1, 2 and 3 draw, 4 does not,
// 5 does again. A frequency below 1 lets every block draw, and testing it first keeps the modulo
// from dividing by zero.
bool MiniEventGardenSubmanager::BlockDraws(std::int64_t block) const {
    return block == 0 || _noBonusFrequency < 1 || block % _noBonusFrequency != 0;
}

void MiniEventGardenSubmanager::SetCurrentPlantBonus() {
    const Data::MiniEventData* event = Bucket().activeMiniEvent.get();
    const std::int64_t now = Now();
    const std::int64_t start = event != nullptr ? event->startTime : now;
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - start);
    // With 7200-second blocks and 15000 seconds elapsed, 2 blocks have passed and 7200 - (15000 -
    // 14400) = 6600 seconds are left. A clock before the event's start counts as 0 elapsed, so the
    // full first block remains.
    const std::int64_t blocksPassed = elapsed / _bonusBlockLength;
    const std::int64_t secondsLeft = _bonusBlockLength - (elapsed - blocksPassed * _bonusBlockLength);
    _currentPlantBonusSecondsLeft = static_cast<int>(secondsLeft);
    _nextBonusRefreshTimeStamp = now + secondsLeft;

    // A second call within the same block rebuilds too: that block's rarity has already left the
    // pool, so drawing on from it would give a different one.
    if (!_bonusPoolInitialised || blocksPassed <= _currentBonusBlock) {
        // The first block of these rules, or a clock set back: the pool is rebuilt from block 0.
        _plantBonusPool.clear();
        InitialiseBonusPoolState(blocksPassed, _bonusEventID);
        _bonusPoolInitialised = true;
    } else {
        // Only the effect on the pool matters here, so the results are dropped. Going from block 3
        // to block 6 draws 4 and 5 in this loop, then 6 below.
        for (std::int64_t skipped = _currentBonusBlock + 1; skipped < blocksPassed; ++skipped)
            if (BlockDraws(skipped)) DrawBonusBlock(skipped);
    }
    _currentBonusBlock = blocksPassed;
    _currentPlantBonusType =
        BlockDraws(blocksPassed) ? DrawBonusBlock(blocksPassed) : MiniEventPlantBonusTypes::none;
    OnPlantBonusChanged();
}

// Adds to whatever the pool holds, so the caller has to empty it first for a replay from block 0.
void MiniEventGardenSubmanager::InitialiseBonusPoolState(std::int64_t blocksPassed,
                                                         const std::string& eventID) {
    _bonusEventID = eventID;
    for (std::int64_t block = 0; block < blocksPassed; ++block)
        if (BlockDraws(block)) DrawBonusBlock(block);
}

MiniEventGardenSubmanager::MiniEventPlantBonusTypes MiniEventGardenSubmanager::DrawBonusBlock(
    std::int64_t block) {
    // "{id}-{block}" in a text kept between draws, so a replay of many blocks allocates once.
    _blockSeedText.assign(_bonusEventID);
    _blockSeedText.push_back('-');
    char digits[24];
    // The 24 characters hold any 64-bit number with its sign. to_chars writes no terminator, hence
    // the append by pointer pair.
    const auto written = std::to_chars(digits, digits + sizeof digits, block);
    _blockSeedText.append(digits, written.ptr);

    eng::Rng& rng = eng::Rng::shared();
    // The scope has to be alive while range is called below, since it is what ties the draw to
    // this block's text.
    const SeededDrawScope seeded(rng, RandomManager::StringHash(_blockSeedText));
    CheckToRefreshPlantBonusPool();
    // The refresh above leaves at least one entry, so the range is not empty and the index is
    // usable without a check.
    const int index = rng.range(0, static_cast<int>(_plantBonusPool.size()));
    const MiniEventPlantBonusTypes drawn = _plantBonusPool[static_cast<std::size_t>(index)];
    // Erasing in place keeps the remaining order. That order decides which rarity a later index
    // picks, so swapping with the last entry would change the whole sequence.
    _plantBonusPool.erase(_plantBonusPool.begin() + index);
    return drawn;
}

// Refills only an empty pool, so each value comes up once per cycle. A frequency of 0 or more puts
// in the values 0 to 4; a negative one adds value 5 as a sixth draw.
void MiniEventGardenSubmanager::CheckToRefreshPlantBonusPool() {
    if (!_plantBonusPool.empty()) return;
    const int count = BonusTypeCount - (_noBonusFrequency >= 0 ? 1 : 0);
    for (int type = 0; type < count; ++type)
        _plantBonusPool.push_back(static_cast<MiniEventPlantBonusTypes>(type));
}

void MiniEventGardenSubmanager::StartBonusCountdown() {
    StopBonusCountdown();
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    // Without the shared runner the seconds left are told once and nothing repeats the step.
    if (runner == nullptr) {
        PlantBonusCountdownStep(true);
        return;
    }
    _bonusCountdown = std::make_unique<eng::RoutineHandle>(
        runner->RunCoroutine(BonusCountdown(std::weak_ptr<MiniEventGardenSubmanager*>(_guard))));
}

// The handle is dropped even when the runner has already gone, so a later start does not try to
// end a stale routine.
void MiniEventGardenSubmanager::StopBonusCountdown() {
    if (!_bonusCountdown) return;
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get()) runner->EndCoroutine(*_bonusCountdown);
    _bonusCountdown.reset();
}

eng::Routine MiniEventGardenSubmanager::BonusCountdown(std::weak_ptr<MiniEventGardenSubmanager*> guard) {
    bool firstStep = true;
    while (true) {
        {
            // The lock lives in this inner block so that no shared ownership is held across the
            // wait; each step looks the rules up afresh.
            const auto self = guard.lock();
            if (!self || *self == nullptr) co_return;
            (*self)->PlantBonusCountdownStep(firstStep);
            if (!(*self)->_plantBonusesInitialised) co_return;
        }
        firstStep = false;
        co_yield eng::WaitForSeconds{1.0f};
    }
}

void MiniEventGardenSubmanager::PlantBonusSlowUpdate() {
    PlantBonusCountdownStep(false);
}

void MiniEventGardenSubmanager::PlantBonusCountdownStep(bool firstStep) {
    // This reads the value stored by the step before, so a block changes on the step after a
    // negative value was told. The first step skips it because SetCurrentPlantBonus has only just
    // run.
    if (!firstStep && _currentPlantBonusSecondsLeft < 0) SetCurrentPlantBonus();
    if (!_plantBonusesInitialised) return;
    _currentPlantBonusSecondsLeft = static_cast<int>(_nextBonusRefreshTimeStamp - Now());
    OnPlantBonusTimeUpdated(_currentPlantBonusSecondsLeft);
}

void MiniEventGardenSubmanager::TryAwardBonusPoints(MiniEventPlantBonusTypes seedType, int plantSpotIndex) {
    // In a block that did not draw, the current type is none, which no planted rarity equals.
    if (!IsGardeningTutorialCompleted() || seedType != _currentPlantBonusType) return;
    const int points = GetCurrentOnPlantBonusPoints();
    const int buffPoints = _buffManager != nullptr ? _buffManager->GetGardenEventBuffPoints(points) : 0;
    _miniEventManager->GivePoints(points, buffPoints);
    OnPlantBonusAwarded(plantSpotIndex);
}

int MiniEventGardenSubmanager::GetCurrentOnPlantBonusPoints() const {
    if (!IsGardeningTutorialCompleted()) return 0;
    const auto type = static_cast<std::size_t>(_currentPlantBonusType);
    // A rarity past the end of a short amount list is worth 0.
    return type < _plantBonusAmountList.size() ? _plantBonusAmountList[type] : 0;
}

// Only a completed answer is kept; until then the inventory is asked on each call. The cleanup
// forgets it, so another save is asked again.
bool MiniEventGardenSubmanager::IsGardeningTutorialCompleted() const {
    if (!_tutorialCompleted)
        _tutorialCompleted = _playerInventory->IsTutorialStepComplete(BonusTutorialDoneStep);
    return _tutorialCompleted;
}

// Also drops the listeners of the three bonus signals, so they must connect again before the next
// event. With the flag down, a late countdown step tells nothing.
void MiniEventGardenSubmanager::CleanUpOnPlantBonusData() {
    StopBonusCountdown();
    _currentPlantBonusType = MiniEventPlantBonusTypes::none;
    _currentPlantBonusSecondsLeft = 0;
    _plantBonusAmountList.clear();
    _plantBonusesInitialised = false;
    _bonusPoolInitialised = false;
    _nextBonusRefreshTimeStamp = 0;
    _currentBonusBlock = -1;
    _plantBonusPool.clear();
    _tutorialCompleted = false;
    OnPlantBonusChanged.clear();
    OnPlantBonusAwarded.clear();
    OnPlantBonusTimeUpdated.clear();
}

}  // namespace VerrinGamePlatform::Managers

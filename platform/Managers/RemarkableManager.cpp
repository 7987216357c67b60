/*
 * Gates rare creature variants behind a switch and a score, then answers two kinds of roll:
 * whether a new creature is one, and what its harvest gives. The unlock test underlies the rest:
 * the score listener waits for it, and a species' chance is 0 until it holds. Harvest rewards do
 * not ask it; they go from the species' tier through a band table to a reward text. Rolls use the
 * engine's shared generator, so the number and order of draws matter to a caller that has seeded
 * it.
 */
#include "platform/Managers/RemarkableManager.h"

#include <limits>

#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;

void RemarkableManager::Init(Data::Reference& reference, eng::LazyRef<PlayerInventory> playerInventory,
                             eng::LazyRef<UI::StaticInterfaceLayer> staticInterfaceLayer,
                             CollectionManager& collectionManager, MiscManager& miscManager) {
    _reference = &reference;
    _playerInventory = std::move(playerInventory);
    _staticInterfaceLayer = std::move(staticInterfaceLayer);
    _collectionManager = &collectionManager;
    _miscManager = &miscManager;
}

RemarkableManager::RemarkableManager() : _showRemarkable(VerrinConstants::ShowRemarkable) {}

// ---- Unlocking ----

int RemarkableManager::RemarkableUnlockScore() const {
    return _miscManager->GetMiscValue<int>("remarkableUnlckScr");
}

bool RemarkableManager::RemarkableUnlocked() const {
    // The switch is tested first, so while it is off neither the lazy player inventory nor the
    // unlock score is read.
    return _showRemarkable && _playerInventory->Score() >= RemarkableUnlockScore();
}

void RemarkableManager::ManualStart() {
    // A player already past the score at the start gets no listener and so no notice; only
    // crossing it later is announced.
    if (RemarkableUnlocked()) return;
    _scoreChange =
        _playerInventory->OnScoreChange.connect([this](std::int32_t score) { OnScoreChange(score); });
    // Checks once by hand after connecting, since the signal reports only changes that come later.
    CheckScoreChange();
}

void RemarkableManager::OnScoreChange(int) {
    CheckScoreChange();
}

void RemarkableManager::CheckScoreChange() {
    if (!RemarkableUnlocked()) return;
    // Listening ends before the notice opens, so further score changes cannot announce the unlock
    // again. It ends even when there is no interface root to show the notice.
    _scoreChange.disconnect();
    if (UI::StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->OpenRemarkableUnlockedSlideDown();
}

void RemarkableManager::CleanupManager() {
    _scoreChange.disconnect();
}

// ---- Chances ----

bool RemarkableManager::IsRemarkableAccessible(const std::string& speciesID) const {
    // One discovered remarkable closes the species for good as far as this test goes: its chance
    // falls back to 0. While remarkables are locked, the species counts are not queried.
    return RemarkableUnlocked() && _playerInventory->GetSpeciesRemarkableDiscoveredCount(speciesID) < 1 &&
           _playerInventory->GetSpeciesButterfliesFullyLeveledUpCount(speciesID) > 0;
}

float RemarkableManager::SpawnChance(const std::string& speciesID) const {
    if (!IsRemarkableAccessible(speciesID)) return 0.0f;
    const auto species = _reference->GetSpecies(speciesID);
    // An unknown species gets difficulty 0 and so ends in the logged branch below, which also
    // keeps the division from meeting a zero.
    const int difficulty = species ? species->remarkDifficulty : 0;
    // The chance is one in the difficulty; a species without a positive one has no remarkables.
    if (difficulty <= 0) {
        eng::logError("[RemarkableManager] Species " + speciesID + " has remarkDifficulty " +
                      std::to_string(difficulty) + "; its remarkable chance is 0");
        return 0.0f;
    }
    const int tries = _playerInventory->GetSpeciesSummonCount(speciesID) +
                      _playerInventory->GetSpeciesLayCount(speciesID) +
                      _playerInventory->GetSpeciesGivenCount(speciesID);
    // The comparison is strict: at difficulty 20, 30 tries still give 1/20, or 0.05, and the 31st
    // makes the chance 1.
    if (difficulty + _worstLuckProtectionThreshold < tries) return 1.0f;
    return 1.0f / static_cast<float>(difficulty);
}

bool RemarkableManager::RollForRemarkable(const std::string& speciesID) const {
    // The lower bound is the smallest float above 0, so a chance of 0 can never pass the "<="
    // below, while a chance of 1 passes for every draw. The draw is made before the chance is
    // known, so each call uses up one draw even for a species that cannot yield a remarkable.
    const float draw = eng::Rng::shared().range(std::numeric_limits<float>::denorm_min(), 1.0f);
    return draw <= SpawnChance(speciesID);
}

// ---- Harvest rewards ----

// One band of a tier's table: rolls up to `upTo` give this reward. A flower band names its percentage.
struct RemarkableManager::Band {
    enum class Kind { HC, SC, Flower, Expansion, End };
    // An inclusive upper limit. A band starts just after the limit of the one before it, so the
    // rows of a table must stand in rising order.
    int upTo;
    Kind kind;
    int amount;
};

namespace {
using Band = RemarkableManager::Band;
using Kind = Band::Kind;
// Rolls 1 to 20 give HC 1, 21 to 70 give SC 500 and 71 to 99 a flower at 10, which makes 20, 50
// and 29 chances in 99.
constexpr Band kTier1[] = {{20, Kind::HC, 1}, {70, Kind::SC, 500}, {99, Kind::Flower, 10}, {0, Kind::End, 0}};
constexpr Band kTier2[] = {{15, Kind::HC, 2},
                           {60, Kind::SC, 2000},
                           {90, Kind::Flower, 10},
                           {99, Kind::Flower, 20},
                           {0, Kind::End, 0}};
// The expansion band carries amount 0 because its reward takes no quantity; it covers rolls 81 to
// 99.
constexpr Band kTier3[] = {{15, Kind::HC, 3},      {40, Kind::SC, 4000},     {60, Kind::Flower, 10},
                           {80, Kind::Flower, 20}, {99, Kind::Expansion, 0}, {0, Kind::End, 0}};
constexpr Band kTier4[] = {{15, Kind::HC, 4},
                           {60, Kind::Flower, 10},
                           {90, Kind::Flower, 20},
                           {99, Kind::Flower, 50},
                           {0, Kind::End, 0}};
constexpr Band kTier5[] = {{15, Kind::HC, 5},
                           {60, Kind::Flower, 10},
                           {90, Kind::Flower, 20},
                           {99, Kind::Flower, 50},
                           {0, Kind::End, 0}};
}  // namespace

std::string RemarkableManager::Pick(const Band* bands, int roll) const {
    // The loop stops on the End row's kind, not on a length, so each table must close with one;
    // its limit of 0 is never compared. A roll above the last real band, such as 100, falls out of
    // the loop and gives empty text.
    for (const Band* band = bands; band->kind != Kind::End; ++band) {
        if (roll > band->upTo) continue;
        switch (band->kind) {
            case Kind::HC:
                return HCReward(band->amount);
            case Kind::SC:
                return SCReward(band->amount);
            case Kind::Flower:
                return SummonItemReward(band->amount);
            case Kind::Expansion:
                return ExpandResReward();
            case Kind::End:
                break;
        }
    }
    return {};
}

std::string RemarkableManager::HarvestRewardTier1(int roll) const {
    return Pick(kTier1, roll);
}
std::string RemarkableManager::HarvestRewardTier2(int roll) const {
    return Pick(kTier2, roll);
}
std::string RemarkableManager::HarvestRewardTier3(int roll) const {
    return Pick(kTier3, roll);
}
std::string RemarkableManager::HarvestRewardTier4(int roll) const {
    return Pick(kTier4, roll);
}
std::string RemarkableManager::HarvestRewardTier5(int roll) const {
    return Pick(kTier5, roll);
}

std::string RemarkableManager::GetHarvestReward(const std::string& speciesID) const {
    // The upper bound is exclusive, so the roll is 1 to 99 and matches the tables' last limit. It
    // is drawn before the species is looked up, so an unknown species or tier uses up a draw too.
    const int roll = eng::Rng::shared().range(1, 100);
    const auto species = _reference->GetSpecies(speciesID);
    switch (species ? species->remarkYieldTier : 0) {
        case 1:
            return HarvestRewardTier1(roll);
        case 2:
            return HarvestRewardTier2(roll);
        case 3:
            return HarvestRewardTier3(roll);
        case 4:
            return HarvestRewardTier4(roll);
        case 5:
            return HarvestRewardTier5(roll);
        default:
            return {};
    }
}

std::string RemarkableManager::HCReward(int quantity) {
    return std::string(VerrinConstants::HC) + "_" + std::to_string(quantity);
}

std::string RemarkableManager::SCReward(int quantity) {
    return std::string(VerrinConstants::SC) + "_" + std::to_string(quantity);
}

std::string RemarkableManager::SummonItemReward(int percent) const {
    return _collectionManager->CalculateRandomFlowerForFrogTreat(percent);
}

std::string RemarkableManager::ExpandResReward() {
    static const char* const resources[] = {"EXPDRESC_A", "EXPDRESC_B", "EXPDRESC_C"};
    // The bound 3 is exclusive and must follow the array's length. This is a second draw, made
    // after the one that chose the band.
    return resources[eng::Rng::shared().range(0, 3)];
}

int RemarkableManager::SCYieldForSpeciesIDAndMaxLevel(const std::string& speciesIdentifier) const {
    return _nextHarvestMultiplier *
           _reference->GetYieldAmountForSpecies(speciesIdentifier, VerrinConstants::butterflyMaxLevel, true);
}

}  // namespace VerrinGamePlatform::Managers

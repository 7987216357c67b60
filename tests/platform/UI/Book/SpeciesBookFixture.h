#pragma once
// The book's species page as the book's scene makes it, over the set pages' fixture: the page and its
// summoning panel from their templates through their factories, the summon manager with its four slots,
// a recording dialog manager, and one open NORMAL set "S001" of three species with the summoning rows of
// their traits. The book view is never started: a test names the shown species and opens the page as
// the book does.
#include <array>
#include <memory>
#include <string>
#include <tuple>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/RemarkableManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Managers/SummoningPool.h"
#include "platform/UI/Book/SectionSpecies.h"
#include "platform/UI/Book/SpeciesPageSummoningArea.h"
#include "platform/UI/IDialogManager.h"
#include "tests/platform/UI/Book/SetsBookFixture.h"
#include "tests/support/RecordingDialogManager.h"

namespace test {

class SpeciesBookFixture : public SetsBookFixture {
protected:
    using SectionSpecies = VerrinGamePlatform::UI::SectionSpecies;
    using SummoningArea = VerrinGamePlatform::UI::SpeciesPageSummoningArea;
    using Levels = VerrinGamePlatform::Managers::PediaUnlockLevels;

    SpeciesBookFixture() {
        AddSet("S001", 1, 1, 1);
        for (const auto& [id, rarity, size] :
             {std::tuple{"A01", "Common", "Small"}, std::tuple{"A02", "Uncommon", "Medium"},
              std::tuple{"A03", "Rare", "Large"}}) {
            auto species =
                AddSpecies(id, "S001", static_cast<int>(table<SpeciesItem>().items.size()), rarity, size);
            species->pediaStartReward = "SC:25";
            species->pediaStageReward = "SC:50";
            species->pediaFinishReward = "HC:2";
            species->sciName = std::string("Pieris ") + id;
            species->remarkDifficulty = 4;
            species->tier3Cooldown = -1;
            species->OnAfterDeserialize();
        }
        auto& rows = table<SummoningDataItem>().items;
        rows = {Row("set", "Asia", 1, 100, {"S001"}), Row("rarity", "Common", 1, 50),
                Row("rarity", "Uncommon", 2, 30),     Row("rarity", "Rare", 3, 20),
                Row("size", "Small", 1, 40),          Row("size", "Medium", 2, 30),
                Row("size", "Large", 3, 30)};
        for (auto& row : rows) row->value = 10;
        Tiers({10, 20, 50, 100});
        container.bindInstance<VerrinGamePlatform::Managers::MiscManager>(misc);
        container.bindInstance<Quorrel::Groundwell::Managers::Analytics::AnalyticsManager>(analytics);
        container.bindInstance<VerrinGamePlatform::UI::IDialogManager>(dialogs);
        container.bindInstance<VerrinGamePlatform::Managers::EntityManager>(registry);
        container.bindFactory<VerrinGamePlatform::Managers::SummoningPool::Factory>();
        container.bind<VerrinGamePlatform::Managers::SummonManager>();
        Bind<SummoningArea>();
        Bind<SectionSpecies>();
        inventory->CompleteTutorial(SummoningArea::UNLOCK_TUTORIAL_STEP);
        for (const char* key :
             {"FUSE_PLACE", "PLACE", "TOPUP_DIALOGUE_TEXT", "UNKNOWN_SPECIES", "A01", "A02"})
            texts.texts[key] = std::string("text of ") + key;
    }

    // Builds the tables and the container, and starts the summon manager.
    void StartSpecies() {
        Start();
        summons = &container.resolve<VerrinGamePlatform::Managers::SummonManager>();
        summons->ManualStart();
    }

    SectionSpecies& MakeSpeciesSection() {
        auto& section = container.resolve<SectionSpecies::Factory>().Create(
            *book, [this](PediaBookSection kind) { decremented.push_back(kind); }, "");
        section.EmptyEggSlotsCount = [this] { return eggSlots; };
        section.PopulationBelowMax = [this] { return roomInGarden; };
        return section;
    }
    // Shows the species' page as the book does and lets its opening run.
    void OpenSpecies(SectionSpecies& section, const std::string& speciesID) {
        book->CurrentSpecies = speciesID;
        section.NameLabel->text.clear();
        Open(section, 1);
        for (int frame = 0; frame < 30 && section.NameLabel->text.empty(); ++frame) engine.tick(0.01);
    }
    // The player's flowers of one trait, by strength: {10, 20, 50, 100} percent counts.
    void Hold(const std::string& prefix, std::array<int, 4> counts) {
        const char* strengths[] = {"010", "020", "050", "100"};
        for (int i = 0; i < 4; ++i)
            if (counts[static_cast<std::size_t>(i)] > 0)
                inventory->ModifyFlowerInventory(prefix + "_" + strengths[i],
                                                 counts[static_cast<std::size_t>(i)]);
    }

    RecordingDialogManager dialogs;
    VerrinGamePlatform::Managers::SummonManager* summons = nullptr;
    int eggSlots = 1;
    bool roomInGarden = true;
};

}  // namespace test

// The pollen-flower menu over the real nectar rules, player inventory and buffs: the shift prices and
// their locks, the nectar counter, the upgrade's price and top level, and that each purchase charges
// once, with the flower's callback in the same call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/EventSystem/PointerEventData.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/NectarFlowerItem.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/PollenManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/UI/PollenShiftButton.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/LogCapture.h"

namespace {
namespace menu_pollen_test {

using VerrinGamePlatform::Managers::BuffManager;
using VerrinGamePlatform::Managers::PollenManager;
using VerrinGamePlatform::UI::MenuPollenView;
using VerrinGamePlatform::UI::PollenShiftButton;

class MenuPollenViewTest : public test::GameEntityFixture {
protected:
    MenuPollenViewTest() {
        auto buff = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
        buff->id = "B_UPGRADE_HALF";
        buff->multipliers = "multPollenFlowerUpgradeCost:0.5";
        buff->OnAfterDeserialize();
        table<VerrinGamePlatform::Data::BuffItem>().items.push_back(buff);
        reference.ManualStart();
        // Three shifts: 25 SC for 10 nectar, free for 20, 40 SC for 1,500 (over one flower's cap). The
        // price to leave level 1 is 25 HC.
        struct Row {
            int cost, yield, upgrade;
        };
        const Row rows[] = {{25, 10, 100}, {0, 20, 25}, {40, 1500, 600}};
        for (int id = 1; id <= 3; ++id) {
            auto row = std::make_shared<VerrinGamePlatform::Data::NectarFlowerItem>();
            row->id = id;
            row->cost = rows[id - 1].cost;
            row->yeild = rows[id - 1].yield;
            row->time = static_cast<float>(id) * 10.0f;
            row->upgradeCost = rows[id - 1].upgrade;
            reference.NectarFlowerData.push_back(row);
        }
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        upgradeBuffs.Init(time, reference, inventory.get(), build, settings);
        upgradeBuffs.ManualStart();

        rules.Init(rooms, registry, localisation, reference, buffs);
        flower = &makeEntity("flower");
        flower->data.GUID = "f1";
        flower->data.entityType = "hdFlower";
        flower->RegisterEntityWithEntityManager();

        localisation.texts = {{"FREE", "Free"},
                              {"NECTAR_POLLEN_OVER", "{0} in {1}"},
                              {"NECTAR_UPGRADE_TO", "Level {0}"},
                              {"NECTAR_FLOWER_UPGRADED", "Top level"}};
        view = &MenuPollenView::BuildScene(engine.activeScene());
        view->Init(&localisation, &rules, inventory.get(), &dialogs, &analytics, nullptr, &audio,
                   &upgradeBuffs);
        engine.tick(1.0 / 60.0);
    }

    void Open(int level, int multiplier) {
        view->SetUp(
            [this](int seconds, int nectar, int shift) {
                shifts.push_back({seconds, nectar, shift});
            },
            [this](int paid) { upgrades.push_back(paid); }, level, multiplier);
    }
    PollenShiftButton& Shift(int index) {
        return *view->pollenShiftButtons.at(static_cast<std::size_t>(index)).get();
    }
    static void Tap(PollenShiftButton& button) {
        eng::PointerEventData at;
        button.onPointerDown(at);
        button.onPointerUp(at);
    }
    eng::Button& Upgrade() {
        return *view->upgradePollenFlowerButton->sceneObject().getComponent<eng::Button>();
    }
    void SetSC(std::int64_t amount) { save.playerBucket.Inventory.hd = amount; }
    void SetHC(std::int64_t amount) { save.playerBucket.Inventory.fb = amount; }

    struct Started {
        int seconds, nectar, shift;
        bool operator==(const Started&) const = default;
    };
    Stagehold::PlatformSettingsManager settings;
    BuffManager upgradeBuffs;
    PollenManager rules;
    test::TestEntity* flower = nullptr;
    test::RecordingDialogManager dialogs;
    MenuPollenView* view = nullptr;
    std::vector<Started> shifts;
    std::vector<int> upgrades;
};

TEST_F(MenuPollenViewTest, ShiftPricesDivideTheTableCostAndAShiftOverTheCapIsLocked) {
    SetSC(1000);
    struct Case {
        int multiplier;
        std::vector<std::string> prices;
    };
    // Integer division by the flower's multiplier, 0 meaning free; the rows past the table are not offered.
    for (const Case& c :
         {Case{1, {"25", "Free", "40"}}, Case{2, {"12", "Free", "20"}}, Case{0, {"Free", "Free", "Free"}}}) {
        SCOPED_TRACE(c.multiplier);
        Open(1, c.multiplier);
        ASSERT_EQ(view->GetNumberOfShiftButtons(), MenuPollenView::ShiftRows);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shift(i).coinLabel->text, c.prices[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(Shift(3).sceneObject().parent()->activeSelf());
        EXPECT_FALSE(Shift(0).warningLabel->sceneObject().activeSelf());
        EXPECT_TRUE(Shift(2).warningLabel->sceneObject().activeSelf())
            << "1,500 nectar passes the cap of 1,000";
        EXPECT_FALSE(Shift(2).interactable());
    }
    const std::string time =
        localisation.TimeSpanToLocalisedLongString(eng::TimeSpan::FromMinutes(10), true, false);
    EXPECT_EQ(Shift(0).descriptionLabel->text, "10 in " + time);

    // A press that still reaches the handler of a locked shift does nothing at all.
    view->OnShiftButtonPressed(0, 1500, 1800, 3);
    EXPECT_TRUE(shifts.empty());
    EXPECT_EQ(sc(), 1000);
    EXPECT_EQ(audio.played.size(), 0u);
}

TEST_F(MenuPollenViewTest, AShiftChargesItsPriceOnceWithTheFlowersStartAndNothingWithoutTheCoins) {
    SetSC(20);
    Open(1, 2);
    Tap(Shift(0));
    ASSERT_EQ(shifts, (std::vector<Started>{{600, 10, 1}}));
    EXPECT_EQ(sc(), 8) << "12 of the 20";
    // Tapped again, or its handler reached again, before the menu has gone: nothing more.
    Tap(Shift(0));
    Tap(Shift(1));
    view->OnShiftButtonPressed(12, 10, 600, 1);
    EXPECT_EQ(shifts.size(), 1u);
    EXPECT_EQ(sc(), 8);

    // The next opening: too few coins opens the buy dialog and charges nothing.
    Open(1, 1);
    Tap(Shift(1));  // free, and affordable: its press flag came back
    EXPECT_EQ(shifts.size(), 2u);
    Open(1, 1);
    view->OnShiftButtonPressed(25, 10, 600, 1);
    EXPECT_EQ(dialogs.buySC, 1);
    EXPECT_EQ(shifts.size(), 2u);
    EXPECT_EQ(sc(), 8);
}

TEST_F(MenuPollenViewTest, TheUpgradeIsPricedWithItsBuffChargedOnceAndShutAtTheTopLevel) {
    test::LogCapture capture;
    SetHC(100);
    Open(1, 1);
    EXPECT_EQ(view->upgradeCurrencyLabel->text, "25");
    EXPECT_EQ(view->upgradeToLevelDetailLabel->text, "Level 2");
    EXPECT_TRUE(view->upgradePollenFlowerButton->Interactable());

    // Half price, rounded up: 13 of 25.
    save.buffBucket.buffs["B_UPGRADE_HALF"] = now() + 1800;
    Open(1, 1);
    EXPECT_EQ(view->GetUpgradeCost(true), 13);
    EXPECT_EQ(view->upgradeCurrencyLabel->text, "<s>25</s> 13");
    Upgrade().invoke();
    Upgrade().invoke();
    EXPECT_EQ(upgrades, (std::vector<int>{13}));
    view->OnUpgradeFlowerButtonPressed();
    EXPECT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(hc(), 87);
    int logged = 0;
    for (const auto& line : capture.lines(eng::LogType::Log))
        logged += line.find(
                      "Logging event: HCSink. - with params: (Amount=13)(Purpose=UpgradePollenFlower)"
                      "(NewFlowerLevel=2)") != std::string::npos;
    EXPECT_EQ(logged, 1);
    int spends = 0;
    for (const auto& call : ledgerCalls())
        spends += call.kind == "spend" && call.text == "upgradePollenFlower";
    EXPECT_EQ(spends, 1);

    // Too little HC: the buy dialog, nothing charged.
    SetHC(5);
    Open(1, 1);
    Upgrade().invoke();
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_EQ(upgrades.size(), 1u);

    Open(5, 1);
    EXPECT_EQ(view->upgradeToLevelDetailLabel->text, "Top level");
    EXPECT_EQ(view->upgradeCurrencyLabel->text, "");
    EXPECT_FALSE(view->upgradeCurrencyIcon->sceneObject().activeSelf());
    EXPECT_FALSE(view->upgradePollenFlowerButton->Interactable());
    EXPECT_FLOAT_EQ(view->upgradeToLevelDetailLabel->color.a, 0.5f);
    view->OnUpgradeFlowerButtonPressed();
    EXPECT_EQ(upgrades.size(), 1u);

    // A level the table has no price past (three rows price levels 0 to 2) reads as the top and sells
    // nothing, and a press that reaches it is logged.
    SetHC(100);
    Open(3, 1);
    EXPECT_EQ(view->upgradeToLevelDetailLabel->text, "Top level");
    EXPECT_FALSE(view->upgradePollenFlowerButton->Interactable());
    view->OnUpgradeFlowerButtonPressed();
    EXPECT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(hc(), 100);
    int errors = 0;
    for (const auto& line : capture.lines(eng::LogType::Error))
        errors += line.find("No upgrade price for level 3") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

// The upgrade tutorial makes one upgrade free: it costs nothing, even to a player without the gems, and
// takes the count back down, so the next is paid again.
TEST_F(MenuPollenViewTest, AFreeUpgradeChargesNothingOnceAndTheNextIsPaid) {
    SetHC(5);
    VerrinGamePlatform::Constants::VerrinConstants::freePollenFlowerUpgrades() = 1;
    Open(1, 1);
    EXPECT_EQ(view->upgradeCurrencyLabel->text, "<s>25</s> 0");
    Upgrade().invoke();
    EXPECT_EQ(upgrades, (std::vector<int>{0}));
    EXPECT_EQ(hc(), 5);
    EXPECT_EQ(dialogs.buyHC, 0);
    EXPECT_EQ(VerrinGamePlatform::Constants::VerrinConstants::freePollenFlowerUpgrades(), 0);
    for (const auto& call : ledgerCalls()) EXPECT_NE(call.text, "upgradePollenFlower");

    SetHC(100);
    Open(1, 1);
    EXPECT_EQ(view->upgradeCurrencyLabel->text, "25");
    Upgrade().invoke();
    EXPECT_EQ(upgrades, (std::vector<int>{0, 25}));
    EXPECT_EQ(hc(), 75);
}

TEST_F(MenuPollenViewTest, TheCounterShowsTheNectarAgainstTheCapInTheWarningColourOnceOver) {
    Open(1, 1);
    EXPECT_EQ(view->currentPollenAmount->text, "0/1,000");
    EXPECT_EQ(view->currentPollenAmount->color, view->originalAmountColor);
    rules.InitialisePollenInRoom(*flower, "g1", 1200);
    Open(1, 1);
    EXPECT_EQ(view->currentPollenAmount->text, "1,200/1,000");
    EXPECT_EQ(view->currentPollenAmount->color, view->warning);
    EXPECT_EQ(view->currentPollenLabel->color, view->warning);
}

}  // namespace menu_pollen_test
}  // namespace

// The capture-bonus panel over its built layout: the lines it fills from what the wisp's status panel
// hands in, the goal's reward split into its kind and count, the description set once, and the blocker,
// the HUD's icons and the two messages following the panel in and out.
#include "platform/UI/MiniEventWispCaptureBonusPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Data/MiniEventCaptureGoalData.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeLocalisationProvider.h"

namespace {

using VerrinGamePlatform::Data::MiniEventCaptureGoalData;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::MiniEventWispCaptureBonusPanel;
using VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate;

// An unset label reads "?", a text that no check expects, so a label missing from the layout fails
// its comparison instead of crashing the test.
std::string TextOf(const eng::Ref<eng::RichLabel>& label) {
    return label.get() != nullptr ? label.get()->text : "?";
}

// A goal as the rules hand it: progress, target, reward.
MiniEventCaptureGoalData Goal(std::optional<int> progress, std::optional<int> target, std::string reward) {
    return MiniEventCaptureGoalData{progress, target, std::move(reward)};
}

// Builds the panel on a plain layer beside a HUD that has just its settings container, and counts
// the open and close messages through two listeners.
class MiniEventWispCaptureBonusPanelTest : public test::EngineTest {
protected:
    MiniEventWispCaptureBonusPanelTest() {
        // The {0} of the title takes the rarity, so "Epic" gives "Epic wisp". "WispNets" and "HC"
        // are reward kinds that serve as text keys themselves.
        texts.texts = {{"WISP_BONUS_PANEL_DESC", "Catch wisps"},
                       {"WISP_BONUS_PANEL_TITLE", "{0} wisp"},
                       {"WISP_BONUS_PANEL_EXP", "points"},
                       {"WISP_BONUS_PANEL_CAP_CHANCE", "chance"},
                       {"CAPTURES_TEXT", "captures"},
                       {"WispNets", "Wisp nets"},
                       {"HC", "Gems"}};
        eng::SceneObject& hudObject = engine.createObject("TopLeft");
        hud = &hudObject.addComponent<TopLeftButtonsLayerTemplate>();
        hud->SettingsContainer = hudObject.createChild("Settings");
        eng::SceneObject& layer = engine.createObject("WispStatus");
        panel = &MiniEventWispCaptureBonusPanel::Build(layer);
        panel->Init(nullptr, &texts, nullptr, hud);
        // The message post is a shared instance that outlives the fixture, while the delegates are
        // its members and capture this. They have to be taken off again in the destructor, or a
        // later test's message would call into a destroyed fixture.
        MessagePost<>::Instance().Listen(MessageIDs::OnWispBonusPanelOpen, onOpen);
        MessagePost<>::Instance().Listen(MessageIDs::OnWispBonusPanelClosed, onClose);
    }
    ~MiniEventWispCaptureBonusPanelTest() override {
        MessagePost<>::Instance().Unlisten(MessageIDs::OnWispBonusPanelOpen, onOpen);
        MessagePost<>::Instance().Unlisten(MessageIDs::OnWispBonusPanelClosed, onClose);
    }

    // Keeps the name, chance, points and picture scale fixed, so a test varies just the goal and
    // the rarity. A null goal stands for a wisp without one.
    void Show(const MiniEventCaptureGoalData* goal, const std::string& rarity = "Rare") {
        panel->ShowPanel("Rare wisp", nullptr, "40%", "+15", 1.8f, nullptr, rarity, goal);
    }

    test::FakeLocalisationProvider texts;
    TopLeftButtonsLayerTemplate* hud = nullptr;
    MiniEventWispCaptureBonusPanel* panel = nullptr;
    int opened = 0, closed = 0;
    eng::Delegate<> onOpen{[this] { ++opened; }};
    eng::Delegate<> onClose{[this] { ++closed; }};
};

TEST_F(MiniEventWispCaptureBonusPanelTest, ShowsTheWispsLinesAndTheGoalsRewardSplitIntoKindAndCount) {
    struct Case {
        MiniEventCaptureGoalData goal;
        std::string count, kind, progress;
        float barMax, barValue;
    };
    // The reward is split at its underscores: the first part keys the kind and the second is the
    // count. "WispNets_5" gives "Wisp nets" and "x5"; in "WispNets_2_x" the third part is ignored.
    const Case cases[] = {
        {Goal(2, 10, "WispNets_5"), "x5", "Wisp nets", "2/10 captures", 10.0f, 2.0f},
        // No underscore: no count, the whole reward keys the kind.
        {Goal(0, 3, "HC"), "", "Gems", "0/3 captures", 3.0f, 0.0f},
        // Absent progress or target read 0.
        {Goal(std::nullopt, std::nullopt, "WispNets_2_x"), "x2", "Wisp nets", "0/0 captures", 0.0f, 0.0f},
    };
    // The panel is not hidden between the cases, so each showing must overwrite the last one: the
    // empty count of "HC" follows the "x5" of the first case and has to clear it.
    for (const Case& c : cases) {
        Show(&c.goal);
        SCOPED_TRACE(*c.goal.reward);
        // The main title takes the name as given, while the other is built from the rarity. They
        // agree here because the rarity is "Rare"; the next test, with "Epic", tells them apart.
        EXPECT_EQ(TextOf(panel->_titleMainLabel), "Rare wisp");
        EXPECT_EQ(TextOf(panel->_titleLabel), "Rare wisp");
        EXPECT_EQ(TextOf(panel->_expLabel), "+15 points");
        EXPECT_EQ(TextOf(panel->_capChanceLabel), "40% chance");
        EXPECT_EQ(TextOf(panel->_rewardCountLabel), c.count);
        EXPECT_EQ(TextOf(panel->_rewardTypeLabel), c.kind);
        EXPECT_EQ(TextOf(panel->_progressLabel), c.progress);
        EXPECT_EQ(panel->_progressBar.get()->maxValue(), c.barMax);
        EXPECT_EQ(panel->_progressBar.get()->value(), c.barValue);
        // 1.8 is the scale handed to ShowPanel, and it ends up on the reward picture.
        EXPECT_FLOAT_EQ(panel->_rewardImage.get()->sceneObject().transform().localScale().x, 1.8f);
    }
}

TEST_F(MiniEventWispCaptureBonusPanelTest, AReopenedPanelKeepsItsDescriptionAndRedrawsTheRest) {
    const MiniEventCaptureGoalData goal = Goal(1, 4, "WispNets_5");
    Show(&goal);
    EXPECT_EQ(TextOf(panel->_descriptionLabel), "Catch wisps");
    // The label is changed by hand so that a second write of the description would show, and the
    // list of asked keys is emptied so that the count below covers the second showing alone.
    panel->_descriptionLabel.get()->text = "kept";
    texts.asked.clear();
    // Without a goal the goal part stays as it stood.
    Show(nullptr, "Epic");
    EXPECT_EQ(TextOf(panel->_descriptionLabel), "kept");
    EXPECT_EQ(std::count(texts.asked.begin(), texts.asked.end(), "WISP_BONUS_PANEL_DESC"), 0);
    EXPECT_EQ(TextOf(panel->_titleLabel), "Epic wisp");
    EXPECT_EQ(TextOf(panel->_rewardCountLabel), "x5");
    // The record of what is shown says there is no goal, although the reward labels still hold the
    // last goal's text. Code that needs to know should read the flag and not the labels.
    EXPECT_FALSE(panel->Shown().hasCaptureGoal);
}

TEST_F(MiniEventWispCaptureBonusPanelTest, TheBlockerTheHudsIconsAndTheMessagesFollowThePanel) {
    Show(nullptr);
    EXPECT_TRUE(panel->sceneObject().activeSelf());
    EXPECT_TRUE(panel->_blocker.get()->activeSelf());
    // Opening takes the HUD's settings icons away and hiding must bring them back, or the player
    // would be left without them after the panel closes.
    EXPECT_FALSE(hud->SettingsContainer.get()->activeSelf());
    EXPECT_EQ(opened, 1);
    panel->HidePanel();
    EXPECT_FALSE(panel->sceneObject().activeSelf());
    EXPECT_FALSE(panel->_blocker.get()->activeSelf());
    EXPECT_TRUE(hud->SettingsContainer.get()->activeSelf());
    // One hide posts one closing message, matching the single opening one, so listeners can pair
    // the two.
    EXPECT_EQ(closed, 1);
}

}  // namespace

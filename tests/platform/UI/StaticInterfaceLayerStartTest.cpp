// The interface root's start-up wiring, the transit panel, orientation scaling, and the window of book
// sets a preload takes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Managers/PlayerInventory.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::Managers::Orientation;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::UI::StaticInterfaceLayer;

// Adds an optional transit panel; tests without it run the root with that field unset.
class StaticInterfaceLayerStartTest : public test::StaticInterfaceLayerFixture {
protected:
    // The label's text at start-up becomes the default that the root falls back to, so this must
    // be called before the StartUp that is to pick it up.
    void AddTransitPanel(const std::string& defaultText) {
        transit = &root->sceneObject().createChild("TransitPanel");
        transitLabel = &transit->createChild("Label").addComponent<eng::RichLabel>();
        transitLabel->text = defaultText;
        transit->setActive(false);
        root->_entityTransitPanel = *transit;
        root->_entityTransitPanelLabel = *transitLabel;
    }
    // Plain pointers into the scene, which owns both objects; null until AddTransitPanel has run.
    eng::SceneObject* transit = nullptr;
    eng::RichLabel* transitLabel = nullptr;
};

TEST_F(StaticInterfaceLayerStartTest, StartUpHidesTheButtonsAndTheTransitPanelFollowsTheInventory) {
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_EQ(root->CurrentLayer(), bar);
    EXPECT_EQ(root->CurrentState(), "LayerVisible");
    AddTransitPanel("Move it");
    // A second start, as a restarted game scene's root has: one subscription each all the same.
    eng::Task<> again = root->StartUp();
    // Start-up finishes without waiting for a frame here, so the subscriptions can be counted at
    // once.
    ASSERT_TRUE(again.isCompletedSuccessfully());
    EXPECT_EQ(PlayerInventory::OnEntityInTransitChanged().count(), 1u);
    EXPECT_EQ(PlayerInventory::OnEntityUsingAbilityChanged().count(), 1u);

    PlayerInventory::OnEntityInTransitChanged()(true, nullptr, std::string("Carry the egg"));
    EXPECT_TRUE(transit->activeSelf());
    EXPECT_EQ(transitLabel->text, "Carry the egg");
    // An event without a text restores the default "Move it" and does not leave "Carry the egg"
    // standing.
    PlayerInventory::OnEntityUsingAbilityChanged()(true, nullptr, std::nullopt);
    EXPECT_EQ(transitLabel->text, "Move it");
    PlayerInventory::OnEntityInTransitChanged()(false, nullptr, std::nullopt);
    EXPECT_FALSE(transit->activeSelf());

    // The events are reached through static functions and outlive the root, so a subscription left
    // behind would call into a destroyed object.
    root->sceneObject().destroy();
    root = nullptr;
    Frame();
    EXPECT_EQ(PlayerInventory::OnEntityInTransitChanged().count(), 0u);
}

TEST_F(StaticInterfaceLayerStartTest, LandscapeScalesEveryStatusPanelAndPortraitBringsThemBack) {
    eng::SceneObject& second = root->sceneObject().createChild("EntityStatusEgg");
    second.addComponent<eng::UiRect>();
    second.addComponent<test::StaticInterfaceLayerFixture::Panel>();
    // Hidden on purpose: scaling must also reach panels that are not on screen.
    second.setActive(false);
    root->OrientationChange(Orientation::landscape);
    // The fixture's own panel and the egg panel added above.
    ASSERT_EQ(root->entityStatusPanelRects.size(), 2u);
    EXPECT_EQ(panelObject->transform().localScale(), (eng::Vector3{1.1f, 1.1f, 0.0f}));
    EXPECT_EQ(second.transform().localScale(), (eng::Vector3{1.1f, 1.1f, 0.0f}));
    root->OrientationChange(Orientation::portrait);
    EXPECT_EQ(second.transform().localScale(), (eng::Vector3{1.0f, 1.0f, 0.0f}));
}

TEST(BookSetWindowTest, TakesTwoSetsOnEachSideWithinTheTable) {
    const std::vector<std::string> sets = {"S1", "S2", "S3", "S4", "S5", "S6", "S7"};
    // S3 is at index 2 and takes indexes 0 to 4. S1 has nothing before it and gives three sets;
    // S6, at index 5, has one after it and gives four. A name that is not in the table gives an
    // empty window.
    const struct {
        const char* set;
        std::vector<std::string> window;
    } cases[] = {
        {"S3", {"S1", "S2", "S3", "S4", "S5"}},
        {"S1", {"S1", "S2", "S3"}},
        {"S2", {"S1", "S2", "S3", "S4"}},
        {"S6", {"S4", "S5", "S6", "S7"}},
        {"S7", {"S5", "S6", "S7"}},
        {"invalid", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(StaticInterfaceLayer::BookSetWindow(sets, c.set), c.window) << c.set;
    EXPECT_EQ(StaticInterfaceLayer::BookSetWindow({"S1"}, "S1"), (std::vector<std::string>{"S1"}));
    EXPECT_TRUE(StaticInterfaceLayer::BookSetWindow({}, "S1").empty());
}

}  // namespace

/*
 * Checks a creature's status panel: the layout picked from level, fuse level and ability, the
 * level pips, the owner messages, the progress bar and the button row. SetUp() adds the pips'
 * atlas, calls start(), then builds the panel by hand, initialises it and fills in the elements it
 * works on. A test makes a creature with butterfly(), passes it to the panel and reads the
 * elements back. Whether a creature has an ability depends here on its species alone. The owner
 * messages are collected in one list, so their order can be checked too.
 */
#include "platform/UI/EntityStatusLayerTemplate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime/Engine.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/support/AssetLoaderFixture.h"
#include "tests/support/NeutralAbilityManager.h"

namespace {

using Panel = VerrinGamePlatform::UI::EntityStatusLayerTemplate;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Abilities by species: "S_ABILITY" has "GROW" with a 90 s cooldown, every other species "-".
class SpeciesAbilities : public test::NeutralAbilityManager {
public:
    std::optional<std::string> GetAbilityID(const GameEntity& entity) const override {
        return entity.data.speciesIdentifier == "S_ABILITY" ? "GROW" : "-";
    }
    // The same for any ability, so the cooldown row has a time to show.
    int GetAbilityCoolDownForSpeciesID(const std::string&) const override { return 90; }
};

// A butterfly panel with every element the level display touches, and the pips' atlas.
class EntityStatusLayerTemplateTest : public test::AssetLoaderFixture {
protected:
    SpeciesAbilities abilities;
    eng::SceneObject& layer = engine.createObject("ButterflyStatus");
    Panel* panel = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        // With the loop below this makes 17 sprites: two without a number, and five levels for
        // each of three states, such as "indicator_Empty_3".
        std::vector<std::string> pips{"indicator_Full", "indicator_Remarkable"};
        for (const char* state : {"Locked", "Empty", "Full"})
            for (int level = 1; level <= 5; ++level) pips.push_back(std::string("indicator_") + state + "_" + std::to_string(level));
        staticAtlases.Add("LevelIndicator", makeAtlas("LevelIndicator", pips));
        start();
        // The species identifier is itself a text key, so a creature of species "S1" is titled
        // "Blue".
        texts.texts = {{"S1", "Blue"}, {"STORAGE_LEVEL", "Level"}, {"FEED_TO_LEVEL", "Feed"},
                       {"FUSE_TO_LEVEL", "Fuse"}, {"MAX_LEVEL", "Max"}};
        eng::SceneObject& object = layer.createChild("panel");
        panel = &object.addComponent<Panel>();
        panel->Init(loader, texts, reference, abilities);
        // This and `image` each add a named child with one component and return a reference to it.
        const auto text = [&object](const char* name) { return eng::Ref<eng::RichLabel>(object.createChild(name).addComponent<eng::RichLabel>()); };
        const auto image = [&object](const char* name) { return eng::Ref<eng::Image>(object.createChild(name).addComponent<eng::Image>()); };
        panel->title = text("title");
        panel->description = text("description");
        panel->BannerLabel = text("bannerLabel");
        panel->descIconLabel = text("descIconLabel");
        panel->descIcon = image("descIcon");
        panel->bannerBacking = image("bannerBacking");
        panel->panelBacking = image("panelBacking");
        panel->bannerContainer = object.createChild("bannerContainer");
        panel->progressbar = object.createChild("progress").addComponent<eng::Slider>();
        // The backings are told apart by sprite name, which is what the layout tests compare.
        panel->backgroundSprite = makeSprite("plain");
        panel->backgroundSpriteFancy = makeSprite("fancy");
        panel->buttonContainer = object.createChild("buttons");
        // Six, because the tests read the buttons at indices 3 to 5.
        for (int i = 0; i < 6; ++i)
            panel->interfaceButtons.emplace_back(
                panel->buttonContainer->createChild("button").addComponent<VerrinGamePlatform::UI::InterfaceButton>());
        // One pip for each level from 1 to 5. The panel must not go past them, whatever level a
        // creature claims.
        for (int i = 0; i < 5; ++i) panel->levelIndicators.push_back(image("pip"));
        // Both messages go into the same list, marked "on" or "off", so a test sees their order as
        // well as their number.
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnStatusPanelEnabled,
                                                    [this](const std::string& guid) { heard.push_back("on " + guid); });
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnStatusPanelDisabled,
                                                    [this](const std::string& guid) { heard.push_back("off " + guid); });
    }

    // The GUID follows the level alone: butterfly(1, 1) is "g1". Two creatures of one level share
    // it, as the first two layout cases do with "g3".
    GameEntity& butterfly(int level, int fuseLevel, const char* species = "S1") {
        auto& entity = engine.createObject("butterfly").addComponent<GameEntity>();
        entity.data.GUID = "g" + std::to_string(level);
        entity.data.speciesIdentifier = species;
        entity.data.currLevel = level;
        entity.data.fuseLevel = fuseLevel;
        return entity;
    }
    static bool shown(const eng::Component& part) { return part.sceneObject().activeSelf(); }
    std::vector<bool> buttons3To5() const {
        return {shown(*panel->interfaceButtons[3]), shown(*panel->interfaceButtons[4]), shown(*panel->interfaceButtons[5])};
    }
};

TEST_F(EntityStatusLayerTemplateTest, TheLayoutFollowsLevelFuseLevelAndAbility) {
    struct Case {
        int level, fuseLevel;
        const char* species;
        const char* description;
        const char* banner;
        bool progress;
        const char* backing;
        std::vector<bool> buttons;
    };
    // At 3 and 3 the creature can be fed, so the progress bar shows. At 3 and 2 the fuse level
    // lags behind and fusing is asked for, without a bar. At 5 and 5 it is at the maximum and gets
    // the fancy backing. The cases share one panel and their order matters: the third expects the
    // "Fuse" left by the second.
    const Case cases[] = {
        {3, 3, "S1", "Feed", "Level 3", true, "plain", {false, false, false}},
        {3, 2, "S1", "Fuse", "Level 3", false, "plain", {false, false, false}},
        {5, 5, "S1", "Fuse", "Max", false, "fancy", {false, false, false}},  // "-": no ability; text kept
    };
    for (const Case& c : cases) {
        GameEntity& entity = butterfly(c.level, c.fuseLevel, c.species);
        panel->SetUpLevelsLayout(entity, true, true, false, true);
        EXPECT_EQ(panel->title->text, "Blue") << c.level << c.fuseLevel;
        EXPECT_EQ(panel->description->text, c.description) << c.level << c.fuseLevel;
        EXPECT_EQ(panel->BannerLabel->text, c.banner) << c.level << c.fuseLevel;
        EXPECT_EQ(shown(*panel->progressbar), c.progress) << c.level << c.fuseLevel;
        EXPECT_EQ(panel->panelBacking->sprite->name(), c.backing) << c.level << c.fuseLevel;
        EXPECT_EQ(buttons3To5(), c.buttons) << c.level << c.fuseLevel;
        // Compares addresses: the panel points at the creature's own data and holds no copy.
        EXPECT_EQ(panel->Data(), &entity.data);
    }
}

TEST_F(EntityStatusLayerTemplateTest, TheAbilityLayoutShowsTheCooldownRowAndButtonsWithoutTheBanner) {
    // Level and fuse level match the last case of the test above. Only the species differs, so the
    // ability is what brings up the row and the buttons.
    GameEntity& entity = butterfly(5, 5, "S_ABILITY");
    panel->SetUpLevelsLayout(entity, false, false, false, false);
    EXPECT_EQ(panel->panelBacking->sprite->name(), "fancy") << "whatever the caller allows";
    EXPECT_TRUE(shown(*panel->descIcon));
    EXPECT_FALSE(panel->descIconLabel->text.empty());
    // The layout turns on buttons 3 and 4 and leaves 5 alone, which is still active from SetUp().
    EXPECT_EQ(buttons3To5(), (std::vector<bool>{true, true, true})) << "button 5 as it was";
}

TEST_F(EntityStatusLayerTemplateTest, PipsReadFullBelowTheLevelEmptyToTheFuseLevelAndLockedBeyond) {
    struct Case {
        int level, fuseLevel;
        bool showFullLevel;
        std::vector<std::string> pips;  // "" for a hidden pip
    };
    // With pips counted from 0, those below the level are full, those up to and including the fuse
    // level empty, and the rest locked. For 2 and 3 that makes 0 and 1 full, 2 and 3 empty, 4
    // locked, and the sprite's number is one higher. With showFullLevel at 5 and 5 only the last
    // pip stays, with the sprite that has no number. The third case also shows that pips hidden by
    // the second come back.
    const Case cases[] = {
        {2, 3, false, {"indicator_Full_1", "indicator_Full_2", "indicator_Empty_3", "indicator_Empty_4", "indicator_Locked_5"}},
        {5, 5, true, {"", "", "", "", "indicator_Full"}},
        // A broken save: the pips stop at the template's five.
        {9, 9, false, {"indicator_Full_1", "indicator_Full_2", "indicator_Full_3", "indicator_Full_4", "indicator_Full_5"}},
    };
    for (const Case& c : cases) {
        panel->SetUpLevelLockStates(butterfly(c.level, c.fuseLevel), c.showFullLevel, false);
        std::vector<std::string> read;
        // A pip that is hidden or has no sprite reads as "", so its old sprite cannot pass for a
        // shown one.
        for (const auto& pip : panel->levelIndicators)
            read.push_back(shown(*pip) && pip->sprite ? pip->sprite->name() : "");
        EXPECT_EQ(read, c.pips) << c.level;
    }
    EXPECT_TRUE(log.contains("lies past the panel's 5 pips"));
}

TEST_F(EntityStatusLayerTemplateTest, ARemarkableCreatureShowsOnlyTheRemarkablePipWhenAsked) {
    // By level alone the first two pips would be full. Being remarkable, with the last argument
    // true, hides the first and gives the fifth the remarkable sprite.
    GameEntity& entity = butterfly(2, 2);
    entity.data.remarkable = true;
    panel->SetUpLevelLockStates(entity, false, true);
    EXPECT_FALSE(shown(*panel->levelIndicators[0]));
    EXPECT_EQ(panel->levelIndicators[4]->sprite->name(), "indicator_Remarkable");
}

TEST_F(EntityStatusLayerTemplateTest, AChangeOfOwnerIsToldOnceAndClearingSendsOnlyTheDisable) {
    GameEntity& owner = butterfly(1, 1);
    panel->SetOwner(&owner);
    // The same owner again must send nothing, so the list still has one entry.
    panel->SetOwner(&owner);
    EXPECT_EQ(heard, (std::vector<std::string>{"on g1"}));
    // The message carries the GUID of the owner being left, and no "on" follows because there is
    // no new one.
    panel->SetOwner(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"on g1", "off g1"}));
}

TEST_F(EntityStatusLayerTemplateTest, AProgressToFullWithResetEndsAtZeroAndThenCallsBack) {
    panel->progressbar->setMaxValue(4);
    panel->progressbar->setValue(1);
    // A value the bar does not take, so it shows that the callback has not run yet.
    float atCallback = -1;
    // The bar goes from 1 to its maximum of 4. The callback reads the value itself, which reveals
    // the order at the end: it would see 4 if it ran before the reset.
    panel->AnimateProgressBar(1.0f, true, 1.0f, [&] { atCallback = panel->progressbar->value(); }, true);
    // Four frames of a quarter second bring the bar to 4, with its scale back at 1. The reset and
    // the callback wait for the frame after.
    engine.tickSeconds(1.0, 0.25);
    EXPECT_EQ(panel->progressbar->value(), 4.0f) << "arrived, the finish a frame later";
    EXPECT_EQ(atCallback, -1.0f);
    EXPECT_FLOAT_EQ(panel->progressbar->sceneObject().transform().localScale().x, 1.0f);
    engine.tick(0.25);
    EXPECT_EQ(atCallback, 0.0f);
}

TEST_F(EntityStatusLayerTemplateTest, TheButtonRowHidesWithItsLastButtonAndReturnsWithOne) {
    for (const auto& button : panel->interfaceButtons) button->sceneObject().setActive(false);
    // The row is brought up to date by this call, so it has to follow each change to the buttons.
    panel->UpdateButtonContainer();
    EXPECT_FALSE(panel->buttonContainer->activeSelf());
    // One active button is enough to bring the row back, whichever position it has.
    panel->interfaceButtons[2]->sceneObject().setActive(true);
    panel->UpdateButtonContainer();
    EXPECT_TRUE(panel->buttonContainer->activeSelf());
}

}  // namespace

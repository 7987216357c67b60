// The particle manager: where each operation puts its effect (the effects layer, a parent, the
// interface), what the currency shortcuts hand their particles, the collection book's two bursts and the
// light ray's dressing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Content/AssetType.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/WorldText.h"
#include "game/Effects/UIParticle.h"
#include "game/Effects/UISpiralParticle.h"
#include "platform/Managers/MapItem.h"
#include "tests/support/GameEffectsFixture.h"

namespace {
namespace particle_manager_test {

using namespace Glissom::Effects;
using Glissom::Managers::GameParticleManager;

// The tests wait on engine time through the fixture: until() gives the seconds that passed before
// its condition held, so a check for at least 0.0 means that the condition did come true.
class GameParticleManagerTest : public test::GameEffectsFixture {};

// Effects of different classes share one table because each case hands back its effect as a plain
// component; the checks then need only the scene object behind it.
TEST_F(GameParticleManagerTest, EachWorldEffectLandsInTheEffectsLayerAtItsPosition) {
    struct Case {
        const char* what;
        std::function<eng::Component&(GameParticleManager&, eng::Vector3)> make;
        // The expected turn about z. It stays 0 unless a case names one, as the fuse does with 90.
        float degrees = 0.0f;
    };
    // The trailing return types matter: a lambda with a deduced type would drop the reference and
    // return the effect by value instead of the one in the scene.
    const Case cases[] = {
        {"sparkle", [](auto& m, auto p) -> eng::Component& { return m.CreateGenericSparkle(p); }},
        {"flash", [](auto& m, auto p) -> eng::Component& { return m.CreateFlashSparkle(p); }},
        {"burst", [](auto& m, auto p) -> eng::Component& { return m.CreateBurstEffect(p); }},
        {"area burst", [](auto& m, auto p) -> eng::Component& { return m.CreateAoeBurstEffect(p, 2.0f); }},
        {"darkening", [](auto& m, auto p) -> eng::Component& { return m.CreateBlackOut(p); }},
        {"species light",
         [](auto& m, auto p) -> eng::Component& {
             return m.CreateSpeciesLight(p, {1, 1, 1}, SpeciesMode::Event, 3);
         }},
        {"fuse", [](auto& m, auto p) -> eng::Component& { return m.CreateFuseEffect(p, 90.0f); }, 90.0f},
        {"leaf burst", [](auto& m, auto p) -> eng::Component& { return m.CreateLeafBurstEffect(p); }},
        {"firework", [](auto& m, auto p) -> eng::Component& { return m.CreateFireworkSparkle(p); }},
        {"label",
         [](auto& m, auto p) -> eng::Component& { return m.CreateLabelParticle(p, "Lucky!", std::nullopt); }},
        {"coins", [](auto& m, auto p) -> eng::Component& { return m.CreateSCParticle(p, 5); }},
        {"points",
         [](auto& m, auto p) -> eng::Component& {
             return m.CreateEventPointsParticle(p, 5, 0.45f, std::nullopt, {}, 8.0f, 0, false);
         }},
        {"expansion chips",
         [](auto& m, auto p) -> eng::Component& { return m.CreateExpansionParticle(p, nullptr); }},
    };
    // Earlier cases leave their effects in this layer, so each check reads the object just
    // returned and does not search the layer's children.
    eng::SceneObject& effects = layer("8");
    for (const Case& c : cases) {
        // Three different values, one of them negative, show up an axis that is swapped, dropped
        // or given the wrong sign.
        eng::SceneObject& made = c.make(particles(), {1.5f, -2.0f, 0.5f}).sceneObject();
        EXPECT_EQ(made.parent(), &effects) << c.what;
        EXPECT_EQ(made.transform().localPosition(), (eng::Vector3{1.5f, -2.0f, 0.5f})) << c.what;
        EXPECT_EQ(made.transform().localRotation(), eng::Quaternion::euler(0, 0, c.degrees)) << c.what;
        EXPECT_EQ(made.transform().localScale(), (eng::Vector3{1, 1, 1}))
            << c.what << ": the template's scale";
    }
}

// Starting is not guarded against a second call: two calls give two full sets, four children in
// all, with the leaves placed before the dust in each.
TEST_F(GameParticleManagerTest, TheEnvironmentGetsLeavesAndDustEachTimeItStarts) {
    particles().StartEnvironmentalEffects();
    particles().StartEnvironmentalEffects();
    std::vector<std::string> placed;
    for (const auto& child : layer("8").children()) {
        const eng::Vector3 at = child->transform().localPosition();
        // The casts cut the fraction off, so a y of 33.7 would also read as 33. Only y and z are
        // compared; x is left out of the text.
        placed.push_back(child->name() + "@" + std::to_string(static_cast<int>(at.y)) + "," +
                         std::to_string(static_cast<int>(at.z)));
    }
    EXPECT_EQ(placed, (std::vector<std::string>{"LeafParticle@33,-4", "DustParticle@18,0",
                                                "LeafParticle@33,-4", "DustParticle@18,0"}));
}

// The three shortcuts run through the same checks, so a row states just what may differ between
// them: the sprite, the label's shift and the font size.
TEST_F(GameParticleManagerTest, TheCurrencyShortcutsGiveTheirIconsAndOnlyCoinsMoveTheirLabel) {
    struct Case {
        const char* sprite;
        std::function<CurrencyParticle&(GameParticleManager&, int)> make;
        eng::Vector3 labelOffset;
        float fontSize;
    };
    // The size of a freshly made label stands for "not changed by the shortcut". Reading it here
    // keeps the test right if that default changes.
    const float templateSize = eng::WorldText{}.fontSize;
    const Case cases[] = {
        {"SC",
         [](auto& m, int v) -> CurrencyParticle& {
             return m.CreateSCParticle({2, 3, 0}, v);
         },
         {-0.1f, 0, 0},
         8.0f},
        {"HC",
         [](auto& m, int v) -> CurrencyParticle& {
             return m.CreateHCParticle({2, 3, 0}, v);
         },
         {},
         templateSize},
        {"Score",
         [](auto& m, int v) -> CurrencyParticle& {
             return m.CreateScoreParticle({2, 3, 0}, v);
         },
         {},
         templateSize},
    };
    for (const Case& c : cases) {
        CurrencyParticle& particle = c.make(particles(), 40);
        // The value can be read as soon as the call returns, while the sprite comes later and has
        // to be waited for below.
        EXPECT_EQ(particle.labelValue, 40) << c.sprite << ": kept at once";
        const eng::Ref<eng::SpriteRenderer> icon = particle.icon;
        // The checks that follow read what the set-up leaves behind, so they have to come after
        // the icon has its sprite.
        ASSERT_GE(until([&] { return icon->sprite != nullptr; }), 0.0) << c.sprite;
        EXPECT_EQ(icon->sprite->name(), c.sprite);
        eng::WorldText& label = *particle.label;
        // Subtracting the particle's own place leaves only the label's shift: with the particle at
        // x 2 and the coin label at about 1.9, the result is about -0.1.
        const eng::Vector3 offset =
            label.sceneObject().transform().position() - particle.sceneObject().transform().position();
        // A tolerance is needed because the subtraction rounds: 1.9 minus 2 in floats is not
        // exactly the -0.1 of the table.
        EXPECT_NEAR(offset.x, c.labelOffset.x, 1e-5) << c.sprite;
        EXPECT_NEAR(offset.y, 0.0f, 1e-5) << c.sprite;
        EXPECT_EQ(label.fontSize, c.fontSize) << c.sprite;
        EXPECT_EQ(icon->sceneObject().transform().localScale(), (eng::Vector3{1, 1, 1})) << c.sprite;
    }
}

// A failed sprite lookup must cost the particle nothing but its picture: size, colour, scale and
// life span are all checked after it.
TEST_F(GameParticleManagerTest, AnItemWithoutAPictureLeavesTheIconEmptyAndTheParticleRuns) {
    CurrencyParticle& particle = particles().CreateCurrencyParticle({0, 0, 0}, 3, "Nothing_Here", 2.0f,
                                                                    eng::Color{1, 0, 0, 1}, {}, 12.0f);
    eng::WorldText& label = *particle.label;
    // The sprite cannot serve as the sign that the set-up has run, since it stays null here. The
    // font size changing to the requested 12 does that job.
    ASSERT_GE(until([&] { return label.fontSize == 12.0f; }), 0.0) << "the rest of the set-up still applies";
    EXPECT_EQ(particle.icon->sprite, nullptr);
    EXPECT_EQ(label.color, (eng::Color{1, 0, 0, 1}));
    // The 2.0 handed to the call ends up as an even scale on the icon's own object.
    EXPECT_EQ(particle.icon->sceneObject().transform().localScale(), (eng::Vector3{2, 2, 2}));
    // The lookup failure is reported in the log with the id that was asked for, so a misspelt id
    // can be traced.
    EXPECT_TRUE(log.contains("Couldn't get sprite for itemID: Nothing_Here"));
    ExpectAbout(lifetime(particle.sceneObject()), 2.2, "it still rises, shows and fades");
}

// Both flares get the same bird and the same offset, so the last argument alone decides whether
// the offset stays local or is turned into a fixed place.
TEST_F(GameParticleManagerTest, ATrackingFlareFollowsItsParentAndAnUntrackedOneStaysWhereItWasPut) {
    eng::SceneObject& bird = engine.createObject("bird");
    bird.transform().setPosition({4, 5, 0});
    FlareEffect& tracked = particles().CreateFlareEffect(bird, FlareEffectTypes::LayEgg, {0, 1, 0}, {}, true);
    FlareEffect& left = particles().CreateFlareEffect(bird, FlareEffectTypes::LayEgg, {0, 1, 0}, {}, false);
    EXPECT_EQ(tracked.sceneObject().parent(), &bird);
    // The tracked flare keeps the offset as its local position, which is why it needs no update of
    // its own when the bird moves.
    EXPECT_EQ(tracked.sceneObject().transform().localPosition(), (eng::Vector3{0, 1, 0}));
    EXPECT_EQ(left.sceneObject().parent(), &layer("8"));
    // The offset is added to the bird's place once, at creation: {4, 5, 0} plus {0, 1, 0} gives
    // {4, 6, 0}.
    EXPECT_EQ(left.sceneObject().transform().localPosition(), (eng::Vector3{4, 6, 0}));
    EXPECT_EQ(tracked.flareType, FlareEffectTypes::LayEgg);
    // Moving the bird tells the two apart: the tracked flare goes to 10 + 1 = 11 in y, while the
    // other keeps the place worked out before the move.
    bird.transform().setPosition({10, 10, 0});
    EXPECT_EQ(tracked.sceneObject().transform().position(), (eng::Vector3{10, 11, 0}));
    EXPECT_EQ(left.sceneObject().transform().localPosition(), (eng::Vector3{4, 6, 0}));
}

// The same call with a null parent, in the table of world effects above, puts the chips in the
// effects layer. With a parent, the position counts from that parent.
TEST_F(GameParticleManagerTest, ExpansionChipsUnderAParentTakeThePositionAsALocalOne) {
    eng::SceneObject& block = engine.createObject("block");
    block.transform().setPosition({10, 20, 0});
    ExpansionParticle& chips = particles().CreateExpansionParticle({1, 2, 0}, &block);
    EXPECT_EQ(chips.sceneObject().parent(), &block);
    // The block's {10, 20, 0} plus the local {1, 2, 0}. A position taken as a world one would read
    // {1, 2, 0} here.
    EXPECT_EQ(chips.sceneObject().transform().position(), (eng::Vector3{11, 22, 0}));
}

// The short and the long call read their first argument differently, so adding the pulse values to
// an existing call also moves the light unless its position is converted.
TEST_F(GameParticleManagerTest, APulsingLightTakesItsWorldPlaceOrItsLocalPlaceAndItsOwnPulse) {
    eng::SceneObject& pupa = engine.createObject("pupa");
    pupa.transform().setPosition({3, 3, 0});
    PulsingLight& plain = particles().CreatePulsingLight({5, 5, 0}, {2, 2, 1}, pupa);
    EXPECT_EQ(plain.sceneObject().parent(), &pupa);
    // The pupa stands at {3, 3, 0}, yet the light is at {5, 5, 0} in the world: the short call
    // does not add the parent's place.
    EXPECT_EQ(plain.sceneObject().transform().position(), (eng::Vector3{5, 5, 0}));
    EXPECT_EQ(plain.sceneObject().transform().localScale(), (eng::Vector3{2, 2, 1}));
    EXPECT_EQ(plain.fadeDuration, 0.6f) << "the default pulse";
    auto sprite = makeSprite("Glow");
    PulsingLight& tuned =
        particles().CreatePulsingLight({1, 0, 0}, {1, 1, 1}, pupa, 0.3f, 0.9f, 0.1f, Easing::Linear, sprite);
    // Here the position is local: {3, 3, 0} plus {1, 0, 0} gives {4, 3, 0}.
    EXPECT_EQ(tuned.sceneObject().transform().position(), (eng::Vector3{4, 3, 0}));
    EXPECT_EQ(tuned.fadeDuration, 0.3f);
    EXPECT_EQ(tuned.alphaIn, 0.9f);
    EXPECT_EQ(tuned.alphaOut, 0.1f);
    EXPECT_EQ(tuned.spriteRenderer->sprite, sprite);
}

TEST_F(GameParticleManagerTest, GivenActionsAreStoredAndAbsentOnesLeftUnset) {
    int completed = 0;
    // Only the last action is given, and it is the one stored as onCompleteOut. The counter is
    // captured by reference, so the burst has to finish within this test, as it does below.
    BurstEffect& burst = particles().CreateBurstEffect({0, 0, 0}, {}, [&] { ++completed; });
    EXPECT_FALSE(burst.onCompleteIn);
    EXPECT_FALSE(burst.onStartIn);
    EXPECT_FALSE(burst.onStartOut);
    ASSERT_TRUE(burst.onCompleteOut);
    // The scale and the sorting order are chosen unlike the table's 1 and 3, so that values passed
    // through can be told from fixed ones.
    SpeciesLight& light = particles().CreateSpeciesLight({0, 0, 0}, {2, 2, 2}, SpeciesMode::New, 7);
    EXPECT_EQ(light.mode, SpeciesMode::New);
    EXPECT_EQ(light.initalScale, (eng::Vector3{2, 2, 2}));
    EXPECT_EQ(light.sortingOrder, 7);
    // Measuring the lifetime also plays the burst to its end, so the moments of the three unset
    // actions pass and must be skipped without harm.
    ExpectAbout(lifetime(burst.sceneObject()), 2.75, "the burst without three of its actions");
    // Checked after the burst has gone, so both a missing call and a repeated one would show.
    EXPECT_EQ(completed, 1);
}

// The call takes no position. The particle starts at the world's origin and keeps that place when
// it is put under the panel.
TEST_F(GameParticleManagerTest, TheUICurrencyParticleJoinsItsParentWhereItStood) {
    eng::SceneObject& panel = engine.createObject("panel");
    panel.transform().setPosition({100, 50, 0});
    CurrencyParticle& particle = particles().CreateUICurrencyParticle(panel, 7, "HC", 1.0f, std::nullopt);
    EXPECT_EQ(particle.sceneObject().parent(), &panel);
    // Keeping the world place under a panel at {100, 50, 0} means a local position of {-100, -50,
    // 0}. Had the local one been kept, this would read {100, 50, 0}.
    EXPECT_EQ(particle.sceneObject().transform().position(), (eng::Vector3{0, 0, 0}));
}

TEST_F(GameParticleManagerTest, TheCollectionBookSpiralsAtOnceAndBurstsASecondLater) {
    eng::SceneObject& book = engine.createObject("book");
    book.addComponent<eng::UiRect>();
    particles().CollectionBookParticleAction(book, {30, -40, 0});
    // Gives the rect of a live child with that name, or null. Children waiting to be destroyed are
    // passed over, since they can still be in the list.
    const auto made = [&](const char* name) -> eng::UiRect* {
        for (const auto& child : book.children())
            if (child->name() == name && !child->isPendingDestroy())
                return child->getComponent<eng::UiRect>();
        return nullptr;
    };
    ASSERT_NE(made("UISpiralParticle"), nullptr);
    // Only x and y of the given position reach the interface; the anchored position has no z.
    EXPECT_EQ(made("UISpiralParticle")->anchoredPosition(), (eng::Vector2{30, -40}));
    // Checked before any time runs, so that the wait below measures the delay from the call
    // itself.
    EXPECT_EQ(made("UIParticle"), nullptr);
    ExpectAbout(until([&] { return made("UIParticle") != nullptr; }), 1.0, "the burst follows");
    EXPECT_EQ(made("UIParticle")->anchoredPosition(), (eng::Vector2{30, -40}));
}

TEST_F(GameParticleManagerTest, ALightRayDressesItsMapItemAndShimmersInTheDark) {
    // The material has to be in the content under the platform's own address before the ray is
    // made, because the dressing looks it up there.
    engine.content().addAsset(VerrinGamePlatform::Constants::VerrinConstants::addresses().at("lightRayMat"),
                              eng::AssetType::Material, "{}");
    // The sprite is found through the static atlases, so an atlas holding it and the list of atlas
    // names are both set up first.
    staticAtlases.Add("Level", makeAtlas("Level", {GameParticleManager::LightRaySprite}));
    staticAtlases._layerAtlasNames = {"Level"};
    auto& item = engine.createObject("ray")
                     .addComponent<eng::SpriteRenderer>()
                     .sceneObject()
                     .addComponent<VerrinGamePlatform::Managers::MapItem>();
    particles().CreateLightRay(item);
    eng::SpriteRenderer& renderer = *item.spriteRenderer();
    // The sprite arrives some time after the call, so the material and the colour are read only
    // once it is there.
    ASSERT_GE(until([&] { return renderer.sprite != nullptr; }), 0.0);
    EXPECT_EQ(renderer.sprite->name(), GameParticleManager::LightRaySprite);
    EXPECT_NE(renderer.sharedMaterial, "Sprites-Default");
    // The colour is sampled once a second for half a minute, since one reading could not show that
    // the shimmer stays in its range.
    for (int second = 0; second < 30; ++second) {
        EXPECT_EQ(renderer.color.a, 0.0f);
        EXPECT_LT(renderer.color.r, 0.2f);
        // Red and green move together, which keeps the tint from drifting towards either of them.
        EXPECT_EQ(renderer.color.r, renderer.color.g);
        run(1.0);
    }
}

// Both calls leave work on a runner that outlives the manager, so what is still pending there must
// stop by itself once the manager has gone.
TEST_F(GameParticleManagerTest, WhatRunsOnTheSharedRunnerLeavesAManagerThatHasGone) {
    engine.content().addAsset(VerrinGamePlatform::Constants::VerrinConstants::addresses().at("lightRayMat"),
                              eng::AssetType::Material, "{}");
    auto& item = engine.createObject("ray")
                     .addComponent<eng::SpriteRenderer>()
                     .sceneObject()
                     .addComponent<VerrinGamePlatform::Managers::MapItem>();
    eng::SceneObject& book = engine.createObject("book");
    particles().CreateLightRay(item);
    // No atlas is added here, so the ray's alpha of 0 shows that it was dressed, not its sprite.
    ASSERT_GE(until([&] { return item.spriteRenderer()->color.a == 0.0f; }), 0.0) << "dressed";
    particles().CollectionBookParticleAction(book, {0, 0, 0});
    // The teardown comes before any time has run since the book's action, so the burst due a
    // second later is still pending.
    container.teardown();
    // Twelve seconds is well past the one-second delay, and it gives the ray's shimmer time to run
    // on without its manager.
    run(12.0);
    for (const auto& child : book.children()) EXPECT_NE(child->name(), "UIParticle") << "no burst after the manager";
}

}  // namespace particle_manager_test
}  // namespace

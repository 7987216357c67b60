// The fading lights: when each of the four caller actions runs, how the burst's fades follow its duration
// while its rays grow, the area burst's radius, the darkening's opening delay and the species light's
// modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "tests/support/GameEffectsFixture.h"

namespace {
namespace fade_sequence_test {

using namespace Glissom::Effects;

// Checks the effects that fade in, hold and fade out, both by the caller actions they run and by
// the alpha and scale of their sprites. Actions made by note write their name and time into heard,
// measured from started, and expectActions compares that list with the expected order and times.
// The other tests step through one effect with runs that add up, so a changed run shifts the
// checks after it.
class FadeSequenceEffectTest : public test::GameEffectsFixture {
public:
    struct Heard {
        std::string action;
        double at;
    };
    std::vector<Heard> heard;
    double started = 0.0;

    // Public because the case functions call it through a reference to this class, which protected
    // access would not allow from the derived test class. The start time is read when the action
    // runs, not when it is made, so started may be set later.
    GameParticleManager::Action note(const char* action) {
        return [this, action] { heard.push_back({action, engine.time().time - started}); };
    }

protected:
    void expectActions(const std::vector<Heard>& expected, const char* what) {
        // A wrong count ends this helper before the loop, which would otherwise read past the end
        // of heard.
        ASSERT_EQ(heard.size(), expected.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(heard[i].action, expected[i].action) << what;
            ExpectAbout(heard[i].at, expected[i].at, (std::string(what) + ": " + expected[i].action).c_str());
        }
    }
    static float alpha(const eng::Ref<eng::SpriteRenderer>& renderer) { return renderer->color.a; }
    static float scale(const eng::Ref<eng::SpriteRenderer>& renderer) {
        return renderer->sceneObject().transform().localScale().x;
    }
};

TEST_F(FadeSequenceEffectTest, EachEffectRunsTheFourActionsAtTheEdgesOfItsFades) {
    struct Case {
        const char* what;
        std::function<eng::Component&(GameParticleManager&, FadeSequenceEffectTest&)> make;
        std::vector<Heard> expected;
    };
    // The create calls take the completion actions first and the start actions after them, while
    // the expected lists follow the order in time.
    const Case cases[] = {
        {"burst",
         [](auto& m, auto& t) -> eng::Component& {
             return m.CreateBurstEffect({}, t.note("completeIn"), t.note("completeOut"), t.note("startIn"),
                                        t.note("startOut"));
         },
         {{"startIn", 0.0}, {"completeIn", 0.15}, {"startOut", 0.45}, {"completeOut", 0.75}}},
        {"area burst",
         [](auto& m, auto& t) -> eng::Component& {
             return m.CreateAoeBurstEffect({}, 2.0f, t.note("completeIn"), t.note("completeOut"),
                                           t.note("startIn"), t.note("startOut"));
         },
         {{"startIn", 0.0}, {"completeIn", 0.0}, {"startOut", 0.5}, {"completeOut", 1.0}}},
        {"darkening",
         [](auto& m, auto& t) -> eng::Component& {
             return m.CreateBlackOut({}, t.note("completeIn"), t.note("completeOut"), t.note("startIn"),
                                     t.note("startOut"));
         },
         {{"startIn", 1.1}, {"completeIn", 2.1}, {"startOut", 2.6}, {"completeOut", 3.6}}},
        {"species light",
         [](auto& m, auto& t) -> eng::Component& {
             return m.CreateSpeciesLight({}, {1, 1, 1}, SpeciesMode::New, 0, t.note("completeIn"),
                                         t.note("completeOut"), t.note("startIn"), t.note("startOut"));
         },
         {{"startIn", 1.1}, {"completeIn", 2.1}, {"startOut", 2.6}, {"completeOut", 2.9}}},
    };
    for (const Case& c : cases) {
        // The list is shared by all rows, so the previous row's actions must go first.
        heard.clear();
        eng::Component& effect = c.make(particles(), *this);
        // Set after creation and before the first tick, so times count from the effect's birth.
        started = engine.time().time;
        // Runs the effect to its end, so completeOut has been heard before the lists are compared.
        lifetime(effect.sceneObject());
        expectActions(c.expected, c.what);
    }
}

TEST_F(FadeSequenceEffectTest, TheBurstFadesOnItsDurationWhileItsRaysGrowForTheWholeOfIt) {
    BurstEffect& burst = particles().CreateBurstEffect({});
    const eng::Ref<eng::SpriteRenderer> rays = burst.rays;
    engine.tick(dt);
    EXPECT_LT(alpha(rays), 1.0f);
    // The runs add up from the first frame: about 0.16, 0.42, 0.52, 0.76 and 1.56 s, each just
    // past or just short of an edge of the fades or the growth.
    run(0.16);
    EXPECT_EQ(alpha(rays), 1.0f) << "fully shown at 0.15 s";
    run(0.26);
    EXPECT_EQ(alpha(rays), 1.0f) << "held until 0.45 s";
    run(0.1);
    EXPECT_GT(alpha(rays), 0.0f);
    EXPECT_LT(alpha(rays), 1.0f) << "fading";
    run(0.24);
    EXPECT_EQ(alpha(rays), 0.0f) << "gone at 0.75 s";
    // The rays are already invisible at this point, but their growth lasts 1.5 s, twice as long as
    // the fades.
    EXPECT_LT(scale(rays), BurstEffect::EndScale) << "still growing";
    run(0.8);
    EXPECT_FLOAT_EQ(scale(rays), BurstEffect::EndScale) << "grown at 1.5 s";
    EXPECT_TRUE(burst.sparkles->isPlaying());
}

TEST_F(FadeSequenceEffectTest, TheAreaBurstsRaysEndAtTheirScaleTimesTheRadius) {
    struct Case {
        float radius;
        float endScale;
    };
    // The end scale is 1.3 times the radius, so 2 gives 2.6. A radius of 0 must give 0 and not
    // fall back to a default size.
    for (const Case c : {Case{1.0f, 1.3f}, Case{0.0f, 0.0f}, Case{2.0f, 2.6f}}) {
        AoeBurstEffect& burst = particles().CreateAoeBurstEffect({}, c.radius);
        EXPECT_EQ(burst.radiusSize, c.radius);
        const eng::Ref<eng::SpriteRenderer> rays = burst.rays;
        engine.tick(dt);
        EXPECT_GT(alpha(rays), 0.0f) << "an instant fade-in";
        run(0.6);
        EXPECT_NEAR(scale(rays), c.endScale, 1e-5) << c.radius;
    }
}

TEST_F(FadeSequenceEffectTest, TheDarkeningWaitsForTheCameraThenDimsTheSceneAndClears) {
    BlackOut& darkening = particles().CreateBlackOut({});
    const eng::Ref<eng::SpriteRenderer> sprite = darkening.sprite;
    // At 1.0 s the opening delay of 1.1 s is not over yet.
    run(1.0);
    EXPECT_EQ(alpha(sprite), 0.0f) << "the camera still moves";
    // Now at 2.2 s, between the end of the fade-in at 2.1 s and the start of the fade-out at 2.6
    // s, so the full dimming of 0.4 is held.
    run(1.2);
    EXPECT_FLOAT_EQ(alpha(sprite), 0.4f);
    // At 3.5 s the fade-out has 0.1 s left, so a trace may remain.
    run(1.3);
    EXPECT_LT(alpha(sprite), 0.1f);
}

TEST_F(FadeSequenceEffectTest, TheSpeciesLightGrowsFromTheStartAndAnUnknownModeDoesNothing) {
    SpeciesLight& fresh = particles().CreateSpeciesLight({}, {2, 2, 2}, SpeciesMode::New, 9);
    const eng::Ref<eng::SpriteRenderer> glow = fresh.glow, rays = fresh.rays;
    // Stops just before the fade-in starts at 1.1 s, when the growth is complete but nothing is
    // visible.
    run(1.06);
    EXPECT_NEAR(scale(glow), 2.8f, 1e-5) << "grown";
    EXPECT_NEAR(scale(rays), 2.0f, 1e-5);
    EXPECT_EQ(alpha(glow), 0.0f) << "while the light is still unseen";
    EXPECT_EQ(alpha(rays), 0.0f);
    EXPECT_EQ(glow->sortingOrder, 9);
    EXPECT_EQ(rays->sortingOrder, 9);

    SpeciesLight& odd = particles().CreateSpeciesLight({}, {2, 2, 2}, static_cast<SpeciesMode>(5), 9);
    const eng::Ref<eng::SpriteRenderer> oddGlow = odd.glow;
    // A scale the effect would not set by itself, so that any write to it during the 4 s would
    // show.
    oddGlow->sceneObject().transform().setLocalScale({7, 7, 7});
    EXPECT_EQ(lifetime(odd.sceneObject(), 4.0), -1.0) << "it never ends";
    EXPECT_EQ(scale(oddGlow), 7.0f) << "nor changes";
}

}  // namespace fade_sequence_test
}  // namespace

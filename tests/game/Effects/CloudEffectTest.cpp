// The drifting clouds: each crossing's draws (speed, size, height, start, depth, visibility) and the
// re-entry at the left edge.
#include <gtest/gtest.h>

#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "game/Effects/CloudEffect.h"
#include "game/Effects/EffectTemplates.h"
#include "tests/support/EngineTest.h"

namespace {
namespace cloud_effect_test {

using Glissom::Effects::CloudEffect;

// Builds the cloud effect from its template and feeds its random draws by hand, so that positions
// and alphas can be predicted exactly. Each test queues one script per crossing before
// StartCloudEffect, because the start takes its draws at once, and then ticks the engine to see
// the clouds drift or re-enter. The order of the queued draws has to match the order in which the
// effect takes them.
class CloudEffectTest : public test::EngineTest {
protected:
    static constexpr double dt = 0.1;

    CloudEffectTest() {
        eng::SceneObject& root = engine.createObject("CloudEffect");
        Glissom::Effects::EffectTemplates::CloudEffect().build(root);
        clouds = root.getComponent<CloudEffect>();
    }
    // One crossing's draws: speed factor, size, height, start x, depth, the visibility draw and, for a
    // visible crossing, the alpha.
    void script(int speed, int size, int height, int startX, int depth, float visible, float alpha) {
        eng::Rng& random = engine.random();
        for (int value : {speed, size, height, startX, depth}) random.queueInt(value);
        random.queueFloat(visible);
        // An unseen crossing takes no alpha draw. One queued anyway would stay in the queue and be
        // read as the next crossing's visibility.
        if (visible < CloudEffect::VisibleChance) random.queueFloat(alpha);
    }
    eng::SceneObject& cloud(int index) { return *clouds->clouds.at(index); }
    float alphaOf(int index) { return cloud(index).getComponent<eng::SpriteRenderer>()->color.a; }

    CloudEffect* clouds = nullptr;
};

TEST_F(CloudEffectTest, ACrossingTakesItsDrawsAndCrossesAtItsSpeed) {
    script(140, 3, -1, 0, 12, 0.2f, 0.85f);
    script(280, 2, 0, -70, -3, 0.95f, 0.0f);
    // There are three clouds, so a third script is needed even though no position of the third is
    // checked.
    script(200, 2, 0, 20, 0, 0.5f, 1.0f);
    clouds->StartCloudEffect("8");
    EXPECT_EQ(clouds->cloudRenderers.size(), 3u);
    EXPECT_EQ(cloud(0).transform().localPosition(), (eng::Vector3{0, -1, 12}));
    EXPECT_EQ(cloud(0).transform().localScale(), (eng::Vector3{3, 3, 0}));
    EXPECT_FLOAT_EQ(alphaOf(0), 0.85f);
    EXPECT_EQ(alphaOf(1), 0.0f) << "one crossing in ten goes unseen";
    EXPECT_EQ(cloud(1).transform().localPosition(), (eng::Vector3{-70, 0, -3}));
    // Speed 140 crosses the 140 units in 140 s: from 0 it takes 70 s; 280 takes 280 s for the width.
    engine.tickFrames(350, dt);
    EXPECT_NEAR(cloud(0).transform().localPosition().x, 35.0f, 0.2f);
    EXPECT_EQ(cloud(0).transform().localPosition().z, 12.0f) << "the depth stays";
    EXPECT_NEAR(cloud(1).transform().localPosition().x, -52.5f, 0.2f);
}

TEST_F(CloudEffectTest, ACloudStartingPastTheRightEdgeReEntersAtTheLeftAtOnce) {
    // With a single cloud, the second script can only go to that cloud's next crossing.
    clouds->clouds.resize(1);
    script(140, 2, 0, 90, 0, 0.3f, 0.8f);
    // The start x of 0 is drawn but not used, as re-entry places the cloud at EntryX. It must
    // still be queued, or the depth of 4 would be taken in its place.
    script(140, 3, -1, 0, 4, 0.3f, 0.9f);
    clouds->StartCloudEffect("8");
    EXPECT_EQ(cloud(0).transform().localPosition(), (eng::Vector3{CloudEffect::EntryX, -1, 4}));
    EXPECT_FLOAT_EQ(alphaOf(0), 0.9f) << "the second crossing's draws";
    engine.tickFrames(100, dt);
    EXPECT_NEAR(cloud(0).transform().localPosition().x, CloudEffect::EntryX + 10.0f, 0.2f);
}

TEST_F(CloudEffectTest, ACloudUnseenOnOneCrossingMayShowOnTheNext) {
    clouds->clouds.resize(1);
    script(120, 2, 0, 0, 0, 0.95f, 0.0f);
    script(120, 2, 0, 0, 0, 0.1f, 0.8f);
    clouds->StartCloudEffect("8");
    EXPECT_EQ(alphaOf(0), 0.0f);
    // At speed 120 the 70 units from 0 to the right edge take 60 s, so 59 s stops just short and
    // the next 2 s carry the cloud over.
    engine.tickFrames(590, dt);
    EXPECT_EQ(alphaOf(0), 0.0f) << "still on its unseen crossing";
    engine.tickFrames(20, dt);
    EXPECT_FLOAT_EQ(alphaOf(0), 0.8f);
    EXPECT_LT(cloud(0).transform().localPosition().x, -60.0f) << "back at the left";
}

}  // namespace cloud_effect_test
}  // namespace

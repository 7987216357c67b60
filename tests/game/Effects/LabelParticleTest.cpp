// The floating text: nothing before ManualStart, its text only once shown, and durations of its caller's.
#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "tests/support/GameEffectsFixture.h"

namespace {
namespace label_particle_test {

using namespace Glissom::Effects;

// Follows one floating label through its idle wait, its delayed appearance and its end, with the
// durations set before the start.
class LabelParticleTest : public test::GameEffectsFixture {};

TEST_F(LabelParticleTest, ItWaitsForItsStartAndShowsItsTextOnlyWhenItRises) {
    LabelParticle& particle = particles().CreateLabelParticle({0, 0, 0}, "Lucky!", eng::Color{0, 1, 0, 1});
    const eng::Ref<eng::WorldText> label = particle.label;
    EXPECT_EQ(label->color, (eng::Color{0, 1, 0, 1}));
    run(1.0);
    EXPECT_EQ(label->text, "") << "written only by the show step";
    EXPECT_TRUE(label->enabled()) << "the template's look";
    EXPECT_EQ(particle.sceneObject().transform().localPosition(), (eng::Vector3{0, 0, 0}));
    particle.SetDurations(0.4f, 0.5f, 0.3f);
    // Taken after the idle second, so only time since the start counts: 0.4 + 0.5 + 0.3 = 1.2 s.
    const double born = engine.time().time;
    particle.ManualStart();
    // The template leaves the label enabled, so the start has to switch it off for the delay;
    // without this check the wait below could end at once.
    EXPECT_FALSE(label->enabled());
    ExpectAbout(until([&] { return label->enabled(); }), 0.25, "shown after the reward text's delay");
    EXPECT_EQ(label->text, "Lucky!");
    lifetime(particle.sceneObject());
    ExpectAbout(engine.time().time - born, 0.4 + 0.5 + 0.3, "its caller's durations");
}

}  // namespace label_particle_test
}  // namespace

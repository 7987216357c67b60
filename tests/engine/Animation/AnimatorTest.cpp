#include "engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using test::EngineTest;

TEST(AnimatorHashTest, ANameAlwaysHashesTheSameAndNamesDiffer) {
    EXPECT_EQ(eng::Animator::stringToHash("Speed"), eng::Animator::stringToHash(std::string("Speed")));
    EXPECT_NE(eng::Animator::stringToHash("Speed"), eng::Animator::stringToHash("speed"));
    EXPECT_NE(eng::Animator::stringToHash("Idle"), eng::Animator::stringToHash(""));
    // 32-bit FNV-1a, read as a signed number.
    EXPECT_EQ(eng::Animator::stringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(eng::Animator::stringToHash("a"), static_cast<int>(0xe40c292cu));
}

class AnimatorTest : public EngineTest {};

TEST_F(AnimatorTest, ParametersKeepTheirOrderAndTheirNamesHashes) {
    auto& animator = engine.createObject("node").addComponent<eng::Animator>();
    animator.addParameter("Speed");
    animator.addParameter("Grounded", eng::AnimatorControllerParameterType::Bool);
    ASSERT_EQ(animator.parameters.size(), 2u);
    EXPECT_EQ(animator.parameters[0].name, "Speed");
    EXPECT_EQ(animator.parameters[0].type, eng::AnimatorControllerParameterType::Float);
    EXPECT_EQ(animator.parameters[1].nameHash, eng::Animator::stringToHash("Grounded"));
    EXPECT_EQ(animator.parameters[1].type, eng::AnimatorControllerParameterType::Bool);
}

}  // namespace

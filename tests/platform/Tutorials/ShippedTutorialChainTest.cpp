// The tutorial chain the game ships: it reads, every previous step it names exists and none sits on a
// cycle, each id is there once, and it holds the step ids other parts of the game test for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ShippedContent.h"

namespace {

using VerrinGamePlatform::Tutorials::TutorialNode;
using VerrinGamePlatform::Tutorials::TutorialSelector;

TEST(ShippedTutorialChain, ReadsWholeAndHoldsTheStepsTheGameAsksAbout) {
    eng::Engine engine{test::shippedContentOptions()};
    auto& selector = engine.createObject("TutorialSelector").addComponent<TutorialSelector>();
    ASSERT_TRUE(selector.LoadPackagedChain());
    std::set<std::string> ids;
    for (const auto& node : selector.TutorialNodes) {
        EXPECT_TRUE(ids.insert(node.TutorialID).second) << node.TutorialID;
        // Every step class counts as present here: only the chain's own faults leave a step out.
        selector.StepClasses[node.StepClass] = [](eng::SceneObject& object) -> TutorialNode& {
            return object.addComponent<TutorialNode>();
        };
    }
    for (const char* id : {"eh2",
                           "exp3",
                           "atrct4",
                           "collectFly",
                           "clearingSpot",
                           "unlockFrog",
                           "unlockGlowbug",
                           "leavingGlowbug",
                           "cn1",
                           "cn2",
                           "fcat",
                           "pw1",
                           "ph1",
                           "hrvhd1",
                           "plfl1",
                           "flw1",
                           "hrvfl1",
                           "feedFrog",
                           "MINI_EVENT_TUT_CLAIMSEEDS",
                           "MINI_EVENT_TUT_OPENSEEDS",
                           "MINI_EVENT_TUT_PLANTSEEDS",
                           "MINI_EVENT_TUT_FERTILISER",
                           "MINI_EVENT_TUT_HARVESTPLANT",
                           "MINI_EVENT_TUT_CLAIMREWARD",
                           "WISP_TUT_TAP",
                           "WISP_TUT_HC_CAPTURE",
                           "WISP_TUT_ORDERS"})
        EXPECT_TRUE(ids.contains(id)) << id;
    selector.ManualStart();
    EXPECT_TRUE(selector.InactiveIDs().empty());
}

}  // namespace

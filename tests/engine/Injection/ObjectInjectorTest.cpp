/*
 * Checks which components an ObjectInjector injects when given a scene object, and in what order.
 * Each Noting component writes its name and its object's name to one Journal from Init, so the
 * journal's lines are the record of the walk. The fixture binds that journal into the container
 * that the injector uses.
 */
#include "engine/Injection/ObjectInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// Notes "<type>@<object>" when injected.
template <const char* Name>
struct Noting : eng::Component {
    using Inject = eng::Deps<Journal&>;
    void Init(Journal& journal) { journal.lines.push_back(std::string(Name) + "@" + sceneObject().name()); }
};
// A named array with static storage can be a template argument, whereas a string literal cannot.
constexpr char kPetal[] = "Petal";
constexpr char kStem[] = "Stem";
using Petal = Noting<kPetal>;
using Stem = Noting<kStem>;
// Inherits Init and Inject from Petal, so it could be injected; only its exact type keeps it out.
struct BigPetal : Petal {};
struct Plain : eng::Component {};

class ObjectInjectorTest : public test::EngineTest {
protected:
    ObjectInjectorTest() {
        container.bindInstance<Journal>(journal);
        container.build();
    }
    // The order of these members matters: the container refers to the journal and the injector to
    // the container, and members are destroyed in reverse order. All three exist before the
    // constructor body binds anything.
    Journal journal;
    eng::Container container;
    eng::ObjectInjector injector{container};
};

TEST_F(ObjectInjectorTest, InjectsRegisteredComponentsOfTheObjectThenItsChildrenDepthFirst) {
    // Stem is registered first, so "Stem@Flower" precedes "Petal@Flower" although the Petal was
    // added to the object first. A second entry for Petal would have doubled its lines.
    injector.add<Stem>();
    injector.add<Petal>();
    injector.add<Petal>();  // once per type
    eng::SceneObject& flower = engine.createObject("Flower");
    flower.addComponent<Petal>();
    flower.addComponent<Stem>();
    flower.addComponent<Plain>();
    eng::SceneObject& left = flower.createChild("Left");
    left.addComponent<Petal>();
    left.createChild("Tip").addComponent<Stem>();
    flower.createChild("Right").addComponent<Petal>();

    // Tip, a grandchild under Left, comes before Right because each child's subtree is finished
    // before the next child. Plain leaves no line.
    injector.inject(flower);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Stem@Flower", "Petal@Flower", "Petal@Left",
                                                       "Stem@Tip", "Petal@Right"}));
}

TEST_F(ObjectInjectorTest, OnlyTheExactRegisteredTypeIsInjected) {
    injector.add<Petal>();
    eng::SceneObject& flower = engine.createObject("Flower");
    flower.addComponent<BigPetal>();  // its own type is not registered
    flower.addComponent<Stem>();      // not registered
    injector.inject(flower);
    EXPECT_TRUE(journal.lines.empty());
}

}  // namespace

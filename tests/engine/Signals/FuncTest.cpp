/*
 * Binds methods and lambdas into Func objects and calls them, before and after their owner is
 * freed, and checks that a missing target yields the default result instead of a call.
 */
#include "engine/Signals/Func.h"

#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

class Doubler : public eng::Component {
public:
    int calls = 0;
    int Twice(int x) {
        ++calls;
        return 2 * x;
    }
};

struct PlainTwice {
    int Twice(int x) { return 2 * x; }
};

class FuncTest : public test::EngineTest {};

TEST_F(FuncTest, ABoundComponentAnswersWhileItLivesAndIsNeverReachedOnceFreed) {
    auto& object = engine.createObject("o");
    auto& doubler = object.addComponent<Doubler>();
    eng::Func<int(int)> f = eng::bindFunc(&doubler, &Doubler::Twice);
    EXPECT_EQ(f(21), 42);
    eng::Func<int(int)> viaRef = eng::bindFunc(eng::Ref<Doubler>(doubler), &Doubler::Twice);
    EXPECT_EQ(viaRef(1), 2);
    object.destroy();
    // destroy only marks the object; the tick frees it, and the bound functions must then notice
    // on their own.
    engine.tick(0.02);
    EXPECT_TRUE(f.expired());
    EXPECT_EQ(f(21), 0);  // the default result, without a call
    EXPECT_EQ(viaRef(1), 0);
    // Bound through a handle that is already missing.
    EXPECT_EQ(eng::bindFunc(eng::Ref<Doubler>(), &Doubler::Twice)(3), 0);
}

TEST_F(FuncTest, PlainOwnersAndCallablesAreHeldAsGiven) {
    PlainTwice plain;
    EXPECT_EQ(eng::bindFunc(&plain, &PlainTwice::Twice)(4), 8);
    eng::Func<bool(int)> positive = [](int x) { return x > 0; };
    EXPECT_TRUE(positive(1));
    EXPECT_FALSE(positive.expired());
    eng::Func<bool(int)> empty;
    EXPECT_FALSE(static_cast<bool>(empty));
    // An empty Func may be called too and answers false, the default for bool.
    EXPECT_FALSE(empty(1));
}

}  // namespace

/*
 * Checks how a dependency container builds, hands out and tears down its objects. Small service
 * structs write their construction, Init, dispose and destruction to the shared Trace, and the
 * tests compare that list with the exact order they expect. A struct names its needs in an
 * `Inject` type list, and the container passes them to Init in the same order. Later parts cover
 * named values, parent containers, cycles and other failures, interface bindings, installers and
 * teardown. As the Trace is shared, many tests clear it midway to look at one phase only.
 */
#include "engine/Injection/Container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/Injection/Trace.h"
#include "tests/support/LogCapture.h"

namespace {

using injection_test::Trace;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ContainerTest : public ::testing::Test {
protected:
    // The trace outlives a single test, so it is emptied on both sides; events left over from one
    // test would break the exact lists of the next.
    void SetUp() override { Trace::clear(); }
    void TearDown() override { Trace::clear(); }
};

// Turns a thrown InjectionException into its text so that tests can match on it. Other exception
// types pass through and fail the test. If nothing is thrown, the fixed text makes the failed
// match explain itself.
template <class F>
std::string thrownMessage(F&& action) {
    try {
        action();
    } catch (const eng::InjectionException& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

// --- a small service graph -------------------------------------------------------------------------

struct Clock {
    Clock() { Trace::add("+Clock"); }
    ~Clock() { Trace::add("~Clock"); }
    // Spelled in lower case here and as Dispose() in Weather. The teardown tests expect both to be
    // called, so the container has to recognise either spelling.
    void dispose() { Trace::add("dispose Clock"); }
    int now = 42;
};

struct Audio {
    Audio() { Trace::add("+Audio"); }
    ~Audio() { Trace::add("~Audio"); }
};

// Keeps the address of the Clock it is given, so the Clock has to outlive it. Teardown in reverse
// build order provides for that, because a dependency is built before the object that needs it.
struct Weather {
    using Inject = eng::Deps<Clock&>;
    Weather() { Trace::add("+Weather"); }
    ~Weather() { Trace::add("~Weather"); }
    void Init(Clock& clock) {
        Trace::add("init Weather");
        this->clock = &clock;
    }
    void Dispose() { Trace::add("dispose Weather"); }
    Clock* clock = nullptr;
};

// Shows three ways to ask for a dependency: `Weather&` arrives as a reference, plain `Clock` as a
// const reference to the shared object rather than a copy, and `Optional<Audio>` as a pointer that
// is null when Audio is not bound. It has no dispose method, so teardown traces show only its
// destructor.
struct Garden {
    using Inject = eng::Deps<Weather&, Clock, eng::Optional<Audio>>;
    Garden() { Trace::add("+Garden"); }
    ~Garden() { Trace::add("~Garden"); }
    void Init(Weather& w, const Clock& c, Audio* a) {
        Trace::add("init Garden");
        weather = &w;
        clock = &c;
        audio = a;
    }
    Weather* weather = nullptr;
    const Clock* clock = nullptr;
    Audio* audio = nullptr;
};

TEST_F(ContainerTest, LazySinglesAreBuiltOnFirstRequestAndOnlyOnce) {
    eng::Container container;
    container.bind<Clock>();
    container.bind<Weather>();
    container.build();
    // build() makes only the eager bindings, and there are none here, so the trace is still empty.
    EXPECT_TRUE(Trace::events().empty());

    Weather& first = container.resolve<Weather>();
    EXPECT_EQ(&first, &container.resolve<Weather>());
    // Weather was given the same Clock that a direct request returns, so an object built as a
    // dependency is the shared one too.
    EXPECT_EQ(first.clock, &container.resolve<Clock>());
    // Dependencies first, then the object, then its Init.
    EXPECT_THAT(Trace::events(), ElementsAre("+Clock", "+Weather", "init Weather"));
}

TEST_F(ContainerTest, EagerSinglesAreBuiltAtBuildInBindingOrder) {
    eng::Container container;
    container.bind<Audio>().eager();
    // Weather is bound before the Clock it needs. That works because nothing is built until
    // build(), when both bindings are known. Garden is neither eager nor needed by an eager
    // binding, so it is missing from the trace.
    container.bind<Weather>().eager();  // pulls in the lazy Clock
    container.bind<Clock>();
    container.bind<Garden>();
    EXPECT_TRUE(Trace::events().empty());

    container.build();
    EXPECT_THAT(Trace::events(), ElementsAre("+Audio", "+Clock", "+Weather", "init Weather"));
}

TEST_F(ContainerTest, InitReceivesRequiredAndOptionalDependencies) {
    eng::Container without;
    without.bind<Clock>();
    without.bind<Weather>();
    without.bind<Garden>();
    // Requests work without a build() call; the container then makes objects as they are asked
    // for.
    Garden& bare = without.resolve<Garden>();
    EXPECT_EQ(bare.weather, &without.resolve<Weather>());
    EXPECT_EQ(bare.clock, &without.resolve<Clock>());
    EXPECT_EQ(bare.audio, nullptr);  // optional and unbound

    eng::Container with;
    with.bind<Clock>();
    with.bind<Weather>();
    with.bind<Audio>();
    with.bind<Garden>();
    EXPECT_EQ(with.resolve<Garden>().audio, &with.resolve<Audio>());
}

TEST_F(ContainerTest, ClassesWithoutInjectAreBuiltWithoutInit) {
    struct Plain {
        int initCalls = 0;
        void Init() { ++initCalls; }  // not declared through Inject, so not called
    };
    eng::Container container;
    container.bind<Plain>();
    EXPECT_EQ(container.resolve<Plain>().initCalls, 0);
}

// --- named values ----------------------------------------------------------------------------------

struct ServerConnection {
    using Inject =
        eng::Deps<eng::Named<std::string, "serverUrl">, eng::Optional<eng::Named<bool, "staging">>>;
    // The key is part of the request, so the string is the one bound as "serverUrl". The optional
    // flag comes as a pointer, which tells "not bound" (null) apart from "bound to false".
    void Init(const std::string& u, bool* s) {
        url = u;
        staging = s;
    }
    std::string url;
    bool* staging = nullptr;
};

// Asks for a string without a key, which a value bound under a key must not satisfy.
struct WantsAnyString {
    using Inject = eng::Deps<std::string&>;
    void Init(std::string&) {}
};

TEST_F(ContainerTest, NamedValuesReachOnlyTheirKey) {
    eng::Container container;
    container.bindValue<std::string>("serverUrl", "https://example.test/api");
    container.bind<ServerConnection>();
    container.bind<WantsAnyString>();

    ServerConnection& connection = container.resolve<ServerConnection>();
    EXPECT_EQ(connection.url, "https://example.test/api");
    EXPECT_EQ(connection.staging, nullptr);
    EXPECT_EQ(container.resolve<std::string>("serverUrl"), "https://example.test/api");

    // A class asking for a plain string does not receive the keyed one.
    EXPECT_THAT(
        thrownMessage([&] { container.resolve<WantsAnyString>(); }),
        HasSubstr("Unable to resolve std::string while building (anonymous namespace)::WantsAnyString"));
    // tryResolve() answers a miss with null where resolve() throws. Both a request without a key
    // and one with the wrong key are misses, even though a string is bound.
    EXPECT_EQ(container.tryResolve<std::string>(), nullptr);
    EXPECT_EQ(container.tryResolve<std::string>("otherUrl"), nullptr);
}

TEST_F(ContainerTest, OptionalNamedValueIsPassedWhenBound) {
    eng::Container container;
    container.bindValue<std::string>("serverUrl", "u");
    container.bindValue<bool>("staging", true);
    container.bind<ServerConnection>();
    ServerConnection& connection = container.resolve<ServerConnection>();
    ASSERT_NE(connection.staging, nullptr);
    EXPECT_TRUE(*connection.staging);
}

TEST_F(ContainerTest, MissingNamedValueIsReportedWithItsKey) {
    eng::Container container;
    container.bind<ServerConnection>();
    // Type and key both appear in the message, since the type alone would not tell which of
    // several strings is missing.
    EXPECT_THAT(thrownMessage([&] { container.resolve<ServerConnection>(); }),
                HasSubstr("Unable to resolve std::string \"serverUrl\" while building (anonymous "
                          "namespace)::ServerConnection"));
}

// --- parents ---------------------------------------------------------------------------------------

TEST_F(ContainerTest, MissAsksTheParentAndParentSinglesAreBuiltThere) {
    eng::Container project;
    project.bind<Clock>();
    eng::Container scene(project);
    scene.bind<Weather>();
    eng::Container menu(scene);

    // The request climbs one level at a time: menu has no bindings, so scene builds the Weather,
    // and the Clock it needs comes from project. Asking scene or project directly returns the same
    // objects.
    Weather& weather = menu.resolve<Weather>();
    EXPECT_EQ(&weather, &scene.resolve<Weather>());
    EXPECT_EQ(weather.clock, &project.resolve<Clock>());
    // isBound() looks through the parents as well, so menu reports the Clock bound two levels up,
    // while project knows nothing of the Weather bound below it.
    EXPECT_TRUE(menu.isBound<Clock>());
    EXPECT_FALSE(project.isBound<Weather>());
    EXPECT_EQ(project.tryResolve<Weather>(), nullptr);  // a parent never asks its children

    // The parent owns what it built for the child: it survives the scene's teardown.
    scene.teardown();
    EXPECT_EQ(project.resolve<Clock>().now, 42);
}

TEST_F(ContainerTest, ChildBindingShadowsTheParent) {
    eng::Container project;
    project.bindValue<int>("level", 1);
    eng::Container scene(project);
    // The same type and key may be bound again in a child, though a second binding in one
    // container throws. Each container answers with the nearest binding, and the parent keeps its
    // own value.
    scene.bindValue<int>("level", 2);
    EXPECT_EQ(scene.resolve<int>("level"), 2);
    EXPECT_EQ(project.resolve<int>("level"), 1);
}

TEST_F(ContainerTest, ParentTearsDownItsLiveChildrenFirst) {
    // Held by pointer so that the parent can be destroyed while the child on the stack is still
    // alive.
    auto project = std::make_unique<eng::Container>();
    project->bind<Clock>();
    eng::Container scene(*project);
    scene.bind<Weather>();
    scene.resolve<Weather>();
    Trace::clear();

    // The scene's Weather uses the project's Clock, so the child has to be torn down first.
    // Afterwards the child has no parent pointer left to follow, and its requests throw.
    project.reset();
    EXPECT_THAT(Trace::events(), ElementsAre("dispose Weather", "~Weather", "dispose Clock", "~Clock"));
    EXPECT_EQ(scene.parent(), nullptr);
    EXPECT_THROW(scene.resolve<Weather>(), eng::InjectionException);
}

// --- failures --------------------------------------------------------------------------------------

namespace deep {
template <class T>
struct Holder {};
}  // namespace deep

TEST_F(ContainerTest, UnboundTypeThrowsNamingTheDemangledType) {
    eng::Container parent;
    eng::Container container(parent);
    // The type was asked for directly, so the message has no "while building" part. The parent was
    // asked as well and had no binding either.
    EXPECT_EQ(thrownMessage([&] { container.resolve<deep::Holder<int>>(); }),
              "Unable to resolve (anonymous namespace)::deep::Holder<int>");
    container.bind<Weather>();
    // Here the missing type is a dependency, so the message names the Clock and also the Weather
    // that needed it.
    EXPECT_EQ(thrownMessage([&] { container.resolve<Weather>(); }),
              "Unable to resolve (anonymous namespace)::Clock while building (anonymous namespace)::Weather");
    EXPECT_TRUE(Trace::events().empty());  // nothing is made when a dependency is missing
}

// The three structs refer to each other in a ring, so they are declared ahead. A reference to a
// type that is not yet complete is enough for the `Inject` lists and the Init parameters.
struct CycleA;
struct CycleB;
struct CycleC;
struct CycleA {
    using Inject = eng::Deps<CycleB&>;
    void Init(CycleB&) {}
};
struct CycleB {
    using Inject = eng::Deps<CycleC&>;
    void Init(CycleC&) {}
};
struct CycleC {
    using Inject = eng::Deps<eng::Optional<CycleA>>;  // optional still needs A built
    void Init(CycleA*) {}
};

TEST_F(ContainerTest, DependencyCycleThrowsNamingTheChainAndLeavesTheContainerUsable) {
    eng::Container container;
    container.bind<CycleA>();
    container.bind<CycleB>();
    container.bind<CycleC>();
    // Starting from CycleB, the chain runs B to C to A and back to B. The message begins with the
    // type that was asked for and ends where the ring closes.
    std::string message = thrownMessage([&] { container.resolve<CycleB>(); });
    EXPECT_THAT(message, HasSubstr("Dependency cycle: "));
    EXPECT_THAT(message,
                HasSubstr("CycleB -> (anonymous namespace)::CycleC -> (anonymous namespace)::CycleA -> "
                          "(anonymous namespace)::CycleB"));
    // The flags set on the way in are cleared on the way out: the same cycle is reported again.
    EXPECT_EQ(thrownMessage([&] { container.resolve<CycleB>(); }), message);
}

struct LazyPartner;
// One half of a two-way need: this side wants the finished partner in its Init, while LazyPartner
// takes only a LazyRef back. If both sides asked for a plain reference, the two would form a
// cycle.
struct NeedsPartnerNow {
    using Inject = eng::Deps<LazyPartner&>;
    void Init(LazyPartner& p) { partner = &p; }
    LazyPartner* partner = nullptr;
};
struct LazyPartner {
    using Inject = eng::Deps<eng::Lazy<NeedsPartnerNow>, eng::Lazy<Audio>>;
    // Only stores the two references and does not call get() on them, so Init uses neither target
    // while the objects are still being made.
    void Init(eng::LazyRef<NeedsPartnerNow> n, eng::LazyRef<Audio> a) {
        other = std::move(n);
        audio = std::move(a);
    }
    eng::LazyRef<NeedsPartnerNow> other;
    eng::LazyRef<Audio> audio;
};

TEST_F(ContainerTest, ALazyDependencyBreaksATwoWayNeedAndReadsNullWhenUnbound) {
    eng::Container container;
    container.bind<NeedsPartnerNow>();
    container.bind<LazyPartner>();
    // Either end first: neither is a cycle, and each finds the other.
    auto& partner = container.resolve<LazyPartner>();
    // Building the partner first did not fail although each side refers to the other, and the two
    // hold each other's shared object.
    auto& needy = container.resolve<NeedsPartnerNow>();
    EXPECT_EQ(needy.partner, &partner);
    EXPECT_EQ(partner.other.get(), &needy);
    // Audio is not bound, yet building LazyPartner did not throw. A lazy dependency shows a miss
    // only when it is read, as null.
    EXPECT_EQ(partner.audio.get(), nullptr);
    EXPECT_EQ(eng::LazyRef<Audio>(nullptr).get(), nullptr);
}

// The shortest cycle: the object needs itself, so its name stands at both ends of the reported
// chain.
struct SelfNeeding {
    using Inject = eng::Deps<SelfNeeding&>;
    void Init(SelfNeeding&) {}
};

struct ISelfReachable {
    virtual ~ISelfReachable() = default;
};
// Needs an interface that is bound to this same class, so the cycle passes through a second
// binding instead of coming straight back to the first.
struct ThroughInterface : ISelfReachable {
    using Inject = eng::Deps<ISelfReachable&>;
    void Init(ISelfReachable&) {}
};

TEST_F(ContainerTest, CycleThroughOneBindingOrAnotherBindingOfTheSameObject) {
    eng::Container container;
    container.bind<SelfNeeding>();
    container.bindInterfacesAndSelf<ThroughInterface, ISelfReachable>();
    EXPECT_THAT(
        thrownMessage([&] { container.resolve<SelfNeeding>(); }),
        HasSubstr(
            "Dependency cycle: (anonymous namespace)::SelfNeeding -> (anonymous namespace)::SelfNeeding"));
    // The interface stands as a step of its own in the chain, which shows the reader by which
    // binding the request came back to the class.
    EXPECT_THAT(thrownMessage([&] { container.resolve<ThroughInterface>(); }),
                HasSubstr("ThroughInterface -> (anonymous namespace)::ISelfReachable -> "
                          "(anonymous namespace)::ThroughInterface"));
}

TEST_F(ContainerTest, EagerBuildReportsAMissingDependency) {
    eng::Container container;
    container.bind<Weather>().eager();
    // An eager binding brings the missing Clock to light at build(), before anyone asks for the
    // Weather.
    EXPECT_THAT(thrownMessage([&] { container.build(); }),
                HasSubstr("Unable to resolve (anonymous namespace)::Clock"));
}

TEST_F(ContainerTest, BindingMistakesThrow) {
    eng::Container container;
    container.bind<Clock>();
    // A second binding of the same type is refused when it is made; it does not replace the first
    // one.
    EXPECT_THAT(thrownMessage([&] { container.bind<Clock>(); }),
                HasSubstr("Clock is already bound in this container"));
    container.bindValue<int>("k", 1);
    EXPECT_THAT(thrownMessage([&] { container.bindValue<int>("k", 2); }),
                HasSubstr("int \"k\" is already bound"));
    // Type and key together identify a binding, so int "other" does not collide with int "k".
    container.bindValue<int>("other", 3);  // another key of the same type is free
    container.build();
    // build() closes the container to new bindings, and a second build() is refused as well.
    EXPECT_THAT(thrownMessage([&] { container.bind<Audio>(); }), HasSubstr("the container is already built"));
    EXPECT_THAT(thrownMessage([&] { container.build(); }), HasSubstr("already been built"));
}

struct NoDefault {
    explicit NoDefault(int v) : value(v) {}
    int value;
};

TEST_F(ContainerTest, ClassWithoutDefaultConstructorNeedsAFactory) {
    eng::Container container;
    // Binding such a class compiles and is accepted; the error comes as an exception when the
    // object is first needed.
    container.bind<NoDefault>();
    EXPECT_THAT(thrownMessage([&] { container.resolve<NoDefault>(); }),
                HasSubstr("has no default constructor"));

    eng::Container given;
    // The factory returns a unique_ptr, so ownership passes to the container, and the value 7
    // shows that its object is the one handed out.
    given.bind<NoDefault>().fromFactory([](eng::Container&) { return std::make_unique<NoDefault>(7); });
    EXPECT_EQ(given.resolve<NoDefault>().value, 7);
}

struct FailsOnce {
    using Inject = eng::Deps<Clock&>;
    // Static, so the count survives the failed object and the next attempt can succeed. A test
    // sets it before use: with 1, the first Init throws and the second does not.
    static inline int failuresLeft = 0;
    FailsOnce() { Trace::add("+FailsOnce"); }
    ~FailsOnce() { Trace::add("~FailsOnce"); }
    void dispose() { Trace::add("dispose FailsOnce"); }
    void Init(Clock&) {
        if (failuresLeft > 0) {
            --failuresLeft;
            throw std::runtime_error("not ready");
        }
    }
};

TEST_F(ContainerTest, FailedInitDestroysTheHalfMadeObjectAndALaterRequestRetries) {
    eng::Container container;
    container.bind<Clock>();
    container.bind<FailsOnce>();
    FailsOnce::failuresLeft = 1;
    EXPECT_THROW(container.resolve<FailsOnce>(), std::runtime_error);
    // "dispose FailsOnce" is missing on purpose: an object whose Init failed is destroyed but not
    // disposed. The Clock was finished before the failure and stays.
    EXPECT_THAT(Trace::events(), ElementsAre("+Clock", "+FailsOnce", "~FailsOnce"));

    Trace::clear();
    FailsOnce& second = container.resolve<FailsOnce>();
    EXPECT_EQ(&second, &container.resolve<FailsOnce>());
    // The retry makes a new object but reuses the Clock from the first attempt, so "+Clock" does
    // not appear again.
    EXPECT_THAT(Trace::events(), ElementsAre("+FailsOnce"));
}

// --- interfaces, aliases, instances ----------------------------------------------------------------

struct IStorefront {
    virtual ~IStorefront() = default;
    virtual int id() const = 0;
};
struct IListener {
    virtual ~IListener() = default;
    int listenerTag = 5;  // a second base, so the interface pointers differ from the object's
};
// IListener comes first among the bases, so the IStorefront part starts at a different address
// from it. A container that passed on one untyped pointer for both interfaces would reach the
// wrong part of the object.
struct StoreListener : IListener, IStorefront {
    int id() const override { return 7; }
};

TEST_F(ContainerTest, InterfacesAndSelfShareOneObject) {
    eng::Container container;
    container.bindInterfacesAndSelf<StoreListener, IStorefront, IListener>();
    StoreListener& self = container.resolve<StoreListener>();
    // The casts from the class give the right address for each base, and the values 7 and 5 show
    // that calls and fields work through the returned references.
    EXPECT_EQ(&container.resolve<IStorefront>(), static_cast<IStorefront*>(&self));
    EXPECT_EQ(&container.resolve<IListener>(), static_cast<IListener*>(&self));
    EXPECT_EQ(container.resolve<IStorefront>().id(), 7);
    EXPECT_EQ(container.resolve<IListener>().listenerTag, 5);
}

TEST_F(ContainerTest, InterfacesWithoutSelfLeaveTheClassUnbound) {
    eng::Container container;
    container.bindInterfaces<StoreListener, IStorefront, IListener>();
    // The two interface references have different addresses even for one object, so both are cast
    // back to the class before they are compared.
    EXPECT_EQ(dynamic_cast<StoreListener*>(&container.resolve<IListener>()),
              dynamic_cast<StoreListener*>(&container.resolve<IStorefront>()));
    EXPECT_FALSE(container.isBound<StoreListener>());
}

TEST_F(ContainerTest, InterfaceToImplementationAndAliasesOfAliases) {
    struct IAccountGdpr {
        virtual ~IAccountGdpr() = default;
    };
    struct IAccount : IAccountGdpr {};
    struct Account : IAccount {};

    eng::Container container;
    container.bind<Account>();
    container.alias<IAccount, Account>();
    // An alias may point to another alias: IAccountGdpr leads to IAccount, which leads to Account,
    // and only Account makes an object.
    container.alias<IAccountGdpr, IAccount>();
    Account& account = container.resolve<Account>();
    EXPECT_EQ(&container.resolve<IAccount>(), &account);
    EXPECT_EQ(&container.resolve<IAccountGdpr>(), &account);

    // A separate interface binding makes an object of its own.
    eng::Container separate;
    separate.bind<Account>();
    // Unlike alias(), a binding with an implementation type makes a single of its own, so this
    // container ends up with two Account objects.
    separate.bind<IAccount, Account>();
    EXPECT_NE(&separate.resolve<IAccount>(), &separate.resolve<Account>());
}

TEST_F(ContainerTest, ChosenImplementationAnswersForTheBase) {
    struct Calendar {
        virtual ~Calendar() = default;
        virtual std::string kind() const { return "platform"; }
    };
    struct GameCalendar : Calendar {
        std::string kind() const override { return "game"; }
    };
    // Callers ask for Calendar in both rounds; only the binding decides whether the base itself or
    // the derived class is built.
    for (bool useGame : {false, true}) {
        eng::Container container;
        if (useGame) {
            container.bind<Calendar, GameCalendar>();
        } else {
            container.bind<Calendar>();
        }
        EXPECT_EQ(container.resolve<Calendar>().kind(), useGame ? "game" : "platform");
    }
}

TEST_F(ContainerTest, GivenInstancesAreHandedOutAsIsAndOwnedOnesDieWithTheContainer) {
    // Declared outside the block so that it outlives the container, which only borrows it. Its
    // "+Clock" event is then cleared from the trace.
    Clock outside;
    Trace::clear();
    {
        eng::Container container;
        container.bindInstance<Clock>(outside);
        // Passing a unique_ptr hands the object over, while the reference in the line above does
        // not. The Audio exists from this line on, before the Weather, so it is destroyed after
        // it.
        container.bindInstance<Audio>(std::make_unique<Audio>());
        container.bind<Weather>();
        EXPECT_EQ(container.resolve<Weather>().clock, &outside);
    }
    // The outside clock is not disposed or destroyed; the handed-over Audio is, after the Weather.
    EXPECT_THAT(Trace::events(),
                ElementsAre("+Audio", "+Weather", "init Weather", "dispose Weather", "~Weather", "~Audio"));
}

struct Settings {
    int rate = 60;  // no virtual destructor: an owned derived object must be deleted as itself
};
// The traced destructor is the proof here: it is missing from the trace if the object is not
// deleted as a GameSettings.
struct GameSettings : Settings {
    ~GameSettings() { Trace::add("~GameSettings"); }
};

TEST_F(ContainerTest, HandedOverObjectIsDeletedAsItsOwnClass) {
    {
        eng::Container container;
        // The argument is a unique_ptr to the derived class, so the container can still see the
        // real type and delete it as such. Deleting it through Settings, which has no virtual
        // destructor, would be undefined behaviour.
        container.bindInstance<Settings>(std::make_unique<GameSettings>());
        EXPECT_EQ(container.resolve<Settings>().rate, 60);
    }
    EXPECT_THAT(Trace::events(), ElementsAre("~GameSettings"));
}

// --- installers and teardown -----------------------------------------------------------------------

class ServicesInstaller : public eng::Installer {
public:
    // Only records bindings. The Weather is made after the installers have run, so a later
    // installer can still add something it needs.
    void InstallBindings(eng::Container& container) override {
        container.bind<Clock>();
        container.bind<Weather>().eager();
    }
};

// The flag decides whether Audio is bound, which Garden accepts either way because it asks for it
// as optional.
class GardenInstaller : public eng::Installer {
public:
    explicit GardenInstaller(bool withAudio) : withAudio_(withAudio) {}
    void InstallBindings(eng::Container& container) override {
        if (withAudio_) container.bind<Audio>();
        container.bind<Garden>().eager();
    }

private:
    bool withAudio_;
};

TEST_F(ContainerTest, InstallersRunInOrderThenEagerSinglesAreBuilt) {
    ServicesInstaller services;
    eng::Container container;
    // Added by reference, so the installer must live until build() has used it. The next one is
    // handed over as a unique_ptr.
    container.addInstaller(services);
    container.addInstaller(std::make_unique<GardenInstaller>(true));
    // Adding installers does not run them; that happens inside build().
    EXPECT_FALSE(container.isBuilt());
    container.build();
    EXPECT_TRUE(container.isBuilt());
    // The eager Weather comes first and pulls in the Clock. Garden then finds both ready and only
    // Audio is left to make, just before Garden itself.
    EXPECT_THAT(Trace::events(),
                ElementsAre("+Clock", "+Weather", "init Weather", "+Audio", "+Garden", "init Garden"));
    EXPECT_NE(container.resolve<Garden>().audio, nullptr);
}

TEST_F(ContainerTest, TeardownRunsInReverseBuildOrderWithDisposeFirst) {
    {
        eng::Container container;
        container.bind<Garden>();
        container.bind<Weather>();
        container.bind<Clock>();
        container.bind<Audio>();
        // Asking for Audio first makes it the oldest object. Garden then pulls in Clock and
        // Weather, so the build order differs from the binding order, and teardown follows the
        // build order backwards.
        container.resolve<Audio>();
        container.resolve<Garden>();
        Trace::clear();
    }
    // Built: Audio, Clock, Weather, Garden.
    EXPECT_THAT(Trace::events(),
                ElementsAre("~Garden", "dispose Weather", "~Weather", "dispose Clock", "~Clock", "~Audio"));
}

// Throws from dispose() but still records its destructor, which shows whether the object is
// destroyed after the failure.
struct ThrowsOnDispose {
    void dispose() { throw std::runtime_error("already gone"); }
    ~ThrowsOnDispose() { Trace::add("~ThrowsOnDispose"); }
};

TEST_F(ContainerTest, DisposeFailureIsLoggedAndTeardownGoesOn) {
    // Made before the container, so it is still capturing when the container is torn down at the
    // end of the block.
    test::LogCapture log;
    {
        eng::Container container;
        container.bind<Clock>();
        container.bind<ThrowsOnDispose>();
        container.resolve<Clock>();
        container.resolve<ThrowsOnDispose>();
        Trace::clear();
    }
    // The later object fails to dispose, but it is still destroyed, and the Clock after it is
    // disposed and destroyed as usual.
    EXPECT_THAT(Trace::events(), ElementsAre("~ThrowsOnDispose", "dispose Clock", "~Clock"));
    EXPECT_TRUE(log.contains("already gone"));
}

TEST_F(ContainerTest, AfterTeardownNothingIsHandedOutOrBuilt) {
    eng::Container container;
    container.bind<Clock>();
    container.resolve<Clock>();
    container.teardown();
    container.teardown();  // once only
    EXPECT_THAT(Trace::events(), ElementsAre("+Clock", "dispose Clock", "~Clock"));
    // After teardown a request throws instead of quietly building a second Clock that nobody would
    // dispose.
    EXPECT_THAT(thrownMessage([&] { container.resolve<Clock>(); }), HasSubstr("torn down"));
}

TEST_F(ContainerTest, InjectGivesAnOutsideObjectItsDependencies) {
    eng::Container container;
    container.bind<Clock>();
    Weather outside;
    // Calls Init on an object the container did not make, building the Clock on the way if it has
    // to.
    container.inject(outside);
    EXPECT_EQ(outside.clock, &container.resolve<Clock>());
    // Leaves only teardown events to compare. The outside Weather is destroyed when the test body
    // ends, after the check, so "~Weather" cannot appear in the list.
    Trace::clear();
    container.teardown();
    // Injected, not owned: only the clock goes.
    EXPECT_THAT(Trace::events(), ElementsAre("dispose Clock", "~Clock"));
}

}  // namespace

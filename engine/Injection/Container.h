#pragma once
// The dependency-injection container. Installers fill it with bindings; classes receive their
// collaborators from it through the Init(...) their Inject list names (see Deps.h). A container may have
// a parent (project-wide -> game scene -> menu scene): a type it does not bind is asked of the parent.
//
// Lifetimes: the container owns what it builds, destroys it in reverse build order at teardown, and calls
// Dispose() or dispose() first where the class has one. An object counts as built once its Init has run,
// so it is always built after its dependencies and torn down before them. A parent tears down its live
// children before itself.
//
// Main thread only: neither binding, resolving nor teardown may run on another thread.
//
//     class Greeter { public: using Inject = eng::Deps<Clock&, eng::Optional<Audio>>;
//                     void Init(Clock& clock, Audio* audio); };
//     eng::Container root;
//     root.bind<Clock>().eager();
//     root.bind<IGreeter, Greeter>();
//     root.build();
//     root.resolve<IGreeter>().greet();
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Disposal.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/InjectionException.h"
#include "engine/Injection/Installer.h"
#include "engine/Injection/Made.h"
#include "engine/Injection/Named.h"
#include "engine/Injection/Optional.h"
#include "engine/Injection/Pool.h"
#include "engine/Injection/PoolOptions.h"
#include "engine/Injection/TypeName.h"
#include "engine/Injection/detail/Binding.h"
#include "engine/Injection/detail/BindingKey.h"
#include "engine/Injection/detail/DepPack.h"
#include "engine/Injection/detail/DepTraits.h"
#include "engine/Injection/detail/Slot.h"
#include "engine/Objects/Ref.h"

namespace eng {

template <class T>
class BindingBuilder;

namespace detail {

template <class T>
class SingleSlot;

template <class T, class... Args>
Factory<T, Args...> factoryBase(const Factory<T, Args...>*);
template <class F>
using FactoryBase = decltype(factoryBase(static_cast<const F*>(nullptr)));

template <class T, class... Args>
Pool<T, Args...> poolBase(const Pool<T, Args...>*);
template <class P>
using PoolBase = decltype(poolBase(static_cast<const P*>(nullptr)));

// Impl may answer for Contract: the same type, or a class derived from it.
template <class Contract, class Impl>
inline constexpr bool answersFor = std::is_same_v<Contract, Impl> || std::is_base_of_v<Contract, Impl>;

template <class T>
struct IsDeps : std::false_type {};
template <class... Ds>
struct IsDeps<Deps<Ds...>> : std::true_type {};

}  // namespace detail

template <class T>
concept Injectable = requires {
    typename T::Inject;
};

class Container {
public:
    Container();
    explicit Container(Container& parent);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    Container* parent() const { return parent_; }

    // ---- Installation ----

    // Installers run, in the order added, when build() runs.
    void addInstaller(Installer& installer);
    void addInstaller(std::unique_ptr<Installer> installer);
    // Runs the installers, closes the bindings, then builds the eager singles in binding order.
    void build();
    bool isBuilt() const { return phase_ >= Phase::Ready; }

    // ---- Bindings (before or during build) ----

    // One Impl per container, built on first request (or at build when eager), answering for Contract.
    // Each binding that builds makes its own object; share one object with alias or bindInterfaces*.
    template <class Contract, class Impl = Contract>
    BindingBuilder<Impl> bind() {
        static_assert(detail::answersFor<Contract, Impl>,
                      "bind<Contract, Impl>: Impl must derive from Contract");
        checkPlain<Contract>();
        checkPlain<Impl>();
        checkOpen(typeName<Contract>());
        checkFree(typeid(Contract), {}, typeName<Contract>());
        auto& slot = addSingleSlot<Impl>();
        bindToSlot<Contract, Impl>(slot, {});
        return BindingBuilder<Impl>(*this, slot);
    }

    // One Impl answering for itself and for each of Interfaces.
    template <class Impl, class... Interfaces>
    BindingBuilder<Impl> bindInterfacesAndSelf() {
        checkInterfaces<Impl, Impl, Interfaces...>();
        auto& slot = addSingleSlot<Impl>();
        bindToSlot<Impl, Impl>(slot, {});
        (bindToSlot<Interfaces, Impl>(slot, {}), ...);
        return BindingBuilder<Impl>(*this, slot);
    }

    // One Impl answering for each of Interfaces but not for its own class.
    template <class Impl, class... Interfaces>
    BindingBuilder<Impl> bindInterfaces() {
        static_assert(sizeof...(Interfaces) > 0, "bindInterfaces needs at least one interface");
        checkInterfaces<Impl, Interfaces...>();
        auto& slot = addSingleSlot<Impl>();
        (bindToSlot<Interfaces, Impl>(slot, {}), ...);
        return BindingBuilder<Impl>(*this, slot);
    }

    // An object made elsewhere, answering for T. Not owned: never disposed or destroyed here.
    template <class T, class U = T>
    void bindInstance(U& instance) {
        static_assert(detail::answersFor<T, U>, "bindInstance<T>: the instance must be a T");
        bindGiven<T, U>(&instance, {}, false);
    }

    // An object made elsewhere and handed over: disposed and destroyed with the container.
    template <class T, class U = T>
    void bindInstance(std::unique_ptr<U> instance) {
        static_assert(detail::answersFor<T, U>, "bindInstance<T>: the instance must be a T");
        if (!instance) throw InjectionException("Cannot bind a null instance of " + typeName<T>());
        bindGiven<T, U>(instance.release(), {}, true);
    }

    // A value under a key, for Named<T, "key"> or resolve<T>("key"): a server address, a staging flag.
    template <class T>
    void bindValue(std::string_view key, std::type_identity_t<T> value) {
        bindGiven<T, T>(new T(std::move(value)), key, true);
    }

    // Contract answered by whatever Target resolves to: the same object.
    template <class Contract, class Target>
    void alias() {
        static_assert(!std::is_same_v<Contract, Target>, "alias of a type to itself");
        static_assert(std::is_base_of_v<Contract, Target>,
                      "alias<Contract, Target>: Target must be a Contract");
        checkPlain<Contract>();
        checkOpen(typeName<Contract>());
        checkFree(typeid(Contract), {}, typeName<Contract>());
        addBinding(typeid(Contract), {}, typeName<Contract>(), [](Container& owner) -> void* {
            return static_cast<Contract*>(&owner.resolve<Target>());
        });
    }

    // A factory F (an eng::Factory<T, Args...> or a class derived from it), itself a single, whose
    // Create(args...) makes T(args...) and injects it.
    template <class F>
    BindingBuilder<F> bindFactory() {
        return bindFactoryWith<F>(defaultMaker(static_cast<detail::FactoryBase<F>*>(nullptr)));
    }

    // As above, with maker(container, args...) making each product; it returns std::unique_ptr<T>
    // (owned by this container) or Made<T> (for products owned elsewhere, such as template copies).
    template <class F, class Maker>
    BindingBuilder<F> bindFactory(Maker maker) {
        using Signature = typename MakerOf<detail::FactoryBase<F>>::Type;
        return bindFactoryWith<F>(Signature(std::move(maker)));
    }

    // A pool P (an eng::Pool<T, Args...> or a class derived from it), itself a single.
    template <class P>
    BindingBuilder<P> bindPool(typename P::Options options = {}) {
        using Base = detail::PoolBase<P>;
        checkPlain<P>();
        checkOpen(typeName<P>());
        checkFree(typeid(P), {}, typeName<P>());
        auto& slot = addSingleSlot<P>();
        bindToSlot<P, P>(slot, {});
        slot.creator = [options = std::move(options)](Container& owner) -> Made<P> {
            auto pool = std::make_unique<P>();
            owner.setUpPool(static_cast<Base&>(*pool), options);
            return Made<P>(std::move(pool));
        };
        return BindingBuilder<P>(*this, slot);
    }

    // ---- Resolving ----

    // The object bound for T (under key, when given), here or in an ancestor; throws InjectionException
    // naming the type when nothing is bound.
    template <class T>
    T& resolve(std::string_view key = {}) {
        using U = std::remove_cvref_t<T>;
        return *static_cast<U*>(resolveKey(typeid(U), key, typeName<U>(), true));
    }

    // As resolve, but nullptr when nothing is bound. A bound object that fails to build still throws.
    template <class T>
    T* tryResolve(std::string_view key = {}) {
        using U = std::remove_cvref_t<T>;
        return static_cast<U*>(resolveKey(typeid(U), key, typeName<U>(), false));
    }

    template <class T>
    bool isBound(std::string_view key = {}) const {
        return isBoundKey(typeid(std::remove_cvref_t<T>), key);
    }

    // Gives an object made elsewhere its Inject dependencies (calls its Init); nothing for classes
    // without an Inject list. The object stays its maker's.
    template <class T>
    void inject(T& object) {
        TrailEntry entry(*trail_, &typeName<T>());
        auto deps = resolveDeps<T>();
        callInit(object, deps);
    }

    // Disposes and destroys everything built here, newest first; children first. Runs once; the
    // destructor calls it. Resolving afterwards throws.
    void teardown();

private:
    template <class T>
    friend class BindingBuilder;
    template <class T>
    friend class detail::SingleSlot;

    enum class Phase { Open, Installing, Ready, TearingDown, TornDown };

    struct Built {
        const std::string* name;
        detail::Slot* slot;             // cleared at teardown so the object is not handed out again
        std::function<void()> dispose;  // the class's dispose hook, if any
        std::function<void()> disposer;
    };

    // Keeps the resolve trail, for cycle and missing-binding messages.
    class TrailEntry {
    public:
        TrailEntry(std::vector<const std::string*>& trail, const std::string* name) : trail_(trail) {
            trail_.push_back(name);
        }
        ~TrailEntry() { trail_.pop_back(); }
        TrailEntry(const TrailEntry&) = delete;
        TrailEntry& operator=(const TrailEntry&) = delete;

    private:
        std::vector<const std::string*>& trail_;
    };

    template <class Base>
    struct MakerOf;
    template <class T, class... Args>
    struct MakerOf<Factory<T, Args...>> {
        using Type = std::function<Made<T>(Container&, Args...)>;
    };

    // --- non-template core (Container.cpp) ---
    void checkOpen(const std::string& name) const;
    void checkFree(std::type_index type, std::string_view key, const std::string& name) const;
    void checkCanBuild(const std::string& name) const;
    detail::Binding& addBinding(std::type_index type, std::string_view key, std::string name,
                                std::function<void*(Container&)> get);
    detail::Binding* findLocal(std::type_index type, std::string_view key) const;
    bool isBoundKey(std::type_index type, std::string_view key) const;
    void* resolveKey(std::type_index type, std::string_view key, const std::string& name, bool required);
    void* enter(detail::Binding& binding);
    void* provide(detail::Slot& slot);
    void record(Built built);
    [[noreturn]] void throwCycle(std::size_t from, const std::string& last, bool alwaysShowLast) const;
    std::string trailText(std::size_t from) const;
    static std::string shownName(const std::string& name, std::string_view key);

    // --- templates ---
    template <class T>
    static void checkPlain() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>,
                      "bind plain class types, not references or const");
    }

    template <class Impl, class... Contracts>
    void checkInterfaces() {
        static_assert((std::is_base_of_v<Contracts, Impl> && ...), "every interface must be a base of Impl");
        checkPlain<Impl>();
        (checkPlain<Contracts>(), ...);
        checkOpen(typeName<Impl>());
        (checkFree(typeid(Contracts), {}, typeName<Contracts>()), ...);
    }

    template <class Impl>
    detail::SingleSlot<Impl>& addSingleSlot() {
        auto slot = std::make_unique<detail::SingleSlot<Impl>>();
        auto& added = *slot;
        slots_.push_back(std::move(slot));
        return added;
    }

    template <class Contract, class Impl>
    void bindToSlot(detail::Slot& slot, std::string_view key) {
        detail::Slot* target = &slot;
        auto& binding = addBinding(
            typeid(Contract), key, shownName(typeName<Contract>(), key), [target](Container& owner) -> void* {
                return static_cast<Contract*>(static_cast<Impl*>(owner.provide(*target)));
            });
        if (!slot.primary) slot.primary = &binding;
    }

    template <class T, class U>
    void bindGiven(U* instance, std::string_view key, bool owned) {
        std::unique_ptr<U> guard(owned ? instance : nullptr);
        checkPlain<T>();
        const std::string name = shownName(typeName<T>(), key);
        checkOpen(name);
        checkFree(typeid(T), key, name);
        auto slot = std::make_unique<detail::Slot>(typeName<U>());
        slot->object = instance;
        detail::Slot& added = *slot;
        slots_.push_back(std::move(slot));
        bindToSlot<T, U>(added, key);
        if (owned) {
            std::function<void()> dispose;
            if constexpr (Disposable<U>) dispose = [instance] { disposeIfPresent(*instance); };
            record(Built{&typeName<U>(), &added, std::move(dispose), [instance] { delete instance; }});
            guard.release();
        }
    }

    template <class F>
    BindingBuilder<F> bindFactoryWith(typename MakerOf<detail::FactoryBase<F>>::Type maker) {
        checkPlain<F>();
        checkOpen(typeName<F>());
        checkFree(typeid(F), {}, typeName<F>());
        auto& slot = addSingleSlot<F>();
        bindToSlot<F, F>(slot, {});
        slot.creator = [maker = std::move(maker)](Container& owner) -> Made<F> {
            auto factory = std::make_unique<F>();
            owner.attachMaker(static_cast<detail::FactoryBase<F>&>(*factory), maker);
            return Made<F>(std::move(factory));
        };
        return BindingBuilder<F>(*this, slot);
    }

    template <class T, class... Args>
    static auto defaultMaker(Factory<T, Args...>*) {
        static_assert(std::is_constructible_v<T, Args...>,
                      "the product cannot be built from the factory's arguments; give bindFactory a maker");
        return [](Container&, Args... args) -> Made<T> {
            return std::make_unique<T>(std::forward<Args>(args)...);
        };
    }

    template <class T, class... Args>
    void attachMaker(Factory<T, Args...>& factory, std::function<Made<T>(Container&, Args...)> maker) {
        factory.make_ = [this, maker = std::move(maker)](Args... args) -> T& {
            checkCanBuild(typeName<T>());
            TrailEntry entry(*trail_, &typeName<T>());
            auto deps = resolveDeps<T>();
            return finish<T>(maker(*this, std::forward<Args>(args)...), deps, nullptr);
        };
    }

    template <class T, class... Args>
    void setUpPool(Pool<T, Args...>& pool, const PoolOptions<T, Args...>& options) {
        // Built before the pool, so the items' dependencies outlive the items at teardown.
        (void)resolveDeps<T>();
        pool.options_ = options;
        pool.make_ = [this, create = options.create]() -> Made<T> {
            checkCanBuild(typeName<T>());
            TrailEntry entry(*trail_, &typeName<T>());
            auto deps = resolveDeps<T>();
            Made<T> made = createObject<T>(create);
            initOrUndo(made, deps);
            return made;
        };
        pool.add(options.initialSize);
    }

    template <class T>
    void* buildSingle(detail::SingleSlot<T>& slot) {
        auto deps = resolveDeps<T>();
        return &finish<T>(createObject<T>(slot.creator), deps, &slot);
    }

    template <class T>
    Made<T> createObject(const std::function<Made<T>(Container&)>& creator) {
        Made<T> made;
        if (creator) {
            made = creator(*this);
        } else if constexpr (std::is_default_constructible_v<T>) {
            made = Made<T>(std::make_unique<T>());
        } else {
            throw InjectionException(typeName<T>() + " has no default constructor; bind it with a factory");
        }
        if (!made.object) throw InjectionException("The factory of " + typeName<T>() + " made no object");
        return made;
    }

    // Gives the new object its dependencies and records it as built.
    template <class T, class Tuple>
    T& finish(Made<T> made, Tuple& deps, detail::Slot* slot) {
        if (!made.object) throw InjectionException("The factory of " + typeName<T>() + " made no object");
        initOrUndo(made, deps);
        T* object = made.object;
        std::function<void()> dispose;
        if constexpr (Disposable<T> && std::is_base_of_v<Object, T>) {
            // An engine object may be destroyed before the container goes (a menu destroys the blocks its
            // factories made at each rebuild): it is disposed only while its handle still reads.
            const Ref<T> held(object);
            dispose = [held] {
                if (T* still = held.get()) disposeIfPresent(*still);
            };
        } else if constexpr (Disposable<T>) {
            dispose = [object] { disposeIfPresent(*object); };
        }
        record(Built{&typeName<T>(), slot, std::move(dispose), std::move(made.disposer)});
        return *object;
    }

    // A failed Init leaves a half-made object: undo its creation rather than keep it.
    template <class T, class Tuple>
    static void initOrUndo(Made<T>& made, Tuple& deps) {
        try {
            callInit(*made.object, deps);
        } catch (...) {
            if (made.disposer) made.disposer();
            throw;
        }
    }

    template <class T>
    auto resolveDeps() {
        if constexpr (Injectable<T>) {
            static_assert(detail::IsDeps<typename T::Inject>::value, "Inject must be an eng::Deps<...> list");
            return resolveList(static_cast<typename T::Inject*>(nullptr));
        } else {
            return detail::DepPack<>{};
        }
    }

    template <class... Ds>
    auto resolveList(Deps<Ds...>*) {
        // Braced initialisation resolves the list left to right.
        return detail::DepPack<typename detail::Dep<Ds>::Stored...>{{detail::Dep<Ds>::get(*this)}...};
    }

    template <class T, class Tuple>
    static void callInit(T& object, Tuple& deps) {
        if constexpr (Injectable<T>) {
            callInitWith(object, deps, static_cast<typename T::Inject*>(nullptr),
                         std::make_index_sequence<Tuple::size>());
        }
    }

    template <class T, class Tuple, class... Ds, std::size_t... Is>
    static void callInitWith(T& object, Tuple& deps, Deps<Ds...>*, std::index_sequence<Is...>) {
        static_assert(
            requires(T & target, Tuple & values) {
                target.Init(detail::Dep<Ds>::pass(detail::depAt<Is>(values))...);
            },
            "the class's Init(...) does not accept the dependencies its Inject list names");
        object.Init(detail::Dep<Ds>::pass(detail::depAt<Is>(deps))...);
    }

    Container* parent_ = nullptr;
    std::vector<Container*> children_;
    std::vector<std::unique_ptr<Installer>> ownedInstallers_;
    std::vector<Installer*> installers_;
    std::unordered_map<detail::BindingKey, std::unique_ptr<detail::Binding>, detail::BindingKey::Hash>
        bindings_;
    std::vector<std::unique_ptr<detail::Slot>> slots_;  // in binding order
    std::vector<Built> built_;                          // in build order
    std::vector<const std::string*> ownTrail_;
    std::vector<const std::string*>* trail_;  // shared down the chain: a cycle may pass through a parent
    Phase phase_ = Phase::Open;
};

}  // namespace eng

#include "engine/Injection/BindingBuilder.h"
#include "engine/Injection/detail/SingleSlot.h"

#pragma once
// A factory bound in a container: each Create(args...) makes a new T and gives it its Inject
// dependencies from the container that holds the factory. By default T is built as T(args...); a
// binding may give its own maker instead (a plain function, or a scene-layer creator from a template).
//
// Products belong to that container and are torn down with it, newest first; objects made and dropped
// often belong in a Pool instead.
//
// Product classes usually name their factory as a nested type:
//     class SummoningPool { public: class Factory : public eng::Factory<SummoningPool> {}; ... };
//     container.bindFactory<SummoningPool::Factory>();
// A nested factory may override Create to call the base and then set the product up.
#include <functional>
#include <utility>

#include "engine/Injection/InjectionException.h"
#include "engine/Injection/TypeName.h"

namespace eng {

class Container;

template <class T, class... Args>
class Factory {
public:
    using Product = T;

    Factory() = default;
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;
    virtual ~Factory() = default;

    virtual T& Create(Args... args) {
        if (!make_)
            throw InjectionException("The factory of " + typeName<T>() + " was not made by a container");
        return make_(std::forward<Args>(args)...);
    }
    T& operator()(Args... args) { return Create(std::forward<Args>(args)...); }

private:
    friend class Container;
    std::function<T&(Args...)> make_;
};

}  // namespace eng

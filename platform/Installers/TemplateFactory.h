#pragma once
// The "factory from template" binding: each create call makes a new copy of the template (a root object of
// the active scene, filled by the template's builder), takes the product's component from it (on the root
// or below) and has the container inject it. The copy is the product's owner: the container destroys it
// at teardown unless it is gone already. A template left unset, or one whose copy lacks the product,
// fails the create call with eng::InjectionException. With a Concrete type, the copy's component of that
// type (derived from the product) is the product, injected as the concrete type it is.
#include <string>
#include <type_traits>

#include "engine/Injection/Container.h"
#include "engine/Injection/InjectionException.h"
#include "engine/Injection/Made.h"
#include "engine/Injection/TypeName.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::Installers {

template <class F, class Concrete = typename F::Product>
void BindTemplateFactory(eng::Container& container, const ObjectTemplate& objectTemplate, const char* field) {
    using Product = typename F::Product;
    static_assert(std::is_base_of_v<Product, Concrete>, "the concrete type is a product");
    container.bindFactory<F>([objectTemplate, field](eng::Container& c) {
        if (!objectTemplate)
            throw eng::InjectionException(std::string("The object template '") + field + "' of " +
                                          eng::typeName<Product>() + " is not set");
        eng::SceneObject& copy = eng::engine().createObject(objectTemplate.name);
        objectTemplate.build(copy);
        Concrete* product = copy.getComponentInChildren<Concrete>(true);
        const eng::Ref<eng::SceneObject> made(copy);
        if (product == nullptr) {
            copy.destroy();
            throw eng::InjectionException(std::string("The object template '") + field + "' has no " +
                                          eng::typeName<Concrete>());
        }
        if constexpr (!std::is_same_v<Concrete, Product> && eng::Injectable<Concrete>) c.inject(*product);
        return eng::Made<Product>(static_cast<Product*>(product), [made] {
            if (eng::SceneObject* still = made.get()) still->destroy();
        });
    });
}

}  // namespace VerrinGamePlatform::Installers

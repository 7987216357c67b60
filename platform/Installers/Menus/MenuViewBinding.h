#pragma once
// Binds the view component on a menu scene's object into the menu scene's container, eagerly, so the
// container injects it as the scene is built; the container does not own it. A missing object or view
// fails the build, which the scene's context logs.
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Injection/InjectionException.h"
#include "engine/Injection/Installer.h"
#include "engine/Injection/Made.h"
#include "engine/Injection/TypeName.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Installers {

template <class View>
void BindMenuView(eng::Container& container, eng::Ref<eng::SceneObject> holder) {
    container.bind<View>()
        .fromFactory([holder](eng::Container&) {
            eng::SceneObject* object = holder.get();
            View* view = object != nullptr ? object->getComponent<View>() : nullptr;
            if (view == nullptr)
                throw eng::InjectionException("The menu scene has no " + eng::typeName<View>());
            return eng::Made<View>(view, {});
        })
        .eager();
}

// The installer of a dialog or menu scene whose only binding is its view.
template <class View>
class MenuViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;
    void InstallBindings(eng::Container& container) override { BindMenuView<View>(container, view); }
};

}  // namespace VerrinGamePlatform::Installers

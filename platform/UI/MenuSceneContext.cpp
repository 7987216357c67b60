/*
 * Gives a menu scene a container of its own, built as a child of a parent pointer that sits in the
 * engine's state. SetParentContainer has to run before Install, which reads that pointer while
 * building. The context owns both the child container and the installer that fills it.
 */
#include "platform/UI/MenuSceneContext.h"

#include <exception>
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

namespace {
struct MenuSceneParentSlot {
    eng::Container* container = nullptr;
};
MenuSceneParentSlot& ParentSlot() {
    return eng::engine().state().get<MenuSceneParentSlot>();
}
}  // namespace

MenuSceneContext::MenuSceneContext() = default;
MenuSceneContext::~MenuSceneContext() = default;

void MenuSceneContext::SetParentContainer(eng::Container* container) {
    ParentSlot().container = container;
}

void MenuSceneContext::ClearParentContainer(const eng::Container* container) {
    MenuSceneParentSlot& slot = ParentSlot();
    if (slot.container == container) slot.container = nullptr;
}

eng::Container* MenuSceneContext::ParentContainer() {
    return ParentSlot().container;
}

bool MenuSceneContext::Install(std::unique_ptr<eng::Installer> installer) {
    eng::Container* parent = ParentContainer();
    if (parent == nullptr || !installer) {
        eng::logWarning("[MenuSceneContext] No game scene container for the menu scene '" +
                        sceneObject().name() + "'; its views are not injected");
        return false;
    }
    // The old container goes before its installer is replaced, because addInstaller was given that
    // installer by reference; the other order would leave the container referring to a destroyed
    // object.
    _container.reset();
    _installer = std::move(installer);
    _container = std::make_unique<eng::Container>(*parent);
    _container->addInstaller(*_installer);
    try {
        _container->build();
    } catch (const std::exception& error) {
        eng::logError("[MenuSceneContext] The menu scene '" + sceneObject().name() +
                      "' could not be injected: " + error.what());
        return false;
    }
    return true;
}

void MenuSceneContext::onDestroy() {
    // Same order as in Install: the container first, then the installer it was built from.
    _container.reset();
    _installer.reset();
}

}  // namespace VerrinGamePlatform::UI

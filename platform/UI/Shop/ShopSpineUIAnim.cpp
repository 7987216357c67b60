/*
 * Turns a template into a live display: it checks the template, builds a copy, finds the display
 * in it and gives it its id.
 */
#include "platform/UI/Shop/ShopSpineUIAnim.h"

#include "engine/Injection/InjectionException.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

ShopSpineUIAnim& ShopSpineUIAnim::Factory::Create(const Installers::ObjectTemplate& prefab,
                                                  std::string shopAnimID) const {
    // Tested before anything is created, so this failure leaves no object behind.
    if (!prefab)
        throw eng::InjectionException("The shop animation template of " + shopAnimID + " is not set");
    eng::SceneObject& copy = eng::engine().createObject(prefab.name);
    prefab.build(copy);
    ShopSpineUIAnim* display = copy.getComponentInChildren<ShopSpineUIAnim>(true);
    if (display == nullptr) {
        // The copy is already in the scene, so it is destroyed before the throw; otherwise an
        // object nobody owns would remain.
        copy.destroy();
        throw eng::InjectionException("The shop animation template " + prefab.name + " has no display");
    }
    display->Init(std::move(shopAnimID));
    return *display;
}

}  // namespace VerrinGamePlatform::UI

/*
 * Binds the item buttons' factory first and the menu's view second, both into the container passed
 * in. The template and the scene object are read from the installer's fields during the call, so
 * the scene must set them before InstallBindings runs.
 */
#include "platform/Installers/Menus/MenuDecorationViewInstaller.h"

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Decoration/DecorationItemButton.h"
#include "platform/UI/Decoration/MenuDecorationView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

void MenuDecorationViewInstaller::InstallBindings(eng::Container& container) {
    BindTemplateFactory<UI::DecorationItemButton::Factory>(container, decorationItemButton,
                                                           "decorationItemButton");
    // The test keeps an unset object from reaching BindMenuView.
    if (view) BindMenuView<UI::MenuDecorationView>(container, view);
}

}  // namespace VerrinGamePlatform::Installers

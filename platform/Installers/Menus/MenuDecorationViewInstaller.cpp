#include "platform/Installers/Menus/MenuDecorationViewInstaller.h"

#include "platform/Installers/TemplateFactory.h"
#include "platform/UI/DecorationItemButton.h"

namespace VerrinGamePlatform::Installers {

void MenuDecorationViewInstaller::InstallBindings(eng::Container& container) {
    BindTemplateFactory<UI::DecorationItemButton::Factory>(container, decorationItemButton,
                                                           "decorationItemButton");
}

}  // namespace VerrinGamePlatform::Installers

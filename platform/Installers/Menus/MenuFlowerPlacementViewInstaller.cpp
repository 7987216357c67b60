#include "platform/Installers/Menus/MenuFlowerPlacementViewInstaller.h"

#include "platform/Installers/TemplateFactory.h"
#include "platform/UI/MenuFlowerPlacementSetContainer.h"

namespace VerrinGamePlatform::Installers {

void MenuFlowerPlacementViewInstaller::InstallBindings(eng::Container& container) {
    BindTemplateFactory<UI::MenuFlowerPlacementSetContainer::Factory>(
        container, menuFlowerPlacementSetContainerObject, "menuFlowerPlacementSetContainerObject");
}

}  // namespace VerrinGamePlatform::Installers

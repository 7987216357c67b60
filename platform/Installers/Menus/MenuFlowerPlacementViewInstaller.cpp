/*
 * Registers the factory of the set rows and then, if its scene object is set, the menu's view in
 * the one container it is given. The installer's two public fields are its only other input and
 * are read during InstallBindings, so a value assigned after that call has no effect on these
 * bindings.
 */
#include "platform/Installers/Menus/MenuFlowerPlacementViewInstaller.h"

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementSetContainer.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

void MenuFlowerPlacementViewInstaller::InstallBindings(eng::Container& container) {
    BindTemplateFactory<UI::MenuFlowerPlacementSetContainer::Factory>(
        container, menuFlowerPlacementSetContainerObject, "menuFlowerPlacementSetContainerObject");
    // The view is optional here: with no object set, the row factory above is still bound.
    if (view) BindMenuView<UI::MenuFlowerPlacementView>(container, view);
}

}  // namespace VerrinGamePlatform::Installers

#pragma once
// The bonded-name editor's installer: binds the scene's view into the menu scene's container (a child of
// the game scene's), which injects it as the scene is built.
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/EntityManager.h"
#include "platform/UI/EditBondedName/EditBondedNameView.h"

namespace VerrinGamePlatform::Installers {

class MenuEditBondedNameViewInstaller : public MenuViewInstaller<UI::EditBondedNameView> {};

}  // namespace VerrinGamePlatform::Installers

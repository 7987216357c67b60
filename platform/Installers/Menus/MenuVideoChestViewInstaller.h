#pragma once
// The video chest menu scene's installer: binds the menu's view (on the scene object the scene sets) into
// the menu scene's container, a child of the game scene's, which injects it as the scene is built.
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/UI/MenuVideoChest/MenuVideoChestTemplateView.h"

namespace VerrinGamePlatform::Installers {

class MenuVideoChestViewInstaller : public MenuViewInstaller<UI::MenuVideoChestTemplateView> {};

}  // namespace VerrinGamePlatform::Installers

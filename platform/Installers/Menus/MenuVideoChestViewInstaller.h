#pragma once
// The video chest menu scene's installer: binds the menu's view (on the scene object the scene sets) into
// the menu scene's container, a child of the game scene's, which injects it as the scene is built. The
// view's services are complete here, where its binding is made; only the view's own source includes it.
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/MenuVideoChest/MenuVideoChestTemplateView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

class MenuVideoChestViewInstaller : public MenuViewInstaller<UI::MenuVideoChestTemplateView> {};

}  // namespace VerrinGamePlatform::Installers

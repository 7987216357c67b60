#pragma once
// The bonus chest menu scene's installer: binds the chest's view (on the scene object the scene sets)
// into the menu scene's container, which injects it as the scene is built.
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuEventBonusChestView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

class MenuEventBonusChestViewInstaller : public MenuViewInstaller<UI::MenuEventBonusChestView> {};

}  // namespace VerrinGamePlatform::Installers

#pragma once
// The debug menu's installer: binds the scene's MenuDebugTemplateView into the menu scene's container (a
// child of the game scene's), which injects it as the scene is built. It names every service the view
// takes, so only the view's scene builder includes it.
#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/AppRatingManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/EnvironmentThemingManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/MailManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/Notifications/NotificationManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/UI/MenuDebugTemplateView.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "services/Achievements/PlatformAchievementManager.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

class MenuDebugViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;
    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuDebugTemplateView>(container, view);
    }
};

}  // namespace VerrinGamePlatform::Installers

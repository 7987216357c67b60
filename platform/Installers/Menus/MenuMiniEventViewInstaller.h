#pragma once
// The mini-event menu scene's installer: binds the menu's view (on the scene object the scene sets) into
// the menu scene's container, a child of the game scene's, which injects it as the scene is built, and
// the how-to-play panel, the garden, seed and reward pages, the milestone block and the special reward
// block and panel on their objects likewise. The view hands its own pages the audio, the reward page its
// path's nodes their services.
#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventGardenPage.h"
#include "platform/UI/MiniEventGiftMilestoneBlock.h"
#include "platform/UI/MiniEventHowToPlayPanel.h"
#include "platform/UI/MiniEventRewardPage.h"
#include "platform/UI/MiniEventSeedPage.h"
#include "platform/UI/MiniEventSpecialRewardBlock.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"

namespace VerrinGamePlatform::Installers {

class MenuMiniEventViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> howToPlayPanel;
    eng::Ref<eng::SceneObject> seedPage;
    eng::Ref<eng::SceneObject> gardenPage;
    eng::Ref<eng::SceneObject> rewardPage;
    eng::Ref<eng::SceneObject> giftMilestoneBlock;
    eng::Ref<eng::SceneObject> specialRewardBlock, specialRewardPanel;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuMiniEventView>(container, view);
        BindMenuView<UI::MiniEventHowToPlayPanel>(container, howToPlayPanel);
        if (seedPage.get() != nullptr) BindMenuView<UI::MiniEventSeedPage>(container, seedPage);
        if (gardenPage) BindMenuView<UI::MiniEventGardenPage>(container, gardenPage);
        if (rewardPage) BindMenuView<UI::MiniEventRewardPage>(container, rewardPage);
        if (giftMilestoneBlock) BindMenuView<UI::MiniEventGiftMilestoneBlock>(container, giftMilestoneBlock);
        if (specialRewardBlock) BindMenuView<UI::MiniEventSpecialRewardBlock>(container, specialRewardBlock);
        if (specialRewardPanel) BindMenuView<UI::MiniEventSpecialRewardPanel>(container, specialRewardPanel);
    }
};

}  // namespace VerrinGamePlatform::Installers

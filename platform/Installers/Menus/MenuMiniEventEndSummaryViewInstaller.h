#pragma once
// The end-of-event summary scene's installer: binds the summary's view and its detail panel (on the
// scene objects the scene sets) into the menu scene's container, which injects them as the scene is
// built; the view hands its statistics their sprite loader itself.
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Installer.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/MenuMiniEventEndSummaryView.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"

namespace VerrinGamePlatform::Installers {

class MenuMiniEventEndSummaryViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> specialRewardPanel;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuMiniEventEndSummaryView>(container, view);
        if (specialRewardPanel) BindMenuView<UI::MiniEventSpecialRewardPanel>(container, specialRewardPanel);
    }
};

}  // namespace VerrinGamePlatform::Installers

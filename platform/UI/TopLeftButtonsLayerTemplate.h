#pragma once
// The top-left button layer of the heads-up display, as far as the interface root uses it until the
// heads-up display is built: the icons it hides while the web shelf shows.
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/UI/StaticInterfaceContainer.h"

namespace VerrinGamePlatform::UI {

class TopLeftButtonsLayerTemplate : public StaticInterfaceContainer {
public:
    eng::Ref<eng::SceneObject> miniEventContainer, shopOfferContainer, visitorContainer, creatureContainer,
        settingsButton, shelfButton;

    // Hides (true) or restores (false) the hideable icons, each that is there.
    void DisableHideableIcons(bool disable) {
        for (const eng::Ref<eng::SceneObject>* icon :
             {&miniEventContainer, &shopOfferContainer, &visitorContainer, &creatureContainer, &settingsButton,
              &shelfButton})
            if (eng::SceneObject* shown = icon->get()) shown->setActive(!disable);
    }
};

}  // namespace VerrinGamePlatform::UI

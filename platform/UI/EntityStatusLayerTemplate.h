#pragma once
// The template of one entity status panel, as far as the interface root uses it until the panels are
// built: the entity whose panel it is, told to the game through the message bus when it changes, the
// panel's buttons, and the button container shown exactly when one of its buttons is active.
#include <functional>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/StaticInterfaceContainer.h"

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::UI {

class InterfaceButton;

class EntityStatusLayerTemplate : public StaticInterfaceContainer {
public:
    std::vector<eng::Ref<InterfaceButton>> interfaceButtons;
    eng::Ref<eng::SceneObject> buttonContainer;
    // The labels whose own colours the interface root's discount style restores.
    eng::Ref<eng::RichLabel> currencyLabel, missionTimeLabel;
    // Run when the panel's object is disabled.
    std::function<void()> OnBecomeDisabled;

    Entities::GameEntity* owner() const { return _owner.get(); }
    // On a change of owner: the old owner loses the spotlight (OnStatusPanelSpotlight(false)) and
    // OnStatusPanelDisabled goes out with its id, then the new one gains it (true) and OnStatusPanelEnabled
    // goes out with its id (each for an owner that is there); nothing for the same owner.
    void SetOwner(Entities::GameEntity* newOwner);
    void UpdateButtonContainer();

protected:
    void onDisable() override;

private:
    eng::Ref<Entities::GameEntity> _owner;
};

}  // namespace VerrinGamePlatform::UI

#include "platform/UI/EntityStatusLayerTemplate.h"

#include <string>

#include "engine/Scene/SceneObject.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/InterfaceButton.h"

namespace VerrinGamePlatform::UI {

using Managers::MessageIDs;
using Managers::MessagePost;

namespace {
std::string IdOf(const Entities::GameEntity& entity) { return entity.data.GUID.value_or(std::string()); }
}  // namespace

void EntityStatusLayerTemplate::SetOwner(Entities::GameEntity* newOwner) {
    Entities::GameEntity* old = _owner.get();
    if (old == newOwner) return;
    if (old != nullptr) {
        old->OnStatusPanelSpotlight(false);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnStatusPanelDisabled, IdOf(*old));
    }
    _owner = newOwner;
    if (newOwner != nullptr) {
        newOwner->OnStatusPanelSpotlight(true);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnStatusPanelEnabled, IdOf(*newOwner));
    }
}

void EntityStatusLayerTemplate::UpdateButtonContainer() {
    eng::SceneObject* container = buttonContainer.get();
    if (container == nullptr) return;
    bool any = false;
    for (const eng::Ref<InterfaceButton>& button : interfaceButtons)
        if (const InterfaceButton* shown = button.get(); shown != nullptr && shown->sceneObject().activeSelf()) any = true;
    container->setActive(any);
}

void EntityStatusLayerTemplate::onDisable() {
    stopAllRoutines();
    if (const std::function<void()> action = OnBecomeDisabled) action();
    const eng::SceneObject* panel = sceneObject().parent();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityStatusClosed,
                                                   panel != nullptr ? panel->name() : sceneObject().name());
}

}  // namespace VerrinGamePlatform::UI

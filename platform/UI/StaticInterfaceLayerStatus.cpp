// The machinery every status panel shares: who owns the panel on screen, the slide-out before a panel
// is refilled for another entity, the button row, the progress bar and the closers.
#include <string>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Entities/GameEntity.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

constexpr std::size_t PANEL_BUTTONS = 6;

EntityStatusLayerTemplate* StatusTemplateOf(eng::SceneObject& layer) {
    return layer.getComponentInChildren<EntityStatusLayerTemplate>(true);
}

}  // namespace

void StaticInterfaceLayer::SetPanelOwner(GameEntity* newOwner) { _currentListeningGameEntity = newOwner; }

bool StaticInterfaceLayer::CheckToDelayStatusPanelUpdates(eng::SceneObject& layer, GameEntity& owner) {
    if (_currentLayer.get() != &layer) return true;
    const EntityStatusLayerTemplate* panel = StatusTemplateOf(layer);
    if (panel != nullptr && panel->owner() == &owner) return true;
    SetQueuedLayer(&layer, std::nullopt, &owner);
    // Refused outright (a cancel countdown runs, a menu is loading): no slide-out is coming, and a fill
    // after some later one would bring the panel back for this owner unasked.
    if (!_animating && _queuedLayer.get() != &layer) return false;
    _awaitStatusPanelOut = true;
    return true;
}

eng::Task<bool> StaticInterfaceLayer::AwaitStatusPanelOut(eng::SceneObject& layer, GameEntity& owner) {
    if (!CheckToDelayStatusPanelUpdates(layer, owner)) co_return false;
    // Never refilled while the old owner's contents are still on screen.
    while (_awaitStatusPanelOut) co_await eng::nextFrame();
    co_return true;
}

EntityStatusLayerTemplate* StaticInterfaceLayer::AttachButtonsToStatusPanelAndQueue(
    eng::SceneObject& layer, GameEntity& owner, Action button0, Action button1, Action button2, Action button3,
    std::optional<eng::Vector3> panPosition, Action button4, Action button5) {
    EntityStatusLayerTemplate* panel = StatusTemplateOf(layer);
    if (panel == nullptr) return nullptr;
    Action actions[PANEL_BUTTONS] = {std::move(button0), std::move(button1), std::move(button2),
                                     std::move(button3), std::move(button4), std::move(button5)};
    const eng::Ref<StaticInterfaceLayer> self(this);
    for (std::size_t i = 0; i < PANEL_BUTTONS && i < panel->interfaceButtons.size(); ++i) {
        InterfaceButton* interfaceButton = panel->interfaceButtons[i].get();
        if (interfaceButton == nullptr) continue;
        interfaceButton->sceneObject().setActive(static_cast<bool>(actions[i]));
        // A hidden button keeps its old listeners: it cannot be pressed.
        if (!actions[i]) continue;
        if (eng::Button* button = interfaceButton->Button()) {
            button->onClick.clear();
            button->onClick.add(eng::Delegate<>([self, action = std::move(actions[i])] {
                action();
                if (StaticInterfaceLayer* root = self.get()) root->PlayGenericButtonAudio();
            }));
        }
    }
    SetQueuedLayer(&layer, panPosition, &owner);
    return panel;
}

void StaticInterfaceLayer::SetUpProgressbar(EntityStatusLayerTemplate& panel, std::int32_t currNectar,
                                            std::int32_t targetNectar, bool showPollen) {
    std::string text = std::to_string(currNectar) + "/" + std::to_string(targetNectar);
    if (showPollen && _localisationProvider != nullptr) text += " " + _localisationProvider->GetString("STORAGE_POLLEN");
    if (eng::RichLabel* label = panel.progressLabel.get()) label->text = text;
    if (eng::Slider* slider = panel.progressbar.get()) {
        slider->setMinValue(0.0f);
        slider->setMaxValue(static_cast<float>(targetNectar));
        slider->setValue(static_cast<float>(currNectar));
    }
}

void StaticInterfaceLayer::CloseEntityStatusIfActive(eng::SceneObject* entityStatus) {
    if (entityStatus != nullptr && _currentLayer.get() == entityStatus) OpenBottomButtons();
}

void StaticInterfaceLayer::ForceCloseEntityStatusIfActive(eng::SceneObject* entityStatus) {
    if (entityStatus == nullptr) return;
    if (_currentLayer.get() != entityStatus && _queuedLayer.get() != entityStatus) return;
    if (!_animating && _queuedLayer.get() == entityStatus &&
        _currentLayer.get() == _bottomButtonsLayer.get()) {
        // Queueing the bar already on screen would change nothing and the panel would still come in:
        // the close wins, so the waiting panel is dropped and its entity no longer shown as its owner.
        _queuedLayer = nullptr;
        _currentListeningGameEntity = nullptr;
        if (EntityStatusLayerTemplate* panel = StatusTemplateOf(*entityStatus)) panel->SetOwner(nullptr);
        return;
    }
    SetQueuedLayer(_bottomButtonsLayer.get());
}

void StaticInterfaceLayer::ClosePollenFlowerStatus() { CloseEntityStatusIfActive(_entityStatusPollenFlower.get()); }
void StaticInterfaceLayer::CloseEggStatus() { CloseEntityStatusIfActive(_entityStatusEgg.get()); }
void StaticInterfaceLayer::CloseCaterpillarPupaStatus() {
    CloseEntityStatusIfActive(_entityStatusCaterpillarPupa.get());
}
void StaticInterfaceLayer::CloseMothStatus() { CloseEntityStatusIfActive(_entityStatusMoth.get()); }
void StaticInterfaceLayer::CloseBumbleBeeStatus() { CloseEntityStatusIfActive(_entityStatusBumbleBee.get()); }
void StaticInterfaceLayer::CloseCarpenterBeeStatus() { CloseEntityStatusIfActive(_entityStatusCarpenterBee.get()); }
void StaticInterfaceLayer::CloseChaseFairyStatus() { CloseEntityStatusIfActive(_entityStatusChaseFairy.get()); }
void StaticInterfaceLayer::ForceCloseHCStatus() { ForceCloseEntityStatusIfActive(_entityStatusHC.get()); }
void StaticInterfaceLayer::ForceCloseMiniEventStatus() {
    for (const eng::Ref<eng::SceneObject>* layer : {&_entityStatusMiniEventGarden, &_entityStatusMiniEventWisp,
                                                    &_entityStatusWispBaby})
        ForceCloseEntityStatusIfActive(layer->get());
}

}  // namespace VerrinGamePlatform::UI

// The scripted player's part at a mini event's end: the offer of the next reward is told and declined
// through its button, as a player who keeps their gems would; the summary that follows (or comes at
// once without an offer) is told, its medal and milestones, and closed as a press beside it closes it.
#include <string>

#include "Groundwell/UI/UIViewBase.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/UI/MenuMiniEventEndOfferView.h"
#include "platform/UI/MenuMiniEventEndSummaryView.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {
// The view on the menu of that name while the menu shows.
template <class View>
View* MiniEventEndShowing(const VerrinGamePlatform::UI::MenuSceneController* menus, const std::string& name) {
    Quorrel::Groundwell::UI::UIViewBase* menu = nullptr;
    if (menus == nullptr || !menus->IsMenuShowing(name, &menu) || menu == nullptr) return nullptr;
    const eng::SceneObject& object = menu->sceneObject();
    return object.activeInHierarchy() ? object.getComponentInChildren<View>() : nullptr;
}
}  // namespace

void ScriptedPlayer::WatchMiniEventEnd() {
    using VerrinGamePlatform::UI::MenuMiniEventEndOfferView;
    using VerrinGamePlatform::UI::MenuMiniEventEndSummaryView;
    using VerrinGamePlatform::UI::StaticInterfaceLayer;
    const double now = eng::engine().time().time;
    if (_miniEventEndLookedAt >= 0 && now - _miniEventEndLookedAt < ReadingSeconds) return;
    _miniEventEndLookedAt = now;
    // The end screens are menus, kept by the root's menu controller once loaded: asked of it (the root
    // held by handle), not looked for over every scene, whose walk through a full garden's objects cost
    // more than the garden's frame.
    StaticInterfaceLayer* layer = FirstShown<StaticInterfaceLayer>();
    const VerrinGamePlatform::UI::MenuSceneController* menus = layer != nullptr ? layer->MenuScenes() : nullptr;
    auto* offer = MiniEventEndShowing<MenuMiniEventEndOfferView>(menus, "MINIEVENT_END_OFFER");
    auto* summary = MiniEventEndShowing<MenuMiniEventEndSummaryView>(menus, "MINIEVENT_END_SUMMARY");
    if (offer == nullptr && summary == nullptr) {
        _miniEventEndTold = eng::Ref<eng::Object>();
        return;
    }
    if (layer->ChangingLayer() || layer->DialogCount() > 0) return;
    const eng::SceneObject* front = layer->CurrentLayer();

    if (offer != nullptr && front == &offer->sceneObject()) {
        const auto& record = offer->EndData();
        if (_miniEventEndTold.get() != offer) {
            _miniEventEndTold = eng::Ref<eng::Object>(offer);
            Say("Mini event end: the offer of " + record.OfferRewardID + " for " +
                std::to_string(record.OfferCostHc) + " HC, " + std::to_string(record.PointsThisLevel) +
                " / " + std::to_string(record.PointsToLevelUp) + " points toward it; declined");
        }
        if (eng::Button* decline = offer->declineButton.get()) TapButton(decline->sceneObject());
        return;
    }
    if (summary != nullptr && front == &summary->sceneObject()) {
        const auto& record = summary->EndData();
        const eng::RichLabel* medal = summary->_medalTypeText.get();
        if (_miniEventEndTold.get() != summary)
            Say("Mini event summary: the medal " +
                MenuMiniEventEndSummaryView::MedalName(record.MedalAchieved) +
                (medal != nullptr && medal->sceneObject().activeInHierarchy() ? " (\"" + medal->text + "\")"
                                                                              : "") +
                ", " + std::to_string(record.AchievedMilestones) + " milestones reached; closed");
        _miniEventEndTold = eng::Ref<eng::Object>(summary);
        // The root's blocker closes the topmost dialog first: a notice come up meanwhile (a mail's) is
        // left to be tapped away at its own button, which runs its action, before the summary closes.
        if (layer->DialogCount() > 0) return;
        layer->BlockerPressed();
    }
}

}  // namespace Glissom::Managers

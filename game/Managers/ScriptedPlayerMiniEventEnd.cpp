// The scripted player's part at a mini event's end: the offer of the next reward is told and declined
// through its button, as a player who keeps their gems would; the summary that follows (or comes at
// once without an offer) is told, its medal and milestones, and closed as a press beside it closes it.
#include <string>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "game/Managers/ScriptedPlayer.h"
#include "game/Managers/ShownMenu.h"
#include "platform/UI/MenuMiniEventEndOfferView.h"
#include "platform/UI/MenuMiniEventEndSummaryView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

void ScriptedPlayer::WatchMiniEventEnd() {
    using VerrinGamePlatform::UI::MenuMiniEventEndOfferView;
    using VerrinGamePlatform::UI::MenuMiniEventEndSummaryView;
    using VerrinGamePlatform::UI::StaticInterfaceLayer;
    const double now = eng::engine().time().time;
    if (_miniEventEndLookedAt >= 0 && now - _miniEventEndLookedAt < ReadingSeconds) return;
    _miniEventEndLookedAt = now;
    eng::SceneDirector& scenes = eng::engine().sceneDirector();
    auto* offer = ShownMenu<MenuMiniEventEndOfferView>(scenes);
    auto* summary = ShownMenu<MenuMiniEventEndSummaryView>(scenes);
    if (offer == nullptr && summary == nullptr) {
        _miniEventEndTold = eng::Ref<eng::Object>();
        return;
    }
    StaticInterfaceLayer* layer = scenes.findFirstActiveComponent<StaticInterfaceLayer>();
    if (layer == nullptr || layer->ChangingLayer() || layer->DialogCount() > 0) return;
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

/*
 * Shows one message for a blocking age-gate result, with a retry button when the recovery action
 * calls for it. Each showing first clears the messages of the last one, then maps the decision to
 * an object, sets the button and turns on the root. The retry callback is held from ShowResult
 * until it is pressed, replaced or dropped by Hide. BuildScene wires the same objects by code and
 * leaves them inactive.
 */
#include "Gatewise/UI/AgeGateResultView.h"

#include <string>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiRect.h"
#include "services/AgeGating/AgeGateResult.h"
#include "services/AgeGating/EnumText.h"

namespace Quorrel::AgeGating {

void AgeGateResultView::ShowResult(const AgeGateResult& result, std::function<void()> onRetry) {
    HideAllMessageObjects();
    _onRetry = std::move(onRetry);
    // A result that may continue has nothing to show; Hide also drops the callback stored just
    // above.
    if (result.CanContinue()) {
        eng::logWarning("Age gate blocked view was shown for allowed result: " + EnumText(result.Decision()));
        Hide();
        return;
    }
    // False means either that the decision has no message or that its object is unset. The view
    // still opens, so the retry button stays reachable.
    if (!TrySetActiveIfAssigned(GetMessageObject(result), true)) {
        eng::logError("No age gate message object is assigned for decision: " + EnumText(result.Decision()));
    }
    // Set in both directions, so a button left on by an earlier showing goes off when this result
    // does not want it.
    TrySetActiveIfAssigned(_retryButtonObject, ShouldShowRetryButton(result));
    sceneObject().setActive(true);
}

void AgeGateResultView::Hide() {
    // After this a late press of the button finds no callback and does nothing.
    _onRetry = nullptr;
    HideAllMessageObjects();
    TrySetActiveIfAssigned(_retryButtonObject, false);
    sceneObject().setActive(false);
}

eng::Ref<eng::SceneObject> AgeGateResultView::GetMessageObject(const AgeGateResult& result) const {
    switch (result.Decision()) {
        case AgeGateDecision::BlockBelowMinimumAge:
            return _messageObjectChild;
        case AgeGateDecision::BlockVerificationRequired:
            // The snapshot can be absent, so it is tested before its status is read. Only a
            // snapshot that itself says VerificationRequired picks the teen message; no snapshot
            // or another status gives the unknown one.
            if (result.Snapshot() &&
                result.Snapshot()->AccessStatus == AgeSignalAccessStatus::VerificationRequired)
                return _messageObjectTeen;
            return _messageObjectUnknown;
        case AgeGateDecision::BlockSignificantChangePending:
            // The two significant-change messages fall back to the general error object when
            // unset; the other decisions have no such fallback.
            return _messageObjectSignificantChangePending ? _messageObjectSignificantChangePending
                                                          : _messageObjectError;
        case AgeGateDecision::BlockSignificantChangeDeclined:
            return _messageObjectSignificantChangeDeclined ? _messageObjectSignificantChangeDeclined
                                                           : _messageObjectError;
        case AgeGateDecision::RetryableFailure:
        case AgeGateDecision::FatalFailure:
            return _messageObjectError;
        default:
            // The empty reference makes TrySetActiveIfAssigned return false, which ShowResult logs
            // as an error.
            return {};
    }
}

bool AgeGateResultView::ShouldShowRetryButton(const AgeGateResult& result) {
    // This is a range test on the enum's numeric order. An action placed between Retry and
    // UpdateApplication gets the button too, so reordering the enum changes the outcome.
    const auto action = static_cast<std::int32_t>(result.RecoveryAction());
    return action >= static_cast<std::int32_t>(AgeGateRecoveryAction::Retry) &&
           action <= static_cast<std::int32_t>(AgeGateRecoveryAction::UpdateApplication);
}

bool AgeGateResultView::TrySetActiveIfAssigned(const eng::Ref<eng::SceneObject>& object, bool isActive) {
    eng::SceneObject* target = object.get();
    if (target == nullptr) return false;
    target->setActive(isActive);
    return true;
}

void AgeGateResultView::HideAllMessageObjects() {
    // Pointers spare copying the references. A newly added message object must join this list, or
    // it stays visible when the next result is shown.
    for (const auto* object :
         {&_messageObjectChild, &_messageObjectTeen, &_messageObjectUnknown, &_messageObjectError,
          &_messageObjectSignificantChangePending, &_messageObjectSignificantChangeDeclined})
        TrySetActiveIfAssigned(*object, false);
}

void AgeGateResultView::OnRetryPressed() {
    // The callback is moved out before it runs, so it may call ShowResult and store a new one
    // without that being wiped afterwards. The explicit null is needed because a moved-from
    // std::function has an unspecified value.
    std::function<void()> retry = std::move(_onRetry);
    _onRetry = nullptr;
    if (retry) retry();
}

namespace {

eng::SceneObject& Panel(eng::SceneObject& parent, const std::string& name, const std::string& text) {
    eng::SceneObject& object = parent.createChild(name);
    auto& rect = object.addComponent<eng::UiRect>();
    // Anchors at opposite corners with a zero size delta stretch the panel over its whole parent.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    object.addComponent<eng::Label>().text = text;
    object.setActive(false);
    return object;
}

}  // namespace

void AgeGateResultView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = scene.createObject(SceneName);
    root.addComponent<eng::UiRect>();
    root.addComponent<eng::Canvas>();
    root.addComponent<eng::CanvasScaler>();
    root.addComponent<eng::GraphicRaycaster>();
    auto& view = root.addComponent<AgeGateResultView>();
    view._messageObjectChild = Panel(root, "MessageChild", "AGE_GATE_BLOCK_CHILD");
    view._messageObjectTeen = Panel(root, "MessageTeen", "AGE_GATE_BLOCK_TEEN");
    view._messageObjectUnknown = Panel(root, "MessageUnknown", "AGE_GATE_BLOCK_UNKNOWN");
    view._messageObjectError = Panel(root, "MessageError", "AGE_GATE_ERROR");
    view._messageObjectSignificantChangePending =
        Panel(root, "MessageSignificantChangePending", "AGE_GATE_SIGNIFICANT_CHANGE_PENDING");
    view._messageObjectSignificantChangeDeclined =
        Panel(root, "MessageSignificantChangeDeclined", "AGE_GATE_SIGNIFICANT_CHANGE_DECLINED");
    eng::SceneObject& retry = root.createChild("RetryButton");
    auto& rect = retry.addComponent<eng::UiRect>();
    rect.setAnchors({0.5f, 0.1f}, {0.5f, 0.1f});
    rect.setSizeDelta({300, 100});
    retry.addComponent<eng::Image>();
    // The click is bound to the view on this same root, which looks up the callback at press time,
    // so the binding serves every showing.
    retry.addComponent<eng::Button>().onClick.add(eng::bind(&view, &AgeGateResultView::OnRetryPressed));
    retry.setActive(false);
    view._retryButtonObject = retry;
    root.setActive(false);
}

}  // namespace Quorrel::AgeGating

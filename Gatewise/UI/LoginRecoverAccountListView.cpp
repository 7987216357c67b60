/*
 * Turns account records into selectable rows, passes row and cancel presses on as events, and
 * keeps the searching label fading in and out. BuildScene creates the objects and fills the view's
 * fields; Initialise then stores the factory and the bus, hooks the cancel button and starts the
 * pulse. ShowAccount needs the factory, so it adds nothing before Initialise. The panels it
 * creates are kept in _accountPanels, whose size gives the next row's place and which
 * FindAccountPanelData searches.
 */
#include "Gatewise/UI/LoginRecoverAccountListView.h"

#include <algorithm>
#include <utility>

#include "Gatewise/UI/LoginScreenBuilder.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiRect.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

void LoginRecoverAccountListView::Initialise(LoginGuestAccountPanel::Factory& guestAccountPanelFactory,
                                             EventBus& eventBus) {
    _guestAccountPanelFactory = &guestAccountPanelFactory;
    _eventBus = &eventBus;
    if (eng::Button* cancel = CancelButton.get())
        cancel->onClick.add(eng::bind(this, &LoginRecoverAccountListView::HandleCancelPressed));
    SetSearchingLabel("");
    // The kept handle stops a second call from starting another pulse, which would write the same
    // alpha as the first.
    if (!flashingCoroutine) flashingCoroutine = startRoutine(Pulse());
}

void LoginRecoverAccountListView::HandleCancelPressed() {
    // Of the two ways to cancel, only this one fires ButtonClicked; HandleBackKey raises
    // OnCancelRequested directly.
    if (_eventBus != nullptr) _eventBus->FireEvent(GlobalEventType::ButtonClicked);
    OnCancelRequested();
}

void LoginRecoverAccountListView::SetSearchingLabel(const std::string& text) {
    if (eng::Label* label = SearchingLabel.get()) label->text = text;
}

void LoginRecoverAccountListView::ShowAccount(const UserData& userData) {
    if (_guestAccountPanelFactory == nullptr) return;
    GuestAccountPanelData data;
    data.name = userData.user.username;
    data.accountID = userData.userAccount.account_id;
    // This id comes from the game record, not the account record, and is the one
    // FindAccountPanelData matches on.
    data.userGameID = userData.userGame.id;
    data.date_created = userData.userGame.created_on;
    data.date_modified = userData.userGame.updated_on;
    data.level = userData.userGame.Level();
    data.profile_image = userData.user.display_picture;
    LoginGuestAccountPanel& panel = _guestAccountPanelFactory->Create(data);
    eng::SceneObject& object = panel.sceneObject();
    // Read before setParent and written back after it, so the local position is the same under the
    // new parent whatever reparenting does to it.
    const eng::Vector3 place = object.transform().localPosition();
    object.setParent(ScrollviewContent.get());
    object.transform().setLocalPosition(place);
    object.transform().setLocalScale({1, 1, 1});
    // The list's rows, one under the other from the top, as the content's layout places them.
    if (auto* rect = object.getComponent<eng::UiRect>()) {
        const float height = rect->sizeDelta().y;
        rect->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // The new panel is not in _accountPanels yet, so size() is its row index. With rows 200
        // high, the first three land at y -100, -300 and -500: half a height down from the top
        // edge, then one height per earlier row. This relies on rows of equal height.
        rect->setAnchoredPosition({0.0f, -height / 2 - height * static_cast<float>(_accountPanels.size())});
    }
    panel.OnAccountSelected += eng::bind(this, &LoginRecoverAccountListView::SelectExistingAccount);
    _accountPanels.emplace_back(&panel);
}

void LoginRecoverAccountListView::SelectExistingAccount(const GuestAccountPanelData& account) {
    if (_eventBus != nullptr) _eventBus->FireEvent(GlobalEventType::ButtonClicked);
    OnAccountSelected(account);
}

std::optional<GuestAccountPanelData> LoginRecoverAccountListView::FindAccountPanelData(
    std::uint32_t userGameID) const {
    // A linear search in the order shown: the first match wins, and entries whose Ref no longer
    // resolves are skipped. The caller gets a copy, so it does not depend on the panel afterwards.
    for (const auto& panel : _accountPanels)
        if (const LoginGuestAccountPanel* p = panel.get();
            p != nullptr && p->Account().userGameID == userGameID)
            return p->Account();
    return std::nullopt;
}

// The parameters are taken by value because the coroutine outlives the call that starts it. Fading
// from 1 to 0.25 over 0.75 seconds, 0.3 seconds in gives t = 0.4 and alpha 1 + 0.4 * -0.75 = 0.7.
eng::Routine LoginRecoverAccountListView::FadeText(eng::Ref<eng::Label> renderer, float fadeDuration,
                                                   float endAlpha, std::function<void()> onComplete,
                                                   std::function<float(float)> easement) {
    if (!renderer) co_return;
    const float start = renderer->color.a;
    float elapsed = 0.0f;
    for (;;) {
        // Looked up again on each step, since the label can go away between frames; the fade then
        // ends without calling onComplete.
        eng::Label* label = renderer.get();
        if (label == nullptr) co_return;
        elapsed += eng::engine().time().delta;
        // A duration of zero or less skips the division and goes straight to the end value.
        float t = fadeDuration > 0.0f ? std::clamp(elapsed / fadeDuration, 0.0f, 1.0f) : 1.0f;
        if (easement) t = easement(t);
        label->color.a = start + t * (endAlpha - start);
        // The end is judged by elapsed time, not by t, so an easement cannot prolong the fade; it
        // does decide the final alpha through its value at 1.
        if (elapsed >= fadeDuration) {
            if (onComplete) onComplete();
            co_return;
        }
        co_yield nullptr;
    }
}

// Both fades write the same alpha, so they have to run one after the other. Each starts from the
// alpha it finds, so the first needs no particular starting value.
eng::Routine LoginRecoverAccountListView::Pulse() {
    for (;;) {
        eng::Routine fadeOut = FadeText(SearchingLabel, 0.75f, 0.25f, nullptr, nullptr);
        co_yield std::move(fadeOut);
        eng::Routine fadeIn = FadeText(SearchingLabel, 0.75f, 1.0f, nullptr, nullptr);
        co_yield std::move(fadeIn);
    }
}

void LoginRecoverAccountListView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = LoginScreenBuilder::MakeRoot(scene, SceneName);
    auto& view = root.addComponent<LoginRecoverAccountListView>();
    view.ScrollviewContent =
        &LoginScreenBuilder::MakeRect(root, "ScrollviewContent", {0.5f, 0.55f}, {900, 1200});
    view.SearchingLabel = &LoginScreenBuilder::MakeLabel(root, "SearchingLabel", {0.5f, 0.9f});
    view.CancelButton = &LoginScreenBuilder::MakeButton(root, "CancelButton", "CANCEL", {0.5f, 0.08f});
}

}  // namespace Gatewise::UI

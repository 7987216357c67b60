/*
 * Fills the error dialog's labels, turns its two buttons into one yes-or-no answer, and assembles
 * the whole scene in code. BuildScene creates the objects and stores handles to them in the view;
 * ShowErrorDetail later writes through those handles and skips those that no longer resolve. A
 * click goes through HandleRestartRequested or HandleLogoutRequested to _onPlayerResponse, and
 * does nothing while that callback is unset.
 */
#include "platform/SceneManagement/VerrinErrorDialogView.h"

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Scene/Scene.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "platform/SceneManagement/ErrorDialogGameDetails.h"

namespace VerrinGamePlatform::SceneManagement {

void VerrinErrorDialogView::Init(Quorrel::Forgewright::BuildConfiguration& buildConfiguration,
                                 ILocalisationProvider& localisationProvider) {
    _buildConfiguration = &buildConfiguration;
    _localisationProvider = &localisationProvider;
}

void VerrinErrorDialogView::ShowErrorDetail(const std::string& errorMessage, const std::string& stackTrace) {
    // Without a build configuration this is false, so the internal message and stack trace stay
    // hidden unless detail is explicitly enabled.
    const bool detailed = _buildConfiguration != nullptr && _buildConfiguration->ShowDetailedErrors();
    if (eng::Label* error = _errorText.get())
        error->text =
            detailed ? errorMessage
                     : (_localisationProvider != nullptr ? _localisationProvider->GetString(GeneralErrorKey)
                                                         : std::string());
    // The trace is emptied as well as hidden, so no text from an earlier call stays in the label.
    if (eng::Label* trace = _stackTraceText.get()) trace->text = detailed ? stackTrace : std::string();
    if (eng::SceneObject* scroll = _scrollView.get()) scroll->setActive(detailed);
}

void VerrinErrorDialogView::HandleRestartRequested() {
    // False ends up as VerrinGameCore::Reset(false), a restart that keeps the login; the logout
    // button sends true along the same path.
    if (_onPlayerResponse) _onPlayerResponse(false);
}

void VerrinErrorDialogView::HandleLogoutRequested() {
    if (_onPlayerResponse) _onPlayerResponse(true);
}

namespace {
// Both anchors get the same point, so the child does not stretch with its parent and 900 by 200 is
// its full size.
eng::SceneObject& Child(eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
    eng::SceneObject& child = parent.createChild(name);
    auto& rect = child.addComponent<eng::UiRect>();
    rect.setAnchors(anchor, anchor);
    rect.setSizeDelta({900, 200});
    return child;
}
}  // namespace

VerrinErrorDialogView& VerrinErrorDialogView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = scene.createObject(SceneName);
    root.addComponent<eng::UiRect>();
    root.addComponent<eng::Canvas>();
    root.addComponent<eng::CanvasScaler>();
    root.addComponent<eng::GraphicRaycaster>();
    auto& view = root.addComponent<VerrinErrorDialogView>();
    view._errorText = Child(root, "ErrorText", {0.5f, 0.7f}).addComponent<eng::Label>();
    eng::SceneObject& scroll = Child(root, "ScrollView", {0.5f, 0.45f});
    view._stackTraceText = scroll.createChild("StackTrace").addComponent<eng::Label>();
    // The handle is to the scroll area, not the label, so deactivating it hides the stack trace
    // together with its surroundings.
    view._scrollView = scroll;
    eng::SceneObject& details = Child(root, "Details", {0.5f, 0.9f});
    auto& panel = details.addComponent<ErrorDialogGameDetails>();
    panel.GameVersion = details.createChild("GameVersion").addComponent<eng::Label>();
    panel.Details = details.createChild("BuildDetails").addComponent<eng::Label>();
    panel.PlayerID = details.createChild("PlayerID").addComponent<eng::Label>();
    panel.DeviceDetails = details.createChild("DeviceDetails").addComponent<eng::Label>();
    eng::SceneObject& restart = Child(root, "RestartButton", {0.3f, 0.15f});
    restart.addComponent<eng::Image>();
    // Bound to a method of the view because _onPlayerResponse is assigned only after the scene has
    // loaded; the method reads it at the moment of the click.
    restart.addComponent<eng::Button>().onClick.add(
        eng::bind(&view, &VerrinErrorDialogView::HandleRestartRequested));
    eng::SceneObject& logout = Child(root, "LogoutButton", {0.7f, 0.15f});
    logout.addComponent<eng::Image>();
    logout.addComponent<eng::Button>().onClick.add(
        eng::bind(&view, &VerrinErrorDialogView::HandleLogoutRequested));
    return view;
}

}  // namespace VerrinGamePlatform::SceneManagement

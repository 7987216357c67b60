#pragma once
// The dialog that offers to skip a video with an ad token: watch, spend and cancel buttons (each an
// InterfaceButton beside its engine button; the cancel button may be absent), opened and wired by the
// dialog manager under "AD_TOKEN_DIALOG". The view itself brings the dialog in once its layout has
// settled (its blocker faded in with the in-animation), takes it out on close, and keeps the watch
// button pressable only while the player is online (a video needs the connection; the spend button
// stays as the dialog manager set it). BuildScene makes the scene "AdTokenDialog" by code, its view
// injected as it is built. Main thread only.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/InterfaceButton.h"

namespace eng {
class Scene;
}
namespace Stagehold {
class IPlatformServer;
}

namespace VerrinGamePlatform::UI {

class AdTokenDialogView : public BasicView, public Stagehold::IOfflineSubscribable {
public:
    static constexpr const char* SceneName = "AdTokenDialog";

    eng::Ref<eng::Image> background;
    eng::Ref<InterfaceButton> watchButton;
    eng::Ref<InterfaceButton> spendButton;
    eng::Ref<InterfaceButton> cancelButton;

    using Inject = eng::Deps<eng::Optional<Stagehold::IPlatformServer>>;
    void Init(Stagehold::IPlatformServer* platformServer) { _platformServer = platformServer; }

    void SetUpButtonOnlineStatus(bool isOnline);
    bool IsOnline() const { return _isOnline; }
    void GoOnline() override { SetUpButtonOnlineStatus(true); }
    void GoOffline() override { SetUpButtonOnlineStatus(false); }
    void ForceCanvasUpdate() { RefreshRootLayout(*this); }

    // Called as the dialog scene's container goes with the game scene's: the dialog lets go of the server
    // client, which may go before the dialog's scene does.
    void Dispose();

    static AdTokenDialogView& BuildScene(eng::Scene& scene);

protected:
    void onCreate() override;
    void onDestroy() override;
    // The entrance waits a frame for the layout, as the basic dialog's does.
    void StartView() override;

private:
    Stagehold::IPlatformServer* _platformServer = nullptr;
    bool _isOnline = false;
    bool _subscribed = false;
};

}  // namespace VerrinGamePlatform::UI

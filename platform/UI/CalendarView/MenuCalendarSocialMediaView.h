#pragma once
// The calendar menu's social panel: the newsletter's sign-up, the phone's notification settings and the
// game's three social-network pages, each through the calendar manager. The newsletter and the social
// pages need the server: they are not usable offline, and follow the connection while the panel lives
// (it subscribes to the platform server on its first frame and unsubscribes as it goes); the
// notification settings stay usable. The menu's root view hands it its services (InitView). Main thread
// only.
#include "engine/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform-server/IOfflineSubscribable.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Stagehold {
class IPlatformServer;
}
namespace VerrinGamePlatform::Managers {
class CalendarManager;
}

namespace VerrinGamePlatform::UI {

class MenuCalendarSocialMediaView : public eng::Component, public Stagehold::IOfflineSubscribable {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    eng::Ref<eng::Button> LinkMailButton, EnableNotificationsButton, LinkFacebookButton, LinkTiktokButton,
        LinkInstagramButton;
    eng::Ref<eng::RichLabel> LinkMailText, EnableNotificationsText, OpenSettingsText;

    void InitView(Managers::CalendarManager* calendarManager, ILocalisationProvider* localisationProvider,
                  Stagehold::IPlatformServer* platformServer);
    void LocaliseText();
    void UpdateMenuOnlineStatus(bool isOnline);
    void GoOnline() override { UpdateMenuOnlineStatus(true); }
    void GoOffline() override { UpdateMenuOnlineStatus(false); }
    void OnLinkMailHandle();
    void OnEnableNotificationsHandle();
    void OnLinkFacebookHandle();
    void OnLinkTiktokHandle();
    void OnLinkInstagramHandle();
    // Unsubscribes and lets go of the services: called as the menu's container goes (the platform server
    // may go before the panel's scene does) and as the panel goes.
    void Dispose();

    static MenuCalendarSocialMediaView& BuildPanel(eng::SceneObject& parent);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    Managers::CalendarManager* _calendarManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    bool _subscribed = false;
};

}  // namespace VerrinGamePlatform::UI

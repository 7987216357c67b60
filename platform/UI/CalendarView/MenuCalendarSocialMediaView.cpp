/*
 * Wires the panel's five buttons and three labels to the services handed in. InitView comes first:
 * it stores the pointers, routes each press to its handler, sets the texts and applies the
 * connection state of that moment. From onStart on, the platform server reports changes through
 * GoOnline and GoOffline, which end in the same UpdateMenuOnlineStatus. Dispose undoes the
 * subscription and drops the server and the manager, after which a press does nothing.
 */
#include "platform/UI/CalendarView/MenuCalendarSocialMediaView.h"

#include <string>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Managers/CalendarManager.h"

namespace VerrinGamePlatform::UI {

namespace {

// Binds a click to a member function through a Ref instead of a raw this, so a click that arrives
// once the panel is gone finds null and is ignored. Earlier listeners are cleared first, so
// running InitView twice still gives one call per press.
void SocialViewPress(const eng::Ref<eng::Button>& button, const eng::Ref<MenuCalendarSocialMediaView>& view,
                     void (MenuCalendarSocialMediaView::*press)()) {
    eng::Button* shown = button.get();
    if (shown == nullptr) return;
    shown->onClick.clear();
    shown->onClick += [view, press] {
        if (MenuCalendarSocialMediaView* panel = view.get()) (panel->*press)();
    };
}

}  // namespace

void MenuCalendarSocialMediaView::InitView(Managers::CalendarManager* calendarManager,
                                           ILocalisationProvider* localisationProvider,
                                           Stagehold::IPlatformServer* platformServer) {
    _calendarManager = calendarManager;
    _localisationProvider = localisationProvider;
    _platformServer = platformServer;
    const eng::Ref<MenuCalendarSocialMediaView> self(this);
    SocialViewPress(LinkMailButton, self, &MenuCalendarSocialMediaView::OnLinkMailHandle);
    SocialViewPress(EnableNotificationsButton, self,
                    &MenuCalendarSocialMediaView::OnEnableNotificationsHandle);
    SocialViewPress(LinkFacebookButton, self, &MenuCalendarSocialMediaView::OnLinkFacebookHandle);
    SocialViewPress(LinkTiktokButton, self, &MenuCalendarSocialMediaView::OnLinkTiktokHandle);
    SocialViewPress(LinkInstagramButton, self, &MenuCalendarSocialMediaView::OnLinkInstagramHandle);
    LocaliseText();
    // The subscription only starts in onStart, so the state is read once here. The checks run left
    // to right and stop at the first false: with no server the buttons that need the network start
    // disabled, and neither query is made.
    UpdateMenuOnlineStatus(_platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                           _platformServer->IsOnline());
}

void MenuCalendarSocialMediaView::LocaliseText() {
    // With no provider the key itself becomes the text, so a label never keeps stale wording. A
    // label that isn't there is skipped.
    const auto set = [this](const eng::Ref<eng::RichLabel>& label, const char* key) {
        if (eng::RichLabel* shown = label.get())
            shown->text = _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
    };
    set(LinkMailText, "CALENDAR_NEWSLETTER_SIGNUP");
    // Both texts belong to this one button (BuildPanel hangs the two labels under it), so they are
    // skipped together when it is absent.
    if (EnableNotificationsButton) {
        set(EnableNotificationsText, "CALENDAR_ENABLE_NOTIFICATIONS");
        set(OpenSettingsText, "CALENDAR_OPEN_SETTINGS");
    }
}

void MenuCalendarSocialMediaView::UpdateMenuOnlineStatus(bool isOnline) {
    // EnableNotificationsButton is left out on purpose of this list, as it must stay usable
    // offline. The list holds pointers to the Refs, and each is resolved on its own, so one
    // missing button doesn't stop the others.
    for (const eng::Ref<eng::Button>* button :
         {&LinkMailButton, &LinkFacebookButton, &LinkTiktokButton, &LinkInstagramButton})
        if (eng::Button* shown = button->get()) shown->interactable = isOnline;
}

void MenuCalendarSocialMediaView::onStart() {
    // InitView has to run before this, or there is no server to subscribe to. The flag is set only
    // after a real subscription, which keeps Subscribe and Unsubscribe in pairs.
    if (_platformServer == nullptr || _subscribed) return;
    _platformServer->Subscribe(this);
    _subscribed = true;
}

void MenuCalendarSocialMediaView::onDestroy() {
    Dispose();
}

void MenuCalendarSocialMediaView::Dispose() {
    // Unsubscribing needs the pointer, so it comes before the pointer is cleared. Dispose can run
    // twice, from the container and again from onDestroy: the second time the flag is false and
    // the server null, so nothing is unsubscribed again.
    if (_platformServer != nullptr && _subscribed) _platformServer->Unsubscribe(this);
    _subscribed = false;
    _platformServer = nullptr;
    _calendarManager = nullptr;
}

void MenuCalendarSocialMediaView::OnLinkMailHandle() {
    // The manager is null before InitView and after Dispose; a press then has no effect. The other
    // handlers keep the same rule.
    if (_calendarManager != nullptr) _calendarManager->OpenSubscriptionWebview();
}
void MenuCalendarSocialMediaView::OnEnableNotificationsHandle() {
    if (_calendarManager != nullptr) _calendarManager->OpenNotificationSettings();
}
void MenuCalendarSocialMediaView::OnLinkFacebookHandle() {
    if (_calendarManager != nullptr) _calendarManager->OpenFacebookPage();
}
void MenuCalendarSocialMediaView::OnLinkTiktokHandle() {
    if (_calendarManager != nullptr) _calendarManager->OpenTiktokPage();
}
void MenuCalendarSocialMediaView::OnLinkInstagramHandle() {
    if (_calendarManager != nullptr) _calendarManager->OpenInstagramPage();
}

MenuCalendarSocialMediaView& MenuCalendarSocialMediaView::BuildPanel(eng::SceneObject& parent) {
    eng::SceneObject& panel =
        eng::UiBuilder::makeRect(parent, "SocialMediaView", {0.5f, 0.05f}, {1000.0f, 160.0f});
    auto& view = panel.addComponent<MenuCalendarSocialMediaView>();
    const auto button = [&panel](const char* name, float x) {
        eng::SceneObject& object = eng::UiBuilder::makeRect(panel, name, {x, 0.5f}, {150.0f, 120.0f});
        object.addComponent<eng::Image>();
        return eng::Ref<eng::Button>(object.addComponent<eng::Button>());
    };
    // The label is made under the button's own object, so the button must be built before its
    // label.
    const auto label = [](const eng::Ref<eng::Button>& under, const char* name) {
        auto& made = eng::UiBuilder::makeRect(under->sceneObject(), name, {0.5f, 0.5f}, {150.0f, 60.0f})
                         .addComponent<eng::RichLabel>();
        // The label lies over its button; taking no raycasts, it leaves the press to the button.
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    view.LinkMailButton = button("LinkMailButton", 0.12f);
    view.LinkMailText = label(view.LinkMailButton, "LinkMailText");
    view.EnableNotificationsButton = button("EnableNotificationsButton", 0.34f);
    view.EnableNotificationsText = label(view.EnableNotificationsButton, "EnableNotificationsText");
    view.OpenSettingsText = label(view.EnableNotificationsButton, "OpenSettingsText");
    view.LinkFacebookButton = button("LinkFacebookButton", 0.56f);
    view.LinkTiktokButton = button("LinkTiktokButton", 0.72f);
    view.LinkInstagramButton = button("LinkInstagramButton", 0.88f);
    return view;
}

}  // namespace VerrinGamePlatform::UI

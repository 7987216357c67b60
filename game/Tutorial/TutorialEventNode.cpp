/*
 * A step goes through onStart, IsPrerequisiteMet, TutorialPreStart and TutorialStart, either at
 * once or when one of its start messages arrives. Menu handling is a second strand:
 * RaiseMenuEnabled calls OnMenuReady during TutorialPreStart if the menu is open, otherwise when
 * the menu's message comes. Three flags record which groups of bus listeners are in place, so that
 * FinishEventStep and onDestroy can both clean up without removing one twice. Derived steps add
 * their own listeners and must remove them themselves.
 */
#include "game/Tutorial/TutorialEventNode.h"

#include "engine/UI/Button.h"
#include "game/Tutorial/MiniEventStepWords.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventPage.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessagePost;

void TutorialEventNode::onStart() {
    // Tried before listening, because a garden event already running may bring no further start
    // message.
    if (IsPrerequisiteMet()) {
        TutorialPreStart();
        return;
    }
    _listeningStart = true;
    for (const MessageIDs id : StartEvents())
        MessagePost<>::Instance().Listen(id, eng::bind(this, &TutorialEventNode::TryTutorialStart), true);
}

void TutorialEventNode::onDestroy() {
    if (_listeningPage)
        MessagePost<>::Instance().Unlisten(MessageIDs::OnMiniEventPageChanged,
                                           eng::bind(this, &TutorialEventNode::OnMiniEventPageChangedHandle));
    _listeningPage = false;
    StopMenuListener();
    UnlistenAllStartEvents();
    TutorialNode::onDestroy();
}

bool TutorialEventNode::IsPrerequisiteMet() {
    if (!EventRunning(Managers(), MiniEventType::Garden)) return false;
    // The step's own condition first: a step that cannot begin must not take the grant from the others.
    if (!ExtraPrerequisitsMet()) return false;
    // Asking is more than a test, as a true answer is the grant itself; call this only where the
    // step is ready to go on.
    return RequestStart();
}

void TutorialEventNode::TryTutorialStart() {
    // Several start messages may arrive; once one has started the step the others must not ask for
    // the grant again.
    if (_started || Ended()) return;
    if (IsPrerequisiteMet()) TutorialPreStart();
}

void TutorialEventNode::UnlistenAllStartEvents() {
    if (!_listeningStart) return;
    _listeningStart = false;
    // StartEvents is asked a second time here, so an override has to return the same messages as
    // it did in onStart, or a listener would be left behind.
    for (const MessageIDs id : StartEvents())
        MessagePost<>::Instance().Unlisten(id, eng::bind(this, &TutorialEventNode::TryTutorialStart));
}

TutorialEventNode::MenuMiniEventView* TutorialEventNode::GetMiniEventMenu() {
    // The held Ref gives null once its menu is gone, and the lookup then runs again. The result
    // may still be null, so callers test it.
    if (MenuMiniEventView* held = _miniEventMenu.get()) return held;
    if (MenuMiniEventView* open = MiniEventMenu(Managers()))
        _miniEventMenu = eng::Ref<MenuMiniEventView>(*open);
    return _miniEventMenu.get();
}

void TutorialEventNode::TutorialPreStart() {
    // Set before the hooks below run, so a start message sent from inside them does not start the
    // step twice.
    _started = true;
    if (UsesMenu()) {
        // An open menu is handled before TutorialStart, a closed one after it. Overrides of
        // OnMenuReady and TutorialStart must therefore work in both orders.
        if (GetMiniEventMenu() != nullptr) {
            RaiseMenuEnabled();
        } else {
            _listeningMenu = true;
            MessagePost<std::string>::Instance().Listen(
                MessageIDs::OnMenuEnabled, eng::bind(this, &TutorialEventNode::OnMenuEnabledHandle));
        }
    }
    TutorialStart();
}

void TutorialEventNode::TutorialStart() {
    if (auto* events = Managers().miniEventManager) events->ToggleTutorialStatus(true);
    UnlistenAllStartEvents();
    if (IsShowBanner()) ShowBanner();
    if (!_listeningPage) {
        _listeningPage = true;
        MessagePost<>::Instance().Listen(MessageIDs::OnMiniEventPageChanged,
                                         eng::bind(this, &TutorialEventNode::OnMiniEventPageChangedHandle));
    }
}

void TutorialEventNode::OnMenuEnabledHandle(std::string menuName) {
    // The message names whichever menu was enabled. On each early return here the listener stays,
    // so a refused grant is asked for again at the next opening.
    if (Ended() || menuName != MENU_NAME) return;
    // Asks for the grant again, as each opening of the menu does.
    if (!IsPrerequisiteMet()) return;
    if (GetMiniEventMenu() == nullptr) return;
    RaiseMenuEnabled();
    StopMenuListener();
}

void TutorialEventNode::RaiseMenuEnabled() {
    MenuMiniEventView* menu = GetMiniEventMenu();
    if (menu == nullptr) return;
    // OnMenuReady may add listeners and targets, so it is kept to one run; hiding the deals button
    // below is repeated on each call.
    if (!_menuHandled) {
        _menuHandled = true;
        OnMenuReady(*menu);
    }
    HideDealsButton(true);
}

void TutorialEventNode::StopMenuListener() {
    if (!_listeningMenu) return;
    _listeningMenu = false;
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnMenuEnabled,
                                                  eng::bind(this, &TutorialEventNode::OnMenuEnabledHandle));
}

// The page showing decides the banner anew each time, and the deals button is hidden again in case
// the change brought it back.
void TutorialEventNode::OnMiniEventPageChangedHandle() {
    if (Ended()) return;
    if (IsShowBanner())
        ShowBanner();
    else
        HideBanner();
    GetMiniEventMenu();
    HideDealsButton(true);
}

bool TutorialEventNode::IsShowBanner() {
    return PageShowing(static_cast<int>(MenuMiniEventView::MiniEventPageTypes::Garden));
}

bool TutorialEventNode::PageShowing(int pageType) {
    MenuMiniEventView* menu = GetMiniEventMenu();
    // A menu that exists but is inactive counts as showing no page, whatever its pages say.
    if (menu == nullptr || !menu->sceneObject().activeInHierarchy()) return false;
    // Just two pages are told apart: a value other than Garden is read as the reward page.
    const auto* page = pageType == static_cast<int>(MenuMiniEventView::MiniEventPageTypes::Garden)
                           ? menu->GardenPage.get()
                           : menu->RewardPage.get();
    return page != nullptr && page->PageShowing;
}

void TutorialEventNode::HideDealsButton(bool hidden) {
    MenuMiniEventView* menu = GetMiniEventMenu();
    eng::Button* deals = menu != nullptr ? menu->GardenDealsButton.get() : nullptr;
    if (deals != nullptr) deals->sceneObject().setActive(!hidden);
}

// The listeners go before TutorialFinish, so a page or menu message sent while the step is ending
// does not reach it.
void TutorialEventNode::FinishEventStep() {
    if (Ended()) return;
    if (_listeningPage)
        MessagePost<>::Instance().Unlisten(MessageIDs::OnMiniEventPageChanged,
                                           eng::bind(this, &TutorialEventNode::OnMiniEventPageChangedHandle));
    _listeningPage = false;
    StopMenuListener();
    UnlistenAllStartEvents();
    TutorialFinish();
}

}  // namespace Glissom::Tutorial

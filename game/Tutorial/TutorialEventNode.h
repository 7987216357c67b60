#pragma once
// The base of the garden mini-event's tutorial steps: it waits for the step's start messages until a
// Garden event runs, the step's own condition holds and the selector grants the start; finds the open
// mini-event menu (now, or when it next opens) and runs the step's menu handling once it is there; keeps
// the banner to the pages it belongs to; hides the garden deals button; and flags the event as tutored.
// The step's own condition is looked at before the grant is asked for, so a step that cannot begin
// never holds the grant from the others. Its bus handlers are bound to the step by handle and removed
// when it goes. Main thread only.
#include <vector>

#include "engine/Objects/Ref.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Tutorials/TutorialNode.h"

namespace VerrinGamePlatform::UI {
class MenuMiniEventView;
}

namespace Glissom::Tutorial {

class TutorialEventNode : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    using MessageIDs = VerrinGamePlatform::Managers::MessageIDs;
    using MenuMiniEventView = VerrinGamePlatform::UI::MenuMiniEventView;

    static constexpr const char* MENU_NAME = "MINIEVENT";

    // In order: a Garden event runs, the step's own condition, the grant.
    bool IsPrerequisiteMet();
    void TryTutorialStart();
    void UnlistenAllStartEvents();
    // The open menu, looked up again while none is held.
    MenuMiniEventView* GetMiniEventMenu();
    void OnMenuEnabledHandle(std::string menuName);
    void OnMiniEventPageChangedHandle();

    bool Started() const { return _started; }
    bool MenuHandled() const { return _menuHandled; }

protected:
    virtual bool ExtraPrerequisitsMet() const { return true; }
    // Whether the banner shows now: by default while the menu shows its garden page.
    virtual bool IsShowBanner();
    virtual std::vector<MessageIDs> StartEvents() const { return {}; }
    // The step's own handling once the menu is there; run once.
    virtual void OnMenuReady(MenuMiniEventView&) {}
    // Whether the step has menu handling at all.
    virtual bool UsesMenu() const { return true; }
    // The base's start: the event flagged as tutored, the start messages dropped, the banner and the
    // page listener. Derived steps run it first.
    virtual void TutorialStart();
    void TutorialPreStart();
    // Ends the step: every listener of the base removed, then the selector told.
    void FinishEventStep();
    bool PageShowing(int pageType);
    void HideDealsButton(bool hidden);

    void onStart() override;
    void onDestroy() override;

private:
    void RaiseMenuEnabled();
    void StopMenuListener();

    eng::Ref<MenuMiniEventView> _miniEventMenu;
    bool _listeningStart = false;
    bool _listeningMenu = false;
    bool _listeningPage = false;
    bool _started = false;
    bool _menuHandled = false;
};

}  // namespace Glissom::Tutorial

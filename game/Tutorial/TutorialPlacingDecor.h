#pragma once
// The decoration step: with a decoration held and none placed, the decoration slot and the inventory
// button are pointed at; once the decoration menu is open its tabs are locked and the first decoration,
// then (with one selected) the place button, are pointed at, until a decoration is placed. Closing the
// menu returns to the slot and the button. Its bus listeners are bound on the step and removed when it
// ends; the menu's selection hook holds the step by handle.
#include <string>

#include "engine/Objects/Ref.h"
#include "game/Tutorial/PrerequisiteWatch.h"
#include "platform/Tutorials/TutorialNode.h"

namespace VerrinGamePlatform::UI {
class MenuDecorationView;
}

namespace Glissom::Tutorial {

class TutorialPlacingDecor : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr const char* DECOR_MENU_NAME = "DECORATION";
    static constexpr float MenuTargetsDelay = 0.5f;

    bool Begun() const { return _begun; }
    bool DecorMenuOpen() const { return _decorMenuOpen; }

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void Retest(float delaySeconds);
    void TutorialStart();
    void TraceMenuOpening();
    void AddMenuTargets();
    void TracePlacing();
    void OnMenuEnabled(std::string menuName);
    void OnMenuDisabled(std::string menuName);
    void OnDecorPlaced(std::string decorID);
    void StopListening();

    PrerequisiteWatch _watch;
    bool _begun = false;
    bool _decorMenuOpen = false;
    eng::Ref<VerrinGamePlatform::UI::MenuDecorationView> _decorMenu;
};

}  // namespace Glissom::Tutorial

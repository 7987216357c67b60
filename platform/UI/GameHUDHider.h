#pragma once
// Slides the heads-up display's button groups off the screen after a stretch without touches while
// nothing else is open (no layer, or only the bottom bar, current), and back at the next touch. On a
// handheld any touch counts, a held finger in every frame; on a desktop a press of the primary mouse
// button. It moves only the containers it is given (each optional) and takes their anchored positions
// at its first frame as their homes. Each slide is a routine of this component, a quartic ease-in over
// TRANSITION_DURATION. The interface root is the game scene's and outlives it. Main thread only.
#include <functional>

#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class GameHUDHider : public eng::Component {
public:
    enum class HUDDirection { Up = 0, Left = 1, Down = 2, Right = 3 };

    static constexpr float TRANSITION_DURATION = 0.25f;

    void Init(StaticInterfaceLayer* staticInterfaceLayer) { _staticInterfaceLayer = staticInterfaceLayer; }

    eng::Ref<eng::UiRect> topLeftButtonsContainer, bottomButtonsPortraitContainer, bottomButtonsLandscapeContainer,
        topRightButtonsPortraitContainer, topRightButtonsLandscapeContainer;
    float hideHUDInactivityDelay = 10.0f;
    float OFF_SCREEN_POSITION_CONSTANT = 500.0f;

    void InitialiseHudHiding();
    void CheckInput();
    void HandleTouchDetected();
    void HandleHideHUDTimerUp();
    void StartHUDHideCountDown() { _hideHudTimer = hideHUDInactivityDelay; }
    void ResetHUDContainerPositions(bool show);
    void StartSlideRoutines(bool slideIn);
    eng::Vector3 GetHUDEndPosition(bool slideIn, HUDDirection hudDirection, eng::Vector3 currentPosition) const;

    bool hudShowing() const { return _hudShowing; }
    float hideHudTimer() const { return _hideHudTimer; }
    bool isMobile() const { return _isMobile; }
    // Whether any container's slide is running.
    bool Sliding() const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    // One container with its home, its side and its running slide.
    struct Slot {
        eng::Ref<eng::UiRect> GameHUDHider::*container;
        HUDDirection direction;
        eng::Vector3 originalPosition;
        eng::RoutineHandle routine;
    };

    eng::Routine SlideHUDComponent(eng::Ref<eng::UiRect> hudComponent, bool slideIn, HUDDirection hudDirection,
                                   std::function<void()> onEnd);
    eng::Vector3 Moved(eng::Vector3 from, HUDDirection direction, float sign) const;

    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    // In the order the slides start: bottom landscape, bottom portrait, top-left, top-right landscape,
    // top-right portrait.
    Slot _slots[5] = {
        {&GameHUDHider::bottomButtonsLandscapeContainer, HUDDirection::Right, {}, {}},
        {&GameHUDHider::bottomButtonsPortraitContainer, HUDDirection::Down, {}, {}},
        {&GameHUDHider::topLeftButtonsContainer, HUDDirection::Left, {}, {}},
        {&GameHUDHider::topRightButtonsLandscapeContainer, HUDDirection::Up, {}, {}},
        {&GameHUDHider::topRightButtonsPortraitContainer, HUDDirection::Right, {}, {}},
    };
    bool _hudShowing = true;
    float _hideHudTimer = 0.0f;
    bool _isMobile = true;
};

}  // namespace VerrinGamePlatform::UI

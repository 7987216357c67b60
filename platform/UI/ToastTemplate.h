#pragma once
// The world-space toast an entity keeps above or below itself: a label and, when the toast uses it, a
// progress bar. Both fade in and out over half a second; a toast can stay up for five seconds and go
// again, and can flash its label. While the platform hides every HUD element, the toast ignores every
// call. Every timed step is a routine of this component. Main thread only.
#include <functional>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WorldText.h"
#include "platform/UI/SpriteProgressBar.h"
#include "platform/UI/ToastDisplayType.h"

namespace VerrinGamePlatform::UI {

class ToastTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<ToastTemplate> {};
    using Action = std::function<void()>;

    static constexpr float FadeTime = 0.5f;
    static constexpr float ShowTime = 5.0f;
    static constexpr float FlashTime = 0.5f;
    static constexpr float FlashLowAlpha = 0.7f;

    eng::RoutineHandle fadeRoutine;
    eng::RoutineHandle delayRoutine;
    eng::Ref<eng::WorldText> label;
    ToastDisplayType ToastType = ToastDisplayType::AboveEntity;
    // Every toast template carries a bar; enableProgressBar says whether this toast uses it.
    eng::Ref<SpriteProgressBar> progressbar;
    bool enableProgressBar = false;
    bool flashLabelText = false;

    // Hides the toast at once and hangs the template's root under the parent at the offset, upright.
    void AddToastToGameObject(eng::SceneObject& parent, ToastDisplayType toastType, eng::Vector3 offset,
                              bool enableBar, bool flashText);
    // Places the toast's parent object at the offset by the attaching rule.
    void SetOffset(eng::Vector3 offset);
    void SetVisible(bool visible, bool instant, bool includeBar, bool includeLabel);
    void SetVisibleSeperate(bool labelVisible, bool barVisible, bool instant, bool includeBar, bool includeLabel,
                            Action onComplete);
    // Shows, and hides again five seconds after the last call.
    void ShowToastForAMoment(bool instant, bool includeBar, bool includeLabel, bool fadeOutBar);
    void SetLabelScale(float scale);
    void SetLabelFontSize(float size);
    void SetFlashText(bool flashText);
    void FadeInOut();
    void RemoveToastFromGameObject();

    // The attaching rule: the offset turned by the z angle (degrees) of the object it is placed on, its
    // x and y stretched by |1 − cos| first.
    static eng::Vector3 TurnedOffset(eng::Vector3 offset, float zDegrees);

private:
    bool BarTakesPart(bool includeBar) const;
    eng::Routine Fade(bool barIn, bool labelIn, bool includeBar, bool includeLabel, bool barVisible,
                      bool labelVisible, Action onComplete);
    eng::Routine Flash();
    void StartFlash();
    void StopRoutine(eng::RoutineHandle& handle);
};

}  // namespace VerrinGamePlatform::UI

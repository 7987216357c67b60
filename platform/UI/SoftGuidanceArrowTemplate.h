#pragma once
// The soft-guidance arrow on the interface: points at a world object the hints want noticed, standing at
// that object's screen point kept inside the screen's edges, so it shows the way when the object is off
// screen. The interface root keeps it in a layer of its own, made transparent each time it shows the
// layer; tracking a target fades the arrow in over about 60 frames. An optional text can flash for as long
// as the arrow lives. The fade and the flash are routines of the arrow, so they stop when its layer is
// switched off. Main thread only.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

class SoftGuidanceArrowTemplate : public eng::Component {
public:
    // What is turned to point.
    eng::Ref<eng::UiRect> _rectTransform;
    // The world object followed; none leaves the arrow where it stands.
    eng::Ref<eng::SceneObject> _targetTransform;
    eng::Ref<eng::Image> ArrowImage;
    // Screen pixels kept free at every edge.
    float _edgePadding = 50.0f;
    eng::Ref<eng::RichLabel> _text;
    bool flashing = false;

    // Follows the target from now on; fades the arrow in when its object is active.
    void TrackGuidanceObject(eng::SceneObject* target);
    // Flashes the text, when there is one.
    void FadeInOut();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    eng::Routine FadeIn();
    eng::Routine Flash();

    eng::RoutineHandle _fadeIn;
};

}  // namespace VerrinGamePlatform::UI

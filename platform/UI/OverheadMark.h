#pragma once
// A question or exclamation mark over an entity's head that scales in and out. Which mark is drawn is
// chosen apart from the scale; a new mark is showing at its template's scale. While the platform hides
// every HUD element, ShowMark does nothing. Main thread only.
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "platform/UI/OverheadMarkTypes.h"

namespace VerrinGamePlatform::UI {

class OverheadMark : public eng::Component {
public:
    eng::Ref<eng::SceneObject> QuestionGold;
    eng::Ref<eng::SceneObject> QuestionGrey;
    eng::Ref<eng::SceneObject> ExclamationGold;
    float _animationTime = 0.2f;
    eng::Vector3 scaleOn{1.0f, 1.0f, 1.0f};
    eng::Vector3 scaleOff{0.0f, 0.0f, 0.0f};
    bool _isShowing = true;

    void ShowMark(OverheadMarkTypes markType);
    void FadeIn();
    void FadeOut();
};

}  // namespace VerrinGamePlatform::UI

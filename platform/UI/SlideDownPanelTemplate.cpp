#include "platform/UI/SlideDownPanelTemplate.h"

#include <algorithm>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Group.h"

namespace VerrinGamePlatform::UI {

void SlideDownPanelTemplate::SetUp(SlideDownType slideType, const std::string& titleText,
                                   const std::string& descriptionText, Callback onCompleteIn,
                                   Callback onCompleteOut, float hangTime) {
    type = slideType;
    if (eng::RichLabel* label = title.get()) label->text = titleText;
    if (eng::RichLabel* label = description.get()) label->text = descriptionText;
    _onCompleteIn = std::move(onCompleteIn);
    _onCompleteOut = std::move(onCompleteOut);
    _hangTime = hangTime;
}

void SlideDownPanelTemplate::ShowForAMoment() {
    startRoutine(Moment(sceneObject().transform().localPosition().y));
}

eng::Routine SlideDownPanelTemplate::Moment(float restingY) {
    eng::Transform& transform = sceneObject().transform();
    eng::Group* group = sceneObject().getComponent<eng::Group>();
    if (group == nullptr) group = &sceneObject().addComponent<eng::Group>();
    auto placeAt = [&transform](float y) {
        eng::Vector3 at = transform.localPosition();
        at.y = y;
        transform.setLocalPosition(at);
    };
    constexpr float SlideTime = 0.5f;
    group->alpha = 1.0f;
    placeAt(restingY + slideDistance);
    for (float e = 0.0f; e < SlideTime;) {
        co_yield nullptr;
        e += eng::engine().time().delta;
        const float p = std::min(e / SlideTime, 1.0f);
        const float q = 1.0f - p;
        placeAt(restingY + slideDistance * (q * q * q * q));
    }
    if (_onCompleteIn) _onCompleteIn();
    for (float e = 0.0f; e < _hangTime;) {
        co_yield nullptr;
        e += eng::engine().time().delta;
    }
    for (float e = 0.0f; e < SlideTime;) {
        co_yield nullptr;
        e += eng::engine().time().delta;
        const float p = std::min(e / SlideTime, 1.0f);
        group->alpha = 1.0f - p * p * p * p;
    }
    placeAt(restingY + slideDistance);
    group->alpha = 1.0f;
    // Last: the callback may hide or destroy this banner.
    if (const Callback out = _onCompleteOut) out();
}

}  // namespace VerrinGamePlatform::UI

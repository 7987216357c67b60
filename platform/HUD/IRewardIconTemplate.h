#pragma once
// A floating reward icon with a label, attached to an object, that moves and fades from its start to
// its end points. A component made from its template through the factory; the widget implements it.
// Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"

namespace VerrinGamePlatform::HUD {

class IRewardIconTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<IRewardIconTemplate> {};
    using Easing = std::function<float(float)>;
    using Callback = std::function<void()>;

    // Where icon and label go, and when: durations and delays in seconds. A callback left empty is not
    // called.
    struct Motion {
        eng::Vector3 iconEnd;
        eng::Vector3 labelEnd;
        float moveDuration = 0;
        float moveDelay = 0;
        float fadeInDuration = 0;
        float fadeOutDuration = 0;
        float waitDuration = 0;
        float fadeDelay = 0;
        float raysDelay = 0;
        float raysFade = 0;
        float raysWait = 0;
        Callback onMoveComplete;
        Callback onIconFadeComplete;
        Easing moveEasing;
        Easing fadeEasing;
    };

    // Puts the icon under the parent at the offset (local coordinates).
    virtual void AddRewardIconToGameObject(eng::SceneObject& parent, eng::Vector3 offset) = 0;
    virtual void SetUpLabel(const std::string& text, eng::Vector3 position) = 0;
    // Loads the item's sprite onto the icon, placed at the start position with the size.
    virtual eng::Task<> SetUpIcon(const std::string& itemID, eng::Vector3 startPosition, float size) = 0;
    // Moves icon and label to their ends, fading them in and out.
    virtual void AnimateAllToPoint(const Motion& motion) = 0;
    // The same with the icon's fade following the move.
    virtual void AnimateFadeAllToPoint(const Motion& motion) = 0;
    // The icon's image object.
    virtual eng::SceneObject* icon() const = 0;
};

}  // namespace VerrinGamePlatform::HUD

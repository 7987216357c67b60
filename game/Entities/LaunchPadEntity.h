#pragma once
// The launch pad beside the mission perch: it opens and closes with its animation (the animator's bool
// "Open"), and its touch area is the drop zone where a butterfly whose drawn path ends is sent to the
// perch. One per map, made from its marker and never saved; the mission bird opens and closes it.
//
// A component made by its kind's template factory; it holds nothing across frames. Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class Animator;
class BoxShape2;
}  // namespace eng

namespace Glissom::Entities {

class LaunchPadEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<LaunchPadEntity> {};

    // The shipped template: the touch area on the root (off until missions are unlocked) and the
    // animator whose controller knows "Open".
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    eng::Ref<eng::BoxShape2> padTouchArea;
    eng::Ref<eng::Animator> animator;

    void Open();
    void Close();
    // What the animator was last told; false without one.
    bool IsOpen() const;
    void SetTouchAreaEnabled(bool enabled);
};

}  // namespace Glissom::Entities

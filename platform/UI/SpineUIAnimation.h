#pragma once
// Plays a named skeletal animation on an interface element, optionally keeping the skeleton hidden
// until the first play. A name the skeleton lacks is logged and plays nothing. Main thread only.
#include <optional>
#include <string>

#include "engine/Animation/Skeleton.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::UI {

class SpineUIAnimation : public eng::Component {
public:
    eng::Ref<eng::Skeleton> skeletonGraphic;
    bool disableOnStart = false;
    std::string animationName;

    // No name: the component's own animationName.
    void PlayAnimation(bool loop, const std::optional<std::string>& name = std::nullopt, int trackIndex = 0);
    void PlaySingleAnimation(const std::optional<std::string>& name = std::nullopt, int trackIndex = 0) {
        PlayAnimation(false, name, trackIndex);
    }
    void PlayLoopAnimation(const std::optional<std::string>& name = std::nullopt, int trackIndex = 0) {
        PlayAnimation(true, name, trackIndex);
    }

protected:
    void onStart() override;
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// The frog's seasonal moustache: during the window the misc data sets ("MovemberStartUnix" to
// "MovemberEndUnix", Unix seconds) two halves sit on whichever tuned head sprite of the frog shows, and the
// moustache grows in three stages as the window passes (one third each). The stage is fixed when the
// component starts; outside the window it switches itself off. Each frame, after the animation, the halves
// follow the head's place, turn, scale, colour and drawing order. Not an entity: no touch, save or messages.
//
// A component on the frog's object, its collaborators handed over by the frog. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Maths/Quaternion.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"

namespace eng {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace eng
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::Managers {
class MiscManager;
}

namespace Glissom::Entities {

class FrogMovemberMustache : public eng::Component {
public:
    using MiscManager = VerrinGamePlatform::Managers::MiscManager;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;

    static constexpr const char* START_KEY = "MovemberStartUnix";
    static constexpr const char* END_KEY = "MovemberEndUnix";
    static constexpr const char* ANIMATION_ROOT = "Frog";
    static constexpr const char* NOSTRIL_PART = "nostril";
    static constexpr float FRONT_Z = -0.5f;
    static constexpr float BEHIND_Z = 0.5f;

    struct HeadVariantTuning {
        std::string partName;
        eng::Vector2 offset;
        float rotZ = 0.0f;
        float counterRotZ = 0.0f;
        eng::Vector2 squash{1.0f, 1.0f};
        bool rightBehindHead = false;
    };

    FrogMovemberMustache();

    std::array<std::shared_ptr<eng::Sprite>, 3> _leftStages, _rightStages;
    std::vector<HeadVariantTuning> _headVariants;
    float _gap = 0.0f;
    std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, HeadVariantTuning>> _heads;
    eng::Ref<eng::SpriteRenderer> _nostril;
    eng::Ref<eng::SpriteRenderer> _left, _right;
    int _stage = -1;

    void Init(MiscManager* miscManager, TimeManager* timeManager);
    // -1 outside the window (or without one), else 0, 1 or 2.
    int GetStage() const;
    // The stage at a moment of a window: the same rule without the clock.
    static int StageAt(std::int64_t start, std::int64_t end, std::int64_t now);
    eng::SpriteRenderer& CreateHalf(const std::string& halfName, eng::SceneObject& parent);
    // The first tuned head on show: enabled, active and not faded out; null when none.
    const std::pair<eng::Ref<eng::SpriteRenderer>, HeadVariantTuning>* FindActiveHead() const;
    void PlaceHalf(eng::SpriteRenderer& half, const std::shared_ptr<eng::Sprite>& sprite,
                   const eng::SpriteRenderer& head, eng::Vector3 position, eng::Quaternion rotation,
                   eng::Vector2 scale, eng::Color color, float z);

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void HideHalves();

    MiscManager* _miscManager = nullptr;
    TimeManager* _timeManager = nullptr;
};

}  // namespace Glissom::Entities

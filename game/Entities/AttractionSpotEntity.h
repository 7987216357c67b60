#pragma once
// A touchable spot of the incubator for one flower attribute: a tap on a spot with an attribute calls
// OnSpotTouched with the attribute's name ("size", "region" or "rarity"); a spot without one takes no
// touches at all, so the tap goes on to whatever lies below.
//
// A component on a part of the incubator's template; the incubator gives it its touch manager. Main
// thread only.
#include <functional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Maths/Vector2.h"
#include "engine/Scene/Component.h"

namespace Quorrel::Groundwell {
class TouchManager;
}

namespace Glissom::Entities {

class AttractionSpotEntity : public eng::Component {
public:
    enum class FlowerAttributes { none = 0, size = 1, region = 2, rarity = 3 };
    using TouchManager = Quorrel::Groundwell::TouchManager;

    using Inject = eng::Deps<TouchManager&>;
    // Registers the spot's touch handlers at the entities' priority.
    void Init(TouchManager& touchManager);

    FlowerAttributes flowerAttributeType = FlowerAttributes::none;
    std::function<void(std::string)> OnSpotTouched;

    static std::string AttributeName(FlowerAttributes attribute);

    bool OnTouchDown(eng::Vector2 position);
    bool OnTouchUp(eng::Vector2 position);

protected:
    TouchManager* _touchManager = nullptr;
};

}  // namespace Glissom::Entities

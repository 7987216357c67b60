#pragma once
// The caterpillar: the butterfly's second stage. It hatches from an egg, is moved out of the incubator to
// a grow spot, is fed leaves through its levels and becomes a pupa.
//
// A component on its entity's object, made by its kind's template factory; main thread only.
#include <functional>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector2.h"
#include "platform/Entities/GameEntity.h"

namespace Glissom::Entities {

class CaterpillarEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<CaterpillarEntity> {};

    // Run at the end of the start-up; the egg uses it to play the hatch.
    Action OnInit;
    // Set by the egg when it did not hatch in the incubator.
    bool spawningInGrowSpot = false;

    // A tap forwarded by the incubator: the same as a touch that ends on the caterpillar.
    void ExternalTouchCall(eng::Vector2 position);
    // The egg's hatch: the birth clips.
    void PlayHatchSequence();
    // Shows the text on the caterpillar's toast for a moment.
    void ShowToastForAMoment(const std::string& text);
    // Whether it occupies an egg slot of a room that holds an incubator.
    bool IsCaterpillarInIncubator() const;
};

}  // namespace Glissom::Entities

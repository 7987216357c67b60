#pragma once
// The speech bubble an entity can show. A component made from its template through the factory; the
// entity base only keeps the factory for the entities derived from it, which add the calls they make.
// Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::HUD {

class ISpeechBubble : public eng::Component {
public:
    class Factory : public eng::Factory<ISpeechBubble> {};
};

}  // namespace VerrinGamePlatform::HUD

#pragma once
// The base of the interface root's layer components (the heads-up bars and the entity status panel).
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::UI {

class StaticInterfaceContainer : public eng::Component {};

}  // namespace VerrinGamePlatform::UI

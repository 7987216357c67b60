#pragma once
// A marker under an entity that the guidance overlay points at; the entity shows or hides its object.
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::Tutorials {

class GuidanceTargetInScene : public eng::Component {};

}  // namespace VerrinGamePlatform::Tutorials

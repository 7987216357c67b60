#pragma once
// What a mini-event variant re-skins: the images that show the sprite named by the variant followed by
// the suffix. A plain record of a template.
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/UI/Image.h"

namespace VerrinGamePlatform::UI {

struct MiniEventUIVariantTarget {
    std::string SpriteSuffix;
    std::vector<eng::Ref<eng::Image>> Images;
};

}  // namespace VerrinGamePlatform::UI

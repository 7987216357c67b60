#pragma once
// The extra mesh a RichLabel keeps on a child object for glyphs drawn from fallback fonts: only the name
// of the material it draws with. Plain data.
#include <string>

#include "engine/Scene/Component.h"

namespace eng {

class RichLabelSubMesh : public Component {
public:
    std::string sharedMaterial;
};

}  // namespace eng

#pragma once
// The three resource costs of the next storage slot on the storage menu's expansion slot: twigs, leaves
// and sap, each as held / price. Plain data on its template; the grid button fills it.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

class ResourceContainerTemplate : public eng::Component {
public:
    eng::Ref<eng::RichLabel> TwigLabel, LeafLabel, SapLabel;
};

}  // namespace VerrinGamePlatform::UI

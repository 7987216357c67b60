#pragma once
// The chop counter an expansion block shows: template references only, filled and driven by the expansion
// block entity. Made by its factory from the scene's template. Main thread only.
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::Effects {

class ChopContainer : public eng::Component {
public:
    class Factory : public eng::Factory<ChopContainer> {};

    eng::Ref<eng::SpriteRenderer> costIcon;
    eng::Ref<eng::SpriteRenderer> symbolIcon;
    eng::Ref<eng::SceneObject> chopIconsContainer;
    eng::Ref<eng::SceneObject> chopContainer;
    eng::Ref<eng::RichLabel> costLabel;
    std::vector<eng::Ref<eng::SpriteRenderer>> chopIcons;
};

}  // namespace VerrinGamePlatform::Effects

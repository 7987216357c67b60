#pragma once
// A decoration menu's grid button, as far as the menu installers go: the component its template carries,
// made through its factory. The menu itself fills it in.
#include "engine/Injection/Factory.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::UI {

class DecorationItemButton : public eng::Component {
public:
    class Factory : public eng::Factory<DecorationItemButton> {};
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// The flower placement menu's container of one set's flowers, as far as the menu installers go: the
// component its template carries, made through its factory. The menu itself fills it in.
#include "engine/Injection/Factory.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::UI {

class MenuFlowerPlacementSetContainer : public eng::Component {
public:
    class Factory : public eng::Factory<MenuFlowerPlacementSetContainer> {};
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// A graphic in one of two colours. Main thread only.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"
#include "engine/UI/Graphic.h"

namespace VerrinGamePlatform::UI {

class OnOffGraphicTinter : public eng::Component {
public:
    eng::Ref<eng::Graphic> graphic;
    bool isOn = false;
    eng::Color onColour;
    eng::Color offColour;

    void Set(bool on) {
        isOn = on;
        if (eng::Graphic* shown = graphic.get()) shown->color = on ? onColour : offColour;
    }
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// The extra population offer's entry in the shop menu: a fixed picture and text, nothing to buy here.
#include "engine/Injection/Factory.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

class ShopExtraPopulationBlock : public ShopFixedPanel {
public:
    class Factory : public eng::Factory<ShopExtraPopulationBlock> {};
    static constexpr const char* TemplateName = "ShopExtraPopulationBlock";
    static void BuildTemplate(eng::SceneObject& object) { BuildPanel<ShopExtraPopulationBlock>(object); }
};

}  // namespace VerrinGamePlatform::UI

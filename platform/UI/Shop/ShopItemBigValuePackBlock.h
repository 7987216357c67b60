#pragma once
// The value pack's block: the pack block on a larger template, with six content slots.
#include "platform/UI/Shop/ShopItemPackBlock.h"

namespace VerrinGamePlatform::UI {

class ShopItemBigValuePackBlock : public ShopItemPackBlock {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopItemBigValuePackBlock> {};
    static constexpr const char* TemplateName = "ShopItemBigValuePackBlock";
    static void BuildTemplate(eng::SceneObject& object);
};

}  // namespace VerrinGamePlatform::UI

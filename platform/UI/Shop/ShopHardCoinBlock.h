#pragma once
// A hard-currency pack's block: the amount, the real price, the double bonus until the first such pack is
// bought, and the gift badge once one has been. Buyable only online; it wires its own buy press.
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "platform/UI/Shop/ShopBlockBase.h"

namespace VerrinGamePlatform::UI {

class ShopHardCoinBlock : public ShopBlockBase {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopHardCoinBlock> {};
    static constexpr const char* TemplateName = "ShopHardCoinBlock";
    static void BuildTemplate(eng::SceneObject& object);

    eng::Ref<eng::Image> ItemIcon;
    eng::Ref<eng::RichLabel> ItemNum, PriceLabel;
    eng::Ref<eng::SceneObject> DoubleBonus;

    void ShowBlock(Record itemData) override;

private:
    eng::Connection _pressConnection;
};

}  // namespace VerrinGamePlatform::UI

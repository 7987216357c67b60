#pragma once
// The interface's value particle: the currency particle shown on an image, rising 125 interface units,
// without a sparkle; it fades its image and goes. Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/UI/Image.h"
#include "game/Effects/CurrencyParticle.h"

namespace Glissom::Effects {

class CurrencyParticleUI : public CurrencyParticle {
public:
    class Factory : public eng::Factory<CurrencyParticleUI> {};

    static constexpr float InterfaceHeight = 125.0f;

    eng::Ref<eng::Image> currencyImage;

    void SetSprite(std::shared_ptr<eng::Sprite> sprite) override;
    void SetIconScale(eng::Vector3 scale) override;

protected:
    void onStart() override;
};

}  // namespace Glissom::Effects

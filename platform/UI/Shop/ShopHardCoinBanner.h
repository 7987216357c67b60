#pragma once
// The first hard-currency purchase's banner: its title reads "HC_FIRST_PURCHASE" from when it is made.
// The menu shows it while the player has bought no hard-currency pack and hides it at the first.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "platform/UI/Shop/ShopTitleBanner.h"

namespace VerrinGamePlatform::UI {

class ShopHardCoinBanner : public ShopTitleBanner {
public:
    class Factory : public eng::Factory<ShopHardCoinBanner> {};
    static constexpr const char* TemplateName = "ShopHardCoinBanner";
    static constexpr const char* TITLE_TEXT = "HC_FIRST_PURCHASE";
    static void BuildTemplate(eng::SceneObject& object);

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>>;
    void Init(ILocalisationProvider* localisationManager);
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// The ad tokens' header in the shop: Setup titles it "AD_TOKEN_REWARDS_AVAILABLE" with the shop's
// currency sign as {0}. The menu makes it only while videos are unlocked and the store gave a sign.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "platform/UI/Shop/ShopTitleBanner.h"

namespace VerrinGamePlatform::Managers {
class ShopManager;
}

namespace VerrinGamePlatform::UI {

class ShopAdTokenBanner : public ShopTitleBanner {
public:
    class Factory : public eng::Factory<ShopAdTokenBanner> {};
    static constexpr const char* TemplateName = "ShopAdTokenBanner";
    static constexpr const char* TITLE_TEXT = "AD_TOKEN_REWARDS_AVAILABLE";
    static void BuildTemplate(eng::SceneObject& object);

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<Managers::ShopManager>>;
    void Init(ILocalisationProvider* localisationManager, Managers::ShopManager* shopManager);

    void Setup();

private:
    Managers::ShopManager* _shopManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI

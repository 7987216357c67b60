#pragma once
// The panel of the creature hired for hard currency (menu key "HC_ENTITY", scene "MenuHCEntity"): either
// its information page or its discounted hire offer, each in a block of its own (the other block
// hidden). The offer shows the full price (struck through, or as the bundle's worth when the full-price
// pack shows its value), the discounted price and the whole percentage taken off, and its hire button
// runs the opener's action. The hire needs the store, so the button is pressable only while the device
// has a network and the server client is online, for as long as the panel exists.
//
// BuildScene makes the scene by code, its view injected as it is built; every service is optional.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
class SceneObject;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Stagehold {
class IPlatformServer;
}

namespace VerrinGamePlatform::UI {

class MenuHCEntityView : public UIViewVGP, public Stagehold::IOfflineSubscribable {
public:
    static constexpr const char* SceneName = "MenuHCEntity";
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using ShopItem = std::shared_ptr<Managers::ShopViewItemDetail>;

    eng::Ref<eng::RichLabel> Header;
    eng::Ref<eng::SceneObject> InfoBlock;
    eng::Ref<eng::RichLabel> InfoTitle, InfoDesc;
    eng::Ref<eng::SceneObject> DiscountBlock;
    eng::Ref<eng::RichLabel> DiscountTitle, DiscountDesc;
    eng::Ref<eng::Button> HireButton;
    eng::Ref<eng::RichLabel> FullPriceLabel, RealPriceLabel;
    eng::Ref<eng::SceneObject> PercentContainer;
    eng::Ref<eng::Image> PercentIcon;
    eng::Ref<eng::RichLabel> PercentLabel;
    eng::Ref<eng::SceneObject> FullPriceCrossOut;

    // What the last discount page was given.
    ShopItem shopItemDiscount, shopItemOriginal;
    std::function<void()> onHireClick;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<Stagehold::IPlatformServer>>;
    void Init(ILocalisationProvider* localisation, Stagehold::IPlatformServer* platformServer);

    void SetUpDiscount(ShopItem discount, ShopItem original, std::function<void()> OnHireClick);
    void SetUpInfo();
    void SetUpHireButtonOnlineStatus(bool isOnline);
    void GoOnline() override { SetUpHireButtonOnlineStatus(true); }
    void GoOffline() override { SetUpHireButtonOnlineStatus(false); }

    // The whole percentage the discounted price takes off the full one, halves to the even neighbour;
    // 0 when the full price is not above 0.
    static int PercentOff(float discountedPrice, float fullPrice);

    // Called as the menu scene's container goes with the game scene's: the panel lets go of the server
    // client, which may go before the panel's scene does.
    void Dispose();

    static MenuHCEntityView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    std::string Text(const std::string& key) const;
    std::string Text(const std::string& key, const std::string& argument) const;
    void ShowBlocks(bool info);

    ILocalisationProvider* _localisation = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    bool _subscribed = false;
};

}  // namespace VerrinGamePlatform::UI

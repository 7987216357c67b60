#pragma once
// The timed offer's pop-up (menu key "SHOP_OFFER", scene "MenuShopOffer"): the offer's pack, its title,
// its text (hidden when the text is empty or "-"), the percentage it takes off and a count-down that
// follows the offer each frame. While the pop-up is enabled it listens for the offer's end; when the
// offer ends it closes: the root's blocker listeners are cleared, the topmost dialog closes, and the
// bare bottom buttons come back.
//
// BuildScene makes the scene by code, its view injected as it is built; every service is optional.
// What it hands out holds it by handle, its tasks are its own. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Image;
class RichLabel;
class Scene;
class SceneObject;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Stagehold {
class IPlatformServer;
}
namespace VerrinGamePlatform::Managers {
class ShopOfferManager;
}

namespace VerrinGamePlatform::UI {

class ShopOfferBlock;
class StaticInterfaceLayer;

class MenuShopOfferView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "MenuShopOffer";
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ShopItem = std::shared_ptr<Managers::ShopViewItemDetail>;

    eng::Ref<eng::RichLabel> Title;
    eng::Ref<eng::SceneObject> DescriptionContainer;
    eng::Ref<eng::Image> DescriptionImage;
    eng::Ref<eng::RichLabel> DescriptionLabel;
    eng::Ref<eng::RichLabel> Timer;
    // The offer's pack, drawn by its block; the pop-up fills the block's percentage.
    eng::Ref<::VerrinGamePlatform::UI::ShopOfferBlock> ShopOfferBlock;

    // What the last set-up was given.
    ShopItem shopItem;
    std::string displayTextKey;
    std::function<void()> onBuyClick;

    // The server client is asked only for the pack block's sake, at the end (see Dispose).
    using Inject = eng::Deps<eng::Optional<Managers::ShopOfferManager>, eng::Optional<StaticInterfaceLayer>,
                             eng::Optional<IAudioController>, eng::Optional<ILocalisationProvider>,
                             eng::Optional<AnalyticsManager>, eng::Optional<Stagehold::IPlatformServer>>;
    void Init(Managers::ShopOfferManager* shopOfferManager, StaticInterfaceLayer* staticInterfaceLayer,
              IAudioController* audio, ILocalisationProvider* localisation, AnalyticsManager* analytics,
              Stagehold::IPlatformServer* platformServer = nullptr);

    // Fills the pop-up for the offer's pack; the set-up, which awaits the pack's block, runs on without
    // being waited for.
    void SetUp(ShopItem item, const std::string& textKey, std::function<void()> onBuy);
    void OnShopOfferEnded();
    // Whether the description shows for a text.
    static bool ShowsDescription(const std::string& text) { return !text.empty() && text != "-"; }

    // Called as the menu scene's container goes with the game scene's: the pop-up lets go of the
    // services, which may go before its scene does, and so does its pack block: the block leaves the
    // server client's subscribers and forgets its services.
    void Dispose();

    static MenuShopOfferView& BuildScene(eng::Scene& scene);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    std::string Text(const std::string& key) const;
    std::string Text(const std::string& key, const std::string& argument) const;
    void ListenForOfferEnd();
    void UpdateTimer();
    eng::Task<> SetUpAsync();
    eng::Task<> CloseAfterOfferEnd();

    Managers::ShopOfferManager* _shopOfferManager = nullptr;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    IAudioController* _audio = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    AnalyticsManager* _analytics = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    eng::Connection _offerEnded;
};

}  // namespace VerrinGamePlatform::UI

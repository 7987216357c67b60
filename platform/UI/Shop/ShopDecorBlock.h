#pragma once
// A decoration offer's block: name, description, picture, price and the time the offer has left,
// counted from when the record was first shown; the block hides itself once less than a second is left.
// The count-down text is drawn when shown, not while the menu stays open. Buyable online while not sold
// out.
#include <cstdint>
#include <string>

#include "engine/Objects/Ref.h"
#include "platform/UI/Shop/ShopBlockBase.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}

namespace VerrinGamePlatform::UI {

class ShopDecorBlock : public ShopBlockBase {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    class Factory : public ShopBlockBase::FactoryOf<ShopDecorBlock> {};
    static constexpr const char* TemplateName = "ShopDecorBlock";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr const char* COUNTDOWN_TEXT = "SHOP_COUNTDOWN_TIME_TEXT";

    using Inject = InjectWith<eng::Optional<TimeManager>>;
    void Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
              IAudioController* audioController, Managers::PlayerInventory* playerInventory,
              IServerCommandFactory* serverCommandFactory, Stagehold::IPlatformServer* platformServer,
              IDialogManager* dialogManager, Managers::RewardVideoManager* rewardVideoManager,
              TimeManager* timeManager);

    eng::Ref<eng::Image> CurrencyIcon, DecorIcon;
    eng::Ref<eng::RichLabel> DecorNameLabel, DecorDescLabel, CurrencyNumLabel, TimeLeftLabel;
    eng::Ref<eng::SceneObject> SoldOutIcon;
    // The shipped decoration offers show their record's picture from the template; a template may show the
    // decoration's own item picture instead.
    bool UseDynamicDecorImage = false;

    void ShowBlock(Record itemData) override;
    void RefreshBlock() override;

    // The count-down's argument for seconds left (at least 1): "{0}h" below a day, else "{0}d {1}h",
    // the hours rounded up.
    static std::string TimeLeftText(std::int64_t secondsLeft);
    // The seconds the offer has left; 0 before it was shown.
    std::int64_t SecondsLeft() const;

    void Dispose() override;

private:
    TimeManager* _timeManager = nullptr;
    std::int64_t _firstShownTimeStamp = -1;
};

}  // namespace VerrinGamePlatform::UI

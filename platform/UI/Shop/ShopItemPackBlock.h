#pragma once
// A pack of several contents in the shop: title, picture and panel, the pack's worth and its price, a
// row of content slots (picture and name) with the description in the slot after the last content,
// limit and sold-out marks and, for a pack of the calendar's server-wide stock, the count or the time
// left. Buyable online while not sold out.
//
// Redraws run as the block's own tasks, each picture load awaited before the next step; a redraw that
// a newer one (or a new record) overtook during a load stops there. A global pack with a count keeps
// that count with the block from when it is shown, lowers it on each purchase of its record and raises
// the server's public counter by one; its purchase handler is the block's own and goes with it.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "platform/Data/ShopPackContent.h"
#include "platform/UI/MenuShopItem.h"
#include "platform/UI/Shop/ShopBlockBase.h"

namespace VerrinGamePlatform::UI {

class ShopItemPackBlock : public ShopBlockBase {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopItemPackBlock> {};
    static constexpr const char* TemplateName = "ShopItemPackBlock";
    // Fills a copy's root with the block and its parts: five content slots.
    static void BuildTemplate(eng::SceneObject& object);

    static constexpr const char* GLOBAL_COUNT_TEXT = "SHOP_COUNTDOWN_TIME_TEXT_2";
    static constexpr const char* GLOBAL_TIME_TEXT = "SHOP_COUNTDOWN_TIME_TEXT_4";
    static constexpr const char* LAST_CHANCE_TEXT = "SHOP_LASTCHANCE";
    static constexpr const char* ONE_TIME_TEXT = "ONE_TIME_OFFER";
    static constexpr const char* BUNDLE_VALUE_TEXT = "BUNDLE_VALUE";
    // Below this many seconds left a global pack without a count shows the last-chance text.
    static constexpr std::int32_t LAST_CHANCE_SECONDS = 120;

    eng::Ref<eng::SceneObject> LimitIcon, SoldOutIcon, DescObj;
    eng::Ref<eng::RichLabel> Title, Description, FullPriceLabel;
    eng::Ref<eng::Image> FullPriceCrossOut;
    eng::Ref<eng::RichLabel> RealPriceLabel;
    eng::Ref<eng::Image> PanelBacking, ItemIcon;
    // The content slots, in display order.
    std::vector<eng::Ref<MenuShopItem>> ShopItems;

    // The base's show, then the global pack's count or time left.
    void ShowBlock(Record itemData) override;
    // Starts the pack's redraw without waiting.
    void RefreshBlock() override;
    // Starts loading the pack's pictures into the loader's cache without waiting.
    void PreloadSprites();

    // The server-wide stock this block counts down; none when it counts none.
    const std::optional<std::int32_t>& GlobalQuantityRemaining() const { return _globalQuantityRemaining; }
    // The last redraw started; done once it is drawn (or overtaken).
    const eng::Task<>& Drawing() const { return _drawing; }

protected:
    // Builds the pack's parts with `slots` content slots on a copy's root whose block is already added.
    static void BuildParts(eng::SceneObject& object, ShopItemPackBlock& block, int slots);

    // The pack redraw; false when it was overtaken during a load (the caller stops too).
    eng::Task<bool> RefreshPack();
    // Whether the redraw numbered `run` still stands for what the block shows.
    bool IsCurrentRun(int run) const { return run == _refreshRun && _itemData != nullptr; }
    // Starts a new redraw: later loads of an earlier one stop where they wait.
    int BeginRun() { return ++_refreshRun; }
    // Sold out by the record's limits or by the stock this block counts.
    bool IsPackSoldOut() const;

    // Awaits a picture of the redraw numbered `run` and puts it into image; false when the redraw was
    // overtaken meanwhile (the image is left alone then).
    eng::Task<bool> SetLoaded(eng::Ref<eng::Image> image, SpriteTask load, int run);
    // Slot `index` for the contents: named with its icon shown, or hidden (null) past the last content.
    // Whether a named slot shows is the caller's.
    MenuShopItem* DrawSlot(std::size_t index, const std::vector<Data::ShopPackContent>& contents);

    using ShopBlockBase::Text;
    std::string Text(const std::string& key, const std::vector<std::string>& args) const;

    eng::Task<> _drawing;

private:
    eng::Task<> Draw();
    void SetUpGlobalPack();
    void OnGlobalPackPurchased();
    void IncrementPublicCounter() const;

    std::optional<std::int32_t> _globalQuantityRemaining;
    int _refreshRun = 0;
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// The pack block of the timed offer pop-up: a pack block drawn from its record alone (the localised
// description, no global-stock, last-chance or one-time texts, no description slot), the worth either as
// "BUNDLE_VALUE" or as the struck-out worth beside the price, and the pop-up's percentage off, which the
// pop-up fills. Its press runs the pop-up's buy action. A content slot shows once its picture has
// loaded. Its redraw on the record's OnRefresh is its own connection and goes with the block.
// Main thread only.
#include <functional>

#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "platform/UI/Shop/ShopItemPackBlock.h"

namespace VerrinGamePlatform::UI {

class ShopOfferBlock : public ShopItemPackBlock {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopOfferBlock> {};
    static constexpr const char* TemplateName = "ShopOfferBlock";
    // Fills a copy's root with the block, its four content slots and the percentage parts.
    static void BuildTemplate(eng::SceneObject& object);

    eng::Ref<eng::SceneObject> PercentContainer;
    eng::Ref<eng::Image> PercentIcon;
    // Filled by the offer pop-up ("PERCENT_OFF").
    eng::Ref<eng::RichLabel> PercentLabel;

    // Binds the record (without the base show) and draws it; completes when drawn. The sheen then shows
    // on a record never shown, and the buy button's press plays the button sound and runs onBuyClick,
    // in place of every earlier listener.
    eng::Task<> SetUp(Record record, Action onBuyClick);
    // Redraws the record; completes when drawn.
    eng::Task<> Refresh();
    // Starts Refresh without waiting.
    void OnRefresh();
    // The offer's own redraw (what the record's OnRefresh runs).
    void RefreshBlock() override { OnRefresh(); }

private:
    eng::Task<> RunSetUp(Record record, Action onBuyClick);
    eng::Task<> RunRefresh();

    eng::Connection _onRefreshConnection;
};

}  // namespace VerrinGamePlatform::UI

// The shop's blocks as the menu makes them (each kind from its template through its factory, injected
// from a container) over the fixture's inventory, the real catalogue and purchase flow, and a recording
// dialog manager: what they show, their buy buttons' states, their presses, and what they leave on the
// shared record when they go.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/OnOffGraphicTinter.h"
#include "platform/UI/Shop/ShopAdTokenBlock.h"
#include "platform/UI/Shop/ShopBeetleBankBlock.h"
#include "platform/UI/Shop/ShopBumbleBeeBlock.h"
#include "platform/UI/Shop/ShopCarpenterBeeBlock.h"
#include "platform/UI/Shop/ShopDailyDealBlock.h"
#include "platform/UI/Shop/ShopDecorBlock.h"
#include "platform/UI/Shop/ShopHC2SCBlock.h"
#include "platform/UI/Shop/ShopHCEntityBlock.h"
#include "platform/UI/Shop/ShopHCShopBlock.h"
#include "platform/UI/Shop/ShopHardCoinBlock.h"
#include "platform/UI/Shop/ShopItemSingleBlock.h"
#include "tests/support/NetworkStatePlatformServer.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/StartedBuffs.h"
#include "tests/support/StaticInterfaceLayerFixture.h"
#include "tests/support/TableLocalisationProvider.h"

namespace {
namespace shop_blocks_test {

using VerrinGamePlatform::Enumerations::ShopViewItemTypes;
using VerrinGamePlatform::Managers::ShopManager;
using VerrinGamePlatform::Managers::ShopPurchaseManager;
using VerrinGamePlatform::Managers::ShopViewItemDetail;
using namespace VerrinGamePlatform::UI;

constexpr const char* kBeetleBankSku = "com.pellumbra.glissom.o_basic_005";

class ShopBlocksTest : public test::PlayerInventoryFixture {
protected:
    void SetUp() override {
        time.SetEpoch(1700000000);
        auto bee = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
        bee->id = "B_BEE_HALF";
        bee->multipliers = "multBeePrice:0.5";
        bee->OnAfterDeserialize();
        table<VerrinGamePlatform::Data::BuffItem>().items.push_back(bee);
        reference.ManualStart();
        buffs.Start(time, reference, inventory.get(), build);
        addPack("O_BASIC_005", "O_BASIC_005", "", {"piggyBank:1"}, 2.99f);
        addPack("O_DAILYDEAL_001", "-", "HC_5", {"SC:50"}, 0.0f);
        addPack("O_BEE_CARPENTER_01", "O_BEE_CARPENTER_01", "", {"carpenterBee:1"}, 4.99f);
        addPack("O_BEE_CARPENTER_02", "O_BEE_CARPENTER_02", "", {"carpenterBee:1"}, 2.99f, 4.99f);
        addPack("O_HC1", "O_HC1", "", {"HC:100"}, 0.99f);
        reference.ShopPackData.back()->valueHC = 100.0f;
        addRow(1, {"O_BASIC_005", "O_DAILYDEAL_001"});
        addRow(2, {"O_BEE_CARPENTER_01"});
        addRow(3, {"O_BEE_CARPENTER_02"});
        addRow(4, {"O_HC1"});
        texts.texts = {{"SHOP_CANAFFORD_TEXT_SINGLE", "Buy {1}{0} for {2} {3}"},
                       {"SHOP_REAL_MONEY_TEXT", " (store)"},
                       {"HC_PLURAL", "gems"},
                       {"SC_PLURAL", "coins"},
                       {"SHOP_COUNTDOWN_TIME_TEXT", "{0} left"},
                       {"DIALOG_BEETLE_BANK", "Saved!"},
                       {"O_BEE_BUMBLE_TITLE", "Bumblebee"}};
        shop.Init(*inventory, &reference, &texts, &time, {}, &misc);
        built = shop.ManualStart();
        ASSERT_TRUE(engine.runUntil([&] { return built.isCompleted(); }, 100));
        flow.Init(*inventory, time, nullptr, texts, shop, dialogs, nullptr, reference, nullptr, analytics,
                  misc, nullptr);
        flow.ManualStart();
        shop.SetSkuPrice({{kBeetleBankSku, {"USD", 2.99}},
                          {"com.pellumbra.glissom.o_bee_carpenter_01", {"USD", 4.99}},
                          {"com.pellumbra.glissom.o_bee_carpenter_02", {"USD", 2.99}},
                          {"com.pellumbra.glissom.o_hc1", {"USD", 0.99}}});

        container.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        container.bindInstance<ShopManager>(shop);
        container.bindInstance<ShopPurchaseManager>(flow);
        container.bindInstance<Quorrel::Audio::IAudioController>(audio);
        container.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        container.bindInstance<Stagehold::IPlatformServer>(network);
        container.bindInstance<IDialogManager>(dialogs);
        container.bindInstance<VerrinGamePlatform::Managers::BuffManager>(buffs.buffs);
        container.bindInstance<Quorrel::Groundwell::Managers::TimeManager>(time);
        // The interface root the glowbug offer closes back to.
        root = test::BuildPanelRoot(engine, "EntityStatusMoth").root;
        root->Init(nullptr, nullptr, nullptr, nullptr, nullptr, inventory.get(), nullptr, &audio, nullptr,
                   nullptr);
        Frame();
        root->GameSceneLoaded = true;
        container.bindInstance<StaticInterfaceLayer>(*root);
        Bind<ShopItemSingleBlock>();
        Bind<ShopCarpenterBeeBlock>();
        Bind<ShopBumbleBeeBlock>();
        Bind<ShopBeetleBankBlock>();
        Bind<ShopDailyDealBlock>();
        Bind<ShopHCShopBlock>();
        Bind<ShopAdTokenBlock>();
        Bind<ShopDecorBlock>();
        Bind<ShopHCEntityBlock>();
        Bind<ShopHardCoinBlock>();
        Bind<ShopHC2SCBlock>();
        container.build();
    }
    // The blocks go before the services they were given, as a menu's go before the game scene's.
    void TearDown() override {
        for (const eng::Ref<ShopBlockBase>& block : made)
            if (ShopBlockBase* still = block.get()) still->sceneObject().destroy();
        Frame();
        flow.Dispose();
    }

    template <class Kind>
    void Bind() {
        VerrinGamePlatform::Installers::BindTemplateFactory<typename Kind::Factory>(
            container, {Kind::TemplateName, &Kind::BuildTemplate}, Kind::TemplateName);
    }
    // A block as the menu makes one, started.
    template <class Kind>
    Kind& Make() {
        Kind& block = container.resolve<typename Kind::Factory>().Create();
        made.emplace_back(&block);
        Frame();
        return block;
    }
    void Frame(int frames = 1) { engine.tickFrames(frames, 1.0 / 60.0); }

    void addPack(const std::string& id, const std::string& shortSku, const std::string& price,
                 std::vector<std::string> contents, float priceUSD, float valueUSD = 0.0f) {
        auto pack = std::make_shared<VerrinGamePlatform::Data::ShopPackItem>();
        pack->id = id;
        pack->title = id + "_TITLE";
        pack->shortSku = shortSku;
        pack->priceCurrency = price;
        pack->priceUSD = priceUSD;
        pack->valueUSD = valueUSD > 0.0f ? valueUSD : priceUSD;
        pack->active = true;
        pack->contents = std::move(contents);
        pack->OnAfterDeserialize();
        reference.ShopPackData.push_back(pack);
    }
    void addRow(int id, std::vector<std::string> packs) {
        auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
        row->id = id;
        row->packs = packs;
        row->Packs = std::move(packs);
        row->sortStyle = "ordered";
        reference.ShopListData.push_back(row);
    }
    // A record of its own, bound to the pack's saved record as the catalogue binds one.
    std::shared_ptr<ShopViewItemDetail> Record(const std::string& name, ShopViewItemTypes type) {
        auto made = std::make_shared<ShopViewItemDetail>();
        made->ItemType = type;
        made->Title = name + "_TITLE";
        inventory->GetOrCreateShopItem(name);
        made->BindBucketData(inventory->ShopBucketData(), name);
        return made;
    }

    // The saving payouts the server's ledger has booked.
    std::size_t PiggyBankPayouts() {
        std::size_t payouts = 0;
        for (const auto& call : ledgerCalls())
            if (call.kind == "add" && call.text == "piggyBank" && call.amount == 40) ++payouts;
        return payouts;
    }

    static const std::string& Text(const eng::Ref<eng::RichLabel>& label) { return label.get()->text; }
    static bool Shown(const eng::Ref<eng::RichLabel>& label) {
        return label.get()->sceneObject().activeSelf();
    }
    static bool Shown(const eng::Ref<eng::SceneObject>& part) { return part.get()->activeSelf(); }
    static InterfaceButton& Look(const ShopBlockBase& block) {
        return *block.BuyButton.get()->sceneObject().getComponent<InterfaceButton>();
    }

    test::TableLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    test::NetworkStatePlatformServer network;
    test::StartedBuffs buffs;
    ShopManager shop;
    ShopPurchaseManager flow;
    eng::Task<> built;
    eng::Container container;
    StaticInterfaceLayer* root = nullptr;
    std::vector<eng::Ref<ShopBlockBase>> made;
};

// A block takes out only what it added: the catalogue's and the offer manager's handlers on the shared
// record stay when the menu's blocks go.
TEST_F(ShopBlocksTest, ADestroyedBlockRemovesOnlyItsOwnHandlersFromItsRecord) {
    auto record = Record("O_BASIC_005", ShopViewItemTypes::BeetleBank);
    int refreshedElsewhere = 0;
    int endedOffer = 0;
    const eng::Connection catalogue = record->OnRefresh.connect([&] { ++refreshedElsewhere; });
    const eng::Connection offer = record->OnPurchase.connect([&] { ++endedOffer; });
    inventory->ModifyBeetleBankSaving(10);
    std::vector<ShopBlockBase*> blocks = {&Make<ShopItemSingleBlock>(), &Make<ShopBeetleBankBlock>(),
                                          &Make<ShopHCEntityBlock>(), &Make<ShopHardCoinBlock>()};
    for (ShopBlockBase* block : blocks) {
        EXPECT_EQ(block->GetBlockItemType(), ShopViewItemTypes::Unknown) << "no record yet";
        block->ShowBlock(record);
        EXPECT_EQ(block->GetBlockItemType(), ShopViewItemTypes::BeetleBank);
    }
    // The beetle bank adds its purchase handler as it is pressed (once however often).
    blocks[1]->OnBuyButtonClicked();
    blocks[1]->OnBuyButtonClicked();
    EXPECT_EQ(record->OnRefresh.count(), 1u + blocks.size());
    EXPECT_EQ(record->OnPurchase.count(), 1u + 2u) << "the offer's, the beetle bank's and the hire's";
    // The beetle bank's and the hire's delayed redraws are under way as their blocks go: they die with them.
    record->OnRefresh();
    for (ShopBlockBase* block : blocks) block->sceneObject().destroy();
    Frame();
    engine.tickSeconds(0.2, 1.0 / 60.0);
    EXPECT_EQ(record->OnRefresh.count(), 1u);
    EXPECT_EQ(record->OnPurchase.count(), 1u);
    record->OnPurchased(time.GetCurrentTimestamp());
    EXPECT_EQ(refreshedElsewhere, 2);
    EXPECT_EQ(endedOffer, 1);
    EXPECT_TRUE(network.subscribers.empty()) << "the connection subscriptions ended too";
}

// The menu's container disposes its blocks as it goes with the game scene's, whose services may go
// first: a disposed block has left the server and reads none of its services again.
TEST_F(ShopBlocksTest, ADisposedBlockLeavesTheServerAndLetsGoOfItsServices) {
    inventory->ModifyBeetleBankSaving(10);
    auto record = Record("O_BASIC_005", ShopViewItemTypes::BeetleBank);
    auto& bank = Make<ShopBeetleBankBlock>();
    auto& bee = Make<ShopBumbleBeeBlock>();
    bank.ShowBlock(record);
    bee.ShowBlock(record);
    EXPECT_EQ(Text(bank.HCLabel), "10");
    EXPECT_EQ(network.subscribers.size(), 2u);
    bank.Dispose();
    bee.Dispose();
    EXPECT_TRUE(network.subscribers.empty());
    record->OnRefresh();
    engine.tickSeconds(0.2, 1.0 / 60.0);
    EXPECT_EQ(Text(bank.HCLabel), "0") << "no inventory to read";
    const std::size_t asked = dialogs.opened.size();
    bee.BuyButton.get()->invoke();
    bank.BuyButton.get()->invoke();
    EXPECT_EQ(dialogs.opened.size(), asked);
}

// Most blocks sell only online; the daily deal, ad token, HC shop and exchange ignore the connection.
// A sold-out record is never buyable. The state reaches the interface button and the tinters.
TEST_F(ShopBlocksTest, TheBuyButtonFollowsTheBlocksRuleOfConnectionAndStock) {
    struct Case {
        const char* kind;
        bool online;
        bool soldOut;
        bool buyable;
    };
    const Case cases[] = {
        {"daily deal", true, true, false},  {"daily deal", false, true, false},
        {"daily deal", false, false, true}, {"daily deal", true, false, true},
        {"ad token", false, false, true},   {"ad token", true, true, false},
        {"HC shop", false, false, true},    {"exchange", false, false, true},
        {"decor", true, false, true},       {"decor", false, false, false},
        {"decor", true, true, false},       {"single", true, false, true},
        {"single", false, false, false},    {"hard coin", false, false, false},
        {"hard coin", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.online ? " online" : " offline") +
                     (c.soldOut ? " sold out" : ""));
        network.connected = network.online = true;
        const std::string kind = c.kind;
        ShopBlockBase* block = nullptr;
        if (kind == "daily deal") block = &Make<ShopDailyDealBlock>();
        if (kind == "ad token") block = &Make<ShopAdTokenBlock>();
        if (kind == "HC shop") block = &Make<ShopHCShopBlock>();
        if (kind == "exchange") block = &Make<ShopHC2SCBlock>();
        if (kind == "decor") block = &Make<ShopDecorBlock>();
        if (kind == "single") block = &Make<ShopItemSingleBlock>();
        if (kind == "hard coin") block = &Make<ShopHardCoinBlock>();
        ASSERT_NE(block, nullptr);
        auto& tinter = block->sceneObject().createChild("Tint").addComponent<OnOffGraphicTinter>();
        block->_enableStateGraphicTinters.emplace_back(tinter);
        if (kind != "exchange") {
            auto record = Record("O_DAILYDEAL_001", ShopViewItemTypes::DailyDeal);
            record->DailyMaxNumPurchased = 1;
            record->SetNumPurchasedToday(c.soldOut ? 1 : 0);
            record->BucketData().lastPurchasedTimestamp = time.GetCurrentTimestamp();
            block->ShowBlock(record);
        }
        // The switch arrives through the block's connection subscription.
        ASSERT_EQ(network.subscribers.size(), 1u);
        if (c.online)
            network.subscribers.front()->GoOnline();
        else
            network.subscribers.front()->GoOffline();
        EXPECT_EQ(block->IsOnline(), c.online);
        EXPECT_EQ(block->BuyButtonInteractable(), c.buyable);
        EXPECT_EQ(Look(*block).Interactable(), c.buyable);
        EXPECT_EQ(tinter.isOn, c.buyable);
        block->sceneObject().destroy();
        Frame();
    }
}

// The bee-price buff at 0.5 halves the bee's price; the purchase charges it by lending it to the record,
// whose own price is back however the purchase ends, and also when the menu went meanwhile.
TEST_F(ShopBlocksTest, TheBumbleBeeChargesItsBuffedPriceAndPutsTheRecordsPriceBack) {
    enum class End { Confirm, Cancel, Close, ConfirmAfterTheMenuWent };
    struct Case {
        End end;
        std::int64_t charged;
    };
    const Case cases[] = {
        {End::Confirm, 50}, {End::Cancel, 0}, {End::Close, 0}, {End::ConfirmAfterTheMenuWent, 50}};
    buffs.buffs.ApplyBuff("B_BEE_HALF", 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        dialogs = {};
        save.playerBucket.Inventory.fb = 500;
        auto record = Record("O_BEE_BUMBLE", ShopViewItemTypes::BumbleBee);
        record->ValueHC = 100.0f;
        record->PriceHC = 100;
        auto& bee = Make<ShopBumbleBeeBlock>();
        bee.ShowBlock(record);
        EXPECT_EQ(Text(bee.PriceLabel), "50");
        EXPECT_EQ(Text(bee.OldPriceLabel), "100");
        EXPECT_TRUE(Shown(bee.OldPriceLabel));
        bee.BuyButton.get()->invoke();
        ASSERT_EQ(dialogs.opened.size(), 1u);
        EXPECT_EQ(dialogs.opened[0].text, "Buy Bumblebee for 50 gems");
        if (c.end == End::ConfirmAfterTheMenuWent) {
            bee.sceneObject().destroy();
            Frame();
        }
        const auto& asked = dialogs.opened[0];
        if (c.end == End::Confirm || c.end == End::ConfirmAfterTheMenuWent) asked.confirm();
        if (c.end == End::Cancel) asked.cancel();
        // A dialog runs one of its actions; a close after it changes nothing more.
        asked.close();
        EXPECT_EQ(500 - hc(), c.charged);
        EXPECT_EQ(record->PriceHC, 100);
        if (c.end != End::ConfirmAfterTheMenuWent) bee.sceneObject().destroy();
        Frame();
    }
}

TEST_F(ShopBlocksTest, TheBumbleBeeShowsNoOldPriceWithoutABuffAndSendsAPoorPlayerToBuyCurrency) {
    save.playerBucket.Inventory.fb = 99;
    auto record = Record("O_BEE_BUMBLE", ShopViewItemTypes::BumbleBee);
    record->ValueHC = 100.0f;
    record->PriceHC = 100;
    auto& bee = Make<ShopBumbleBeeBlock>();
    bee.ShowBlock(record);
    EXPECT_EQ(Text(bee.PriceLabel), "100");
    EXPECT_FALSE(Shown(bee.OldPriceLabel));
    bee.BuyButton.get()->invoke();
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(record->PriceHC, 100);
}

// The beetle bank's saving is paid by the purchase flow as it delivers the pack: once, whether the block
// is still up, the menu closed under the confirmation, or the purchase is recovered at the next start.
TEST_F(ShopBlocksTest, ABeetleBankPurchasePaysItsSavingOnceHoweverItIsDelivered) {
    enum class Delivery { BlockShowing, MenuClosed, RecoveredAtNextStart };
    int transaction = 0;
    for (const Delivery at : {Delivery::BlockShowing, Delivery::MenuClosed, Delivery::RecoveredAtNextStart}) {
        SCOPED_TRACE(static_cast<int>(at));
        dialogs = {};
        save.playerBucket.Inventory.fb = 100;
        inventory->ModifyBeetleBankSaving(40);
        auto record = shop.TryGetPackItem("O_BASIC_005");
        ASSERT_TRUE(record);
        ASSERT_EQ(record->ItemType, ShopViewItemTypes::BeetleBank);
        auto& bank = Make<ShopBeetleBankBlock>();
        bank.ShowBlock(record);
        EXPECT_EQ(Text(bank.HCLabel), "40");
        EXPECT_TRUE(bank.BuyButtonInteractable());
        const int sounds = audio.played.size();
        bank.BuyButton.get()->invoke();
        EXPECT_EQ(static_cast<int>(audio.played.size()), sounds) << "the bank's press plays no sound";
        ASSERT_EQ(dialogs.opened.size(), 1u);
        if (at != Delivery::BlockShowing) {
            bank.sceneObject().destroy();
            Frame();
        }
        dialogs.opened[0].confirm();
        EXPECT_EQ(hc(), 100) << "a store pack pays at its delivery";
        if (at == Delivery::BlockShowing) {
            // The block's own purchase handler only redraws: the purchase event alone pays nothing.
            record->OnPurchase();
            EXPECT_EQ(hc(), 100);
        }
        const std::string id = "T-" + std::to_string(++transaction);
        if (at == Delivery::RecoveredAtNextStart) {
            // The game went before the store answered; the next start's flow delivers the order.
            flow.Dispose();
            ShopPurchaseManager next;
            next.Init(*inventory, time, nullptr, texts, shop, dialogs, nullptr, reference, nullptr, analytics,
                      misc, nullptr);
            next.ManualStart();
            next.OnPurchaseItemSuccess(kBeetleBankSku, id, nullptr);
            next.OnPurchaseItemSuccess(kBeetleBankSku, id, nullptr);
            next.Dispose();
            flow.ManualStart();
        } else {
            flow.OnPurchaseItemSuccess(kBeetleBankSku, id, nullptr);
            flow.OnPurchaseItemSuccess(kBeetleBankSku, id, nullptr);
        }
        EXPECT_EQ(hc(), 140);
        EXPECT_EQ(inventory->GetBeetleBankSaving(), 0);
        EXPECT_EQ(PiggyBankPayouts(), static_cast<std::size_t>(transaction)) << "the ledger books it once";
        if (at == Delivery::BlockShowing) {
            engine.tickSeconds(0.2, 1.0 / 60.0);
            EXPECT_EQ(Text(bank.HCLabel), "0");
            EXPECT_FALSE(bank.BuyButtonInteractable()) << "nothing saved, nothing to buy";
            bank.sceneObject().destroy();
        }
        engine.tickSeconds(1.5, 0.1);
    }
}

// The decoration offer counts down from its first showing: whole hours rounded up, days from a day on;
// with less than a second left the block hides itself.
TEST_F(ShopBlocksTest, TheDecorOfferShowsItsTimeLeftAndHidesOnceItIsOver) {
    struct Case {
        std::int64_t left;
        const char* text;
    };
    const Case cases[] = {{3599, "1h left"}, {90000, "1d 2h left"}, {3600, "2h left"}, {0, nullptr}};
    const std::int64_t span = ShopManager::GetTimeSpan(ShopViewItemTypes::Decor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        auto record = Record("O_BASIC_009", ShopViewItemTypes::Decor);
        record->SetNewTimeStamp(time.GetCurrentTimestamp() - span + c.left);
        auto& decor = Make<ShopDecorBlock>();
        decor.ShowBlock(record);
        EXPECT_EQ(decor.sceneObject().activeSelf(), c.text != nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(Text(decor.TimeLeftLabel), c.text);
        }
        decor.sceneObject().destroy();
        Frame();
    }
}

TEST_F(ShopBlocksTest, ARecordNeverShownBeforeShowsItsSheen) {
    auto fresh = Record("O_DAILYDEAL_001", ShopViewItemTypes::DailyDeal);
    auto seen = Record("O_BASIC_001", ShopViewItemTypes::Basic);
    seen->SetNewTimeStamp(time.GetCurrentTimestamp());
    auto& first = Make<ShopDailyDealBlock>();
    first.ShowBlock(fresh);
    auto& second = Make<ShopItemSingleBlock>();
    second.ShowBlock(seen);
    EXPECT_TRUE(Shown(first.SheenEffect));
    EXPECT_FALSE(Shown(second.SheenEffect));
}

// A real-money item shows its store price, any other its hard-currency price.
TEST_F(ShopBlocksTest, TheSingleItemBlockShowsOnePriceByHowThePackIsSold) {
    struct Case {
        float real;
        std::int32_t priceHC;
        bool money;
        const char* shown;
    };
    const Case cases[] = {{0.99f, 0, true, nullptr}, {0.0f, 25, false, "25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceHC);
        auto record = Record("O_BASIC_001", ShopViewItemTypes::Basic);
        record->RealLocalCurrency = c.real;
        record->LocalCurrencySymbol = "$";
        record->PriceHC = c.priceHC;
        auto& single = Make<ShopItemSingleBlock>();
        single.ShowBlock(record);
        EXPECT_EQ(Shown(single.MoneyLabel), c.money);
        EXPECT_EQ(Shown(single.HCLabel), !c.money);
        EXPECT_EQ(Text(c.money ? single.MoneyLabel : single.HCLabel),
                  c.money ? record->GetTagFormattedRealPrice() : c.shown);
    }
}

// The discounted carpenter bee shows the full bee's price struck beside its own; any other shows its
// worth beside its price only when they differ.
TEST_F(ShopBlocksTest, TheCarpenterBeeShowsTheDiscountPairOnlyForADiscount) {
    const auto full = shop.TryGetPackItem("O_BEE_CARPENTER_01");
    const auto cheap = shop.TryGetPackItem("O_BEE_CARPENTER_02");
    ASSERT_TRUE(full && cheap);
    auto worthMore = Record("O_BEE_CARPENTER_03", ShopViewItemTypes::CarpenterBee);
    worthMore->LocalCurrencySymbol = "$";
    worthMore->RealLocalCurrency = 1.99f;
    worthMore->ValueLocalCurrency = 3.99f;
    struct Case {
        std::shared_ptr<ShopViewItemDetail> record;
        bool pair;
        std::string fullPrice, realPrice;
    };
    const Case cases[] = {
        {cheap, true, full->GetTagFormattedRealPrice(), cheap->GetTagFormattedRealPrice()},
        {full, false, full->GetTagFormattedValuePrice(), full->GetTagFormattedRealPrice()},
        {worthMore, true, worthMore->GetTagFormattedValuePrice(), worthMore->GetTagFormattedRealPrice()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record->PackID());
        auto& bee = Make<ShopCarpenterBeeBlock>();
        bee.ShowBlock(c.record);
        EXPECT_TRUE(Shown(bee.MoneyLabel));
        EXPECT_EQ(Shown(bee.FullPriceLabel), c.pair);
        EXPECT_EQ(Shown(bee.RealPriceLabel), c.pair);
        EXPECT_EQ(Text(bee.FullPriceLabel), c.fullPrice);
        EXPECT_EQ(Text(bee.RealPriceLabel), c.realPrice);
    }
    EXPECT_NE(full->GetTagFormattedRealPrice(), cheap->GetTagFormattedRealPrice());
}

// The double bonus until the first hard-currency pack is bought, the gift badge after; the block wires
// its own press, once however often it is shown.
TEST_F(ShopBlocksTest, TheHardCurrencyBlockShowsTheFirstPurchaseBonusAndWiresItsPressOnce) {
    const auto gems = shop.TryGetPackItem("O_HC1");
    ASSERT_TRUE(gems);
    auto& block = Make<ShopHardCoinBlock>();
    block.ShowBlock(gems);
    block.ShowBlock(gems);
    EXPECT_EQ(Text(block.ItemNum), "100");
    EXPECT_EQ(Text(block.PriceLabel), gems->GetTagFormattedRealPrice());
    EXPECT_TRUE(Shown(block.DoubleBonus));
    EXPECT_FALSE(Shown(block.GiftACContainer));
    ASSERT_TRUE(block.BuyButtonInteractable());
    block.BuyButton.get()->invoke();
    EXPECT_EQ(dialogs.opened.size(), 1u) << "one confirmation for one press";
    gems->OnPurchased(time.GetCurrentTimestamp());
    block.ShowBlock(gems);
    EXPECT_FALSE(Shown(block.DoubleBonus));
    EXPECT_TRUE(Shown(block.GiftACContainer));
}

// The glowbug offer sells only while no glowbug tier is bought (read a moment after each redraw), and a
// hire bought closes the open layer.
TEST_F(ShopBlocksTest, TheGlowbugOfferFollowsTheTierBoughtAndClosesTheLayerOnPurchase) {
    struct Case {
        std::int32_t tier;
        bool buyable;
    };
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        SCOPED_TRACE(c.tier);
        save.collectionBucket.highestGlowbugTierBought = c.tier;
        auto record = Record("O_HCCHAR_01", ShopViewItemTypes::GlowBug);
        auto& hire = Make<ShopHCEntityBlock>();
        hire.ShowBlock(record);
        engine.tickSeconds(0.2, 1.0 / 60.0);
        EXPECT_EQ(hire.BuyButtonInteractable(), c.buyable);
        int closes = 0;
        const eng::Connection closed = StaticInterfaceLayer::OnBlockerPressed().connect([&] { ++closes; });
        record->OnPurchased(time.GetCurrentTimestamp());
        Frame();
        EXPECT_EQ(closes, 1);
        hire.sceneObject().destroy();
        Frame();
    }
}

// The daily deal sends a player short of its hard currency to buy some; the HC shop's panel leaves that
// to the purchase flow, which asks the same.
TEST_F(ShopBlocksTest, ADailyDealTooDearOpensTheBuyCurrencyDialogItself) {
    struct Case {
        bool hcShop;
        std::int64_t hc;
        int buyHC;
        std::size_t asked;
    };
    const Case cases[] = {{false, 4, 1, 0}, {false, 5, 0, 1}, {true, 4, 1, 0}, {true, 5, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hc) + (c.hcShop ? " HC shop" : " daily deal"));
        dialogs = {};
        save.playerBucket.Inventory.fb = c.hc;
        auto record = Record("O_DAILYDEAL_001", ShopViewItemTypes::DailyDeal);
        record->PriceHC = 5;
        ShopDailyDealBlock& deal = c.hcShop ? Make<ShopHCShopBlock>() : Make<ShopDailyDealBlock>();
        deal.ShowBlock(record);
        EXPECT_EQ(Text(deal.RealPriceLabel), "5");
        deal.BuyButton.get()->invoke();
        EXPECT_EQ(dialogs.buyHC, c.buyHC);
        EXPECT_EQ(dialogs.opened.size(), c.asked);
        deal.sceneObject().destroy();
        Frame();
    }
}

}  // namespace shop_blocks_test
}  // namespace

#pragma once
// The shop's pack blocks as the shop scene makes them: each kind from its template by its factory,
// injected from a container over a catalogue, texts that say which key was asked, an online server
// client that records the public counters it is asked to raise, and the buttons' sound. Records are made
// straight from pack rows. A platform fixture.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/PublicCounterIncrement.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform-server/PublicCounterData.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/GlobalPackData.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/Shop/ShopItemBigValuePackBlock.h"
#include "platform/UI/Shop/ShopItemPackBlock.h"
#include "platform/UI/Shop/ShopItemPremDecorPackBlock.h"
#include "platform/UI/Shop/ShopOfferBlock.h"
#include "platform/UI/Shop/ShopSpineUIAnim.h"
#include "platform/UI/Shop/ShopSpineUIAnimPrefabs.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/LedgerCommandFactory.h"
#include "tests/support/NetworkStatePlatformServer.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"
#include "tests/support/RecordingAudioController.h"

namespace test {

// Online; answers each counter increment at once, as a success unless told to fail.
class CounterRecordingServer : public NetworkStatePlatformServer {
public:
    std::vector<std::string> increments;
    bool failIncrements = false;

    void PublicCounterIncrement(const std::string& key, std::int32_t increment,
                                ProcessPublicCounterDelegate callback) override {
        increments.push_back(key + "+" + std::to_string(increment));
        Stagehold::PublicCounterData data(nullptr);
        data.IsSuccessStatusCode = !failIncrements;
        data.StatusCode = failIncrements ? 400 : 200;
        data.Counter.counter_key = key;
        data.Counter.counter_value = static_cast<std::int32_t>(increments.size());
        if (callback) callback(data);
    }
};

// Texts that say which key was asked; durations as their whole seconds ("3599s").
class PackBlockTexts : public FakeLocalisationProvider {
public:
    std::string TimeSpanToLocalisedMediumString(eng::TimeSpan span, bool, bool) override {
        return std::to_string(static_cast<std::int64_t>(span.TotalSeconds())) + "s";
    }
};

class CounterCommandFactory : public LedgerCommandFactory {
public:
    CounterCommandFactory(Stagehold::IPlatformServer& server,
                          const Quorrel::Forgewright::BuildConfiguration& build)
        : LedgerCommandFactory(server, build), _server(server), _build(build) {}
    std::shared_ptr<Stagehold::ServerCommands::PublicCounterIncrement> PublicCounterIncrement(
        const std::string& counterKey, std::int32_t increment, CommandCallback onSuccess,
        CommandCallback onFail) override {
        return std::make_shared<Stagehold::ServerCommands::PublicCounterIncrement>(
            counterKey, increment, std::move(onSuccess), std::move(onFail), _server, _build);
    }

private:
    Stagehold::IPlatformServer& _server;
    const Quorrel::Forgewright::BuildConfiguration& _build;
};

// What the blocks reach as they go, so it outlives the engine that frees them.
struct ShopPackBlockServices {
    PackBlockTexts texts;
    RecordingAudioController audio;
    CounterRecordingServer server;
    Quorrel::Forgewright::BuildConfiguration build;
    CounterCommandFactory commands{server, build};
    VerrinGamePlatform::UI::ShopSpineUIAnimPrefabs prefabs;
};

class ShopPackBlockFixture : public ShopPackBlockServices, public PlayerInventoryRecordsFixture {
protected:
    using Record = std::shared_ptr<VerrinGamePlatform::Managers::ShopViewItemDetail>;
    using Types = VerrinGamePlatform::Enumerations::ShopViewItemTypes;
    using ShopPackItem = VerrinGamePlatform::Data::ShopPackItem;
    using ShopItemPackBlock = VerrinGamePlatform::UI::ShopItemPackBlock;
    using MenuShopItem = VerrinGamePlatform::UI::MenuShopItem;

    ShopPackBlockFixture() {
        texts.texts = {{"SHOP_COUNTDOWN_TIME_TEXT_2", "Only {0} left"},
                       {"SHOP_COUNTDOWN_TIME_TEXT_4", "Ends in {0}"},
                       {"SHOP_LASTCHANCE", "Last chance"},
                       {"ONE_TIME_OFFER", "One-time offer"},
                       {"BUNDLE_VALUE", "Worth {0}"},
                       {"PACK_DESC", "Grow faster"},
                       {VerrinGamePlatform::Managers::ShopManager::NUM_ITEM_TEXT, "x{0}"}};
        shop.Init(inventory, nullptr, &texts, &timeManager);
        namespace UI = VerrinGamePlatform::UI;
        using VerrinGamePlatform::Installers::BindTemplateFactory;
        container.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        container.bindInstance<VerrinGamePlatform::Managers::ShopManager>(shop);
        container.bindInstance<Quorrel::Audio::IAudioController>(audio);
        container.bindInstance<Stagehold::IPlatformServer>(server);
        container.bindInstance<UI::ShopSpineUIAnimPrefabs>(prefabs);
        container.bind<UI::ShopSpineUIAnim::Factory>();
        BindTemplateFactory<UI::ShopItemPackBlock::Factory>(
            container, {UI::ShopItemPackBlock::TemplateName, &UI::ShopItemPackBlock::BuildTemplate}, "pack");
        BindTemplateFactory<UI::ShopItemBigValuePackBlock::Factory>(
            container,
            {UI::ShopItemBigValuePackBlock::TemplateName, &UI::ShopItemBigValuePackBlock::BuildTemplate},
            "valuePack");
        BindTemplateFactory<UI::ShopItemPremDecorPackBlock::Factory>(
            container,
            {UI::ShopItemPremDecorPackBlock::TemplateName, &UI::ShopItemPremDecorPackBlock::BuildTemplate},
            "premDecor");
        BindTemplateFactory<UI::ShopOfferBlock::Factory>(
            container, {UI::ShopOfferBlock::TemplateName, &UI::ShopOfferBlock::BuildTemplate}, "offer");
    }

    // A record of a pack row: its title and description keys, its contents ("SC:200" style) and what
    // else the edit sets.
    static Record MakeRecord(const std::string& id, Types type, const std::vector<std::string>& contents,
                             const std::string& desc, const std::function<void(ShopPackItem&)>& edit = {}) {
        ShopPackItem row;
        row.id = id;
        row.title = id + "_TITLE";
        row.desc = desc;
        row.priceCurrency = "HC_10";
        row.valueUSD = 9.99f;
        row.foregroundImage = "pack_" + id;
        for (const std::string& content : contents) {
            const auto colon = content.find(':');
            row.Contents.push_back({content.substr(0, colon), std::stoi(content.substr(colon + 1))});
        }
        if (edit) edit(row);
        auto record = std::make_shared<VerrinGamePlatform::Managers::ShopViewItemDetail>();
        record->Init(type, row);
        record->BindBucketData(nullptr, id);
        return record;
    }
    // The pack is one of the running calendar's global packs, with its stock or without one.
    void MakeGlobal(const Record& record, std::optional<std::int32_t> left, std::int32_t secondsLeft) {
        std::map<std::string, VerrinGamePlatform::Managers::GlobalPackData> packs = shop.ValidGlobalPacks();
        VerrinGamePlatform::Managers::GlobalPackData data;
        data.quantityRemaining = left;
        data.secondsRemaining = secondsLeft;
        packs[record->PackID()] = data;
        shop.SetValidGlobalPacks(std::move(packs));
        record->SetGlobalQuantityRemaining(left);
    }

    template <class Block>
    Block& Make() {
        if (!built) {
            container.bindInstance<Stagehold::ServerCommands::IServerCommandFactory>(*commandFactory);
            container.build();
            built = true;
        }
        Block& block = container.resolve<typename Block::Factory>().Create();
        engine.tick(kFrame);
        return block;
    }
    // Shows the record and lets the redraw finish.
    void Show(ShopItemPackBlock& block, const Record& record) {
        block.ShowBlock(record);
        engine.tick(kFrame);
        ASSERT_TRUE(block.Drawing().isCompleted());
    }

    static std::string Text(const eng::Ref<eng::RichLabel>& label) {
        return label.get() != nullptr ? label.get()->text : "<none>";
    }
    static bool Shown(const eng::Ref<eng::SceneObject>& part) {
        return part.get() != nullptr && part.get()->activeSelf();
    }
    static bool Shown(const eng::Ref<eng::Image>& image) {
        return image.get() != nullptr && image.get()->sceneObject().activeSelf();
    }
    // Each slot as the player reads it: "-" hidden, the name, and "(no icon)" after a name shown alone.
    static std::vector<std::string> Slots(const ShopItemPackBlock& block) {
        std::vector<std::string> seen;
        for (const eng::Ref<MenuShopItem>& slot : block.ShopItems) {
            if (!slot.get()->sceneObject().activeSelf()) {
                seen.push_back("-");
                continue;
            }
            seen.push_back(Text(slot.get()->ItemName) + (Shown(slot.get()->ItemIcon) ? "" : " (no icon)"));
        }
        return seen;
    }

    static constexpr double kFrame = 1.0 / 60.0;
    VerrinGamePlatform::Managers::ShopManager shop;
    // The blocks' command factory, bound at the first Make: the recording one unless a test sets another.
    Stagehold::ServerCommands::IServerCommandFactory* commandFactory = &commands;
    eng::Container container;
    bool built = false;
};

}  // namespace test

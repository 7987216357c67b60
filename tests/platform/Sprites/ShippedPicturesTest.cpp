// Every picture the shipped records name answers from the shipped content, as the game scene gets it: the
// database over the shipped tables, the sprite lookups filled from the catalogue, and the sprite loader
// over both. A record added without its picture (or naming an item the grammar does not know) fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Container.h"
#include "engine/Json/Value.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/CreatureDetailItem.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/RecordTypes.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/ContentSpriteLookups.h"
#include "platform/Utilities/StringUtils.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NeutralBuffManager.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/SpriteContent.h"

namespace {

using namespace VerrinGamePlatform;
using Data::Reference;
using Enumerations::SheetItemCategories;
using Sprites::AssetLoader;
using Sprites::ContentSpriteLookups;
using Sprites::LevelLockState;

// The buff records of the shipped buff table, as the buff manager answers them.
class TableBuffs : public test::NeutralBuffManager {
public:
    const Reference* reference = nullptr;

    std::shared_ptr<Data::BuffItem> GetBuffDetail(const std::string& buffID) const override {
        for (const auto& buff : reference->BuffData)
            if (buff->id == buffID) return buff;
        return IBuffManager::GetBuffDetail(buffID);
    }
};

// Every text inside the value, nested lists and objects included.
void AllStrings(const eng::json::Value& value, std::vector<std::string>& out) {
    if (const std::string* text = value.asString()) {
        out.push_back(*text);
    } else if (const auto* items = value.asArray()) {
        for (const auto& item : *items) AllStrings(item, out);
    } else if (const auto* members = value.asObject()) {
        for (const auto& member : *members) AllStrings(member.value, out);
    }
}

// Every text under a member of one of the keys, at any depth.
void StringsUnder(const eng::json::Value& value, const std::set<std::string>& keys,
                  std::vector<std::string>& out) {
    if (const auto* items = value.asArray()) {
        for (const auto& item : *items) StringsUnder(item, keys, out);
    } else if (const auto* members = value.asObject()) {
        for (const auto& member : *members) {
            if (keys.count(member.key) != 0)
                AllStrings(member.value, out);
            else
                StringsUnder(member.value, keys, out);
        }
    }
}

std::string Padded(int percent) {
    std::string text = std::to_string(percent);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

class ShippedPicturesTest : public ::testing::Test {
protected:
    struct Picture {
        std::string what;
        AssetLoader::SpriteTask sprite;
    };

    eng::Engine engine{test::shippedContentOptions()};
    test::LogCapture log;
    Quorrel::Forgewright::BuildConfiguration build;
    Quorrel::Groundwell::Injection::GroundwellGlobalInstaller installer;
    eng::Container project;
    std::optional<eng::Container> gameScene;
    Reference* reference = nullptr;
    ContentSpriteLookups lookups;
    TableBuffs buffs;
    AssetLoader loader;
    std::vector<Picture> pictures;

    void SetUp() override {
        build.DownloadedDataKey = test::TestKey;
        ASSERT_TRUE(Quorrel::Groundwell::Configuration::ConfigurationAssets::Load(
            "DatabaseConfiguration", installer.DatabaseConfiguration));
        Data::RecordTypes::Register(installer);
        project.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
        project.addInstaller(installer);
        project.build();
        gameScene.emplace(project);
        gameScene->bind<Reference>();
        gameScene->build();
        reference = &gameScene->resolve<Reference>();
        reference->ManualStart();
        ASSERT_FALSE(reference->SpeciesData.empty());
        buffs.reference = reference;
        lookups = ContentSpriteLookups::Load();
        loader.Init(*reference, *lookups.addressableSpriteLookup, *lookups.addressableSpriteAtlases,
                    *lookups.staticSpriteAtlases, *lookups.staticSpriteLookup, &buffs, nullptr);
    }

    void expect(std::string what, AssetLoader::SpriteTask sprite) {
        pictures.push_back({std::move(what), std::move(sprite)});
    }
    void expect(std::string what, std::shared_ptr<eng::Sprite> sprite) {
        expect(std::move(what), AssetLoader::SpriteTask::fromResult(std::move(sprite)));
    }
    void expectSetSymbol(const std::string& name) { expect("set symbol " + name, loader.GetSetSymbol(name)); }

    // Every picture asked for answered a sprite.
    void expectAllAnswered() {
        for (int frame = 0; frame < 50; ++frame) {
            bool done = true;
            for (const Picture& picture : pictures) done = done && picture.sprite.isCompleted();
            if (done) break;
            engine.tick(0.016);
        }
        for (const Picture& picture : pictures) {
            SCOPED_TRACE(picture.what);
            ASSERT_TRUE(picture.sprite.isCompletedSuccessfully());
            EXPECT_NE(picture.sprite.result(), nullptr);
        }
        EXPECT_FALSE(log.contains("Couldn't get sprite for itemID"));
    }
};

TEST_F(ShippedPicturesTest, EveryRecordsPictureAnswersByItsGetter) {
    for (const auto& species : reference->SpeciesData) {
        const std::string& id = species->id;
        expect("small " + id, loader.GetSmallButterflySprite(id));
        expect("large " + id, loader.GetLargeButterflySprite(id));
        expect("portrait " + id, loader.GetPortraitButterflySprite(id));
        expect("caterpillar " + id, loader.GetCaterpillarSprite(id));
        expect("pupa " + id, loader.GetPupaSprite(id));
        expect("egg rarity " + id, loader.GetEggRaritySprite(id));
        expect("egg " + id, loader.GetEggSprite(id));
        expect("mini-event egg " + id, loader.GetMiniEventEggSprite(id));
        // The trait symbols the book, the storage and the attraction spots form from a species.
        for (const std::string& word : {species->region, species->rarity, species->size})
            for (const char* suffix : {"White", "Brown", "White_Glow"}) expectSetSymbol(word + suffix);
    }

    // Each flower the sets and the summoning rows make, at each tier, and its symbols.
    std::vector<std::string> flowers;
    for (const auto& set : reference->SetData) {
        expect("summon symbol of " + set->setID, loader.GetSummonItemSymbolForSet(set->setID));
        for (const auto& [key, name] : reference->GetSymbolsForSetFromTrait(
                 Constants::VerrinConstants::summonTrait().at("SET"), std::to_string(set->traitIndex)))
            expectSetSymbol(name);
        const bool special = reference->GetIsSpecialSet(set->setID);
        for (const auto& tier : reference->FlowerData)
            flowers.push_back(std::string(special ? "setEgg_" : "set_") + std::to_string(set->traitIndex) +
                              "_" + Padded(tier->teir));
    }
    for (const auto& row : reference->SummoningData)
        for (const auto& tier : reference->FlowerData)
            flowers.push_back(row->traitType + "_" + std::to_string(row->index) + "_" + Padded(tier->teir));
    for (const std::string& flowerID : flowers) {
        expect("flower " + flowerID, loader.GetFlowerSprite(flowerID));
        const auto flower = reference->GetFlowerDataItemForFlowerID(flowerID);
        for (const auto& [key, name] : flower->flowerSymbols) expectSetSymbol(name);
        expectSetSymbol(flower->flowerSymbols.at("white") + "_Glow");
    }
    for (const char* kind : {"Region", "Rarity", "Size", "Special"}) {
        expectSetSymbol(std::string("QuestionMark") + kind);
        expectSetSymbol(std::string("QuestionMark") + kind + "_Glow");
    }

    for (const LevelLockState state : {LevelLockState::Locked, LevelLockState::Empty, LevelLockState::Full})
        for (int level = 1; level <= Constants::VerrinConstants::butterflyMaxLevel; ++level)
            expect("level pip " + std::to_string(static_cast<int>(state)) + " " + std::to_string(level),
                   loader.GetLevelIndicatorSprite(state, level));
    expect("full level", loader.GetFullLevelIndicatorSprite());
    expect("remarkable level", loader.GetRemarkableLevelIndicatorSprite());

    for (const auto& decoration : reference->DecorData) {
        expect("decoration " + decoration->id, loader.GetDecorationSprite(decoration->id));
        expect("decoration sprite " + decoration->spriteName,
               loader.GetDecorationSprite(decoration->spriteName));
    }
    for (const auto& creature : reference->CreatureDetailData) {
        expect("creature icon " + creature->spriteName, loader.GetCreatureIconSprite(creature->spriteName));
        expect("creature icon " + creature->iconName, loader.GetCreatureIconSprite(creature->iconName));
    }
    expect("bee-fly", loader.GetBeeFlySprite());
    expect("bee-fly icon", loader.GetBeeFlyIconSprite());
    expect("carpenter bee", loader.GetCarpenterBeeSprite());
    expect("carpenter bee icon", loader.GetCarpenterBeeIconSprite());
    expect("bumblebee", loader.GetBumbleBeeSprite());
    expect("bumblebee icon", loader.GetBumbleBeeIconSprite());
    expect("glowbug", loader.GetGlowBugSprite());
    expect("glowbug icon", loader.GetGlowBugIconSprite());
    // A buff without an icon name has no picture to show.
    for (const auto& buff : reference->BuffData)
        if (!buff->iconName.empty()) expect("buff " + buff->id, loader.GetBuffSprite(buff->iconName));

    expectAllAnswered();
}

TEST_F(ShippedPicturesTest, EveryItemStringTheRecordsHoldShowsItsPicture) {
    struct Source {
        const char* table;
        std::set<std::string> keys;
    };
    const Source sources[] = {
        {"SetData", {"completeReward", "maxReward", "specialReward", "miniEventReward"}},
        {"SpeciesData", {"pediaStartReward", "pediaStageReward", "pediaFinishReward", "eggFlowerName"}},
        {"GoalData", {"reward"}},
        {"MissionData", {"baseReward"}},
        {"MissionExtraData", {"reward1", "reward2"}},
        {"ShopPackData", {"contents", "priceCurrency"}},
        {"SocialPointRewardsData", {"rewardItems"}},
        {"EventDetailData", {"setFlower"}},
        {"MiscDictionariesData", {"rewards", "gift", "rewardID"}},
        {"BuffData", {"id"}},
    };
    // The mini-event reward rows hold keywords of the gift recipe, which become item strings only when
    // a gift is drawn.
    std::set<std::string> items;
    for (const Source& source : sources) {
        std::vector<std::string> texts;
        const eng::json::Value table = test::readShippedTable(source.table);
        const eng::json::Value* records = table.find("_items");
        ASSERT_NE(records, nullptr) << source.table;
        StringsUnder(*records, source.keys, texts);
        EXPECT_FALSE(texts.empty()) << source.table;
        for (const std::string& text : texts) {
            if (text.empty()) continue;  // no price, no reward
            items.insert(text.find(':') == std::string::npos
                             ? text
                             : Utilities::StringUtils::ParseItemAmount(text).first);
        }
    }
    // A buff without an icon name has no picture, as an item either.
    std::set<std::string> iconless;
    for (const auto& buff : reference->BuffData)
        if (buff->iconName.empty()) iconless.insert(buff->id);
    std::set<SheetItemCategories> categories;
    for (const std::string& item : items) {
        std::vector<std::string> groups;
        const SheetItemCategories category = reference->GetCategoryForItem(item, groups);
        EXPECT_NE(category, SheetItemCategories::Unknown) << item << " is no item the grammar knows";
        categories.insert(category);
        if (iconless.count(item) == 0) expect("item " + item, loader.GetItemSprite(item));
    }
    // The kinds of item the shipped records give, each with its picture.
    for (const SheetItemCategories held :
         {SheetItemCategories::HC, SheetItemCategories::SC, SheetItemCategories::HC_Num,
          SheetItemCategories::SC_Num, SheetItemCategories::Decoration,
          SheetItemCategories::AttractBasicFlower, SheetItemCategories::Buff})
        EXPECT_EQ(categories.count(held), 1u) << static_cast<int>(held);

    expectAllAnswered();
}

}  // namespace

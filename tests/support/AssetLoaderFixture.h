/*
 * Wires in-memory tables, a Reference and the sprite lookups into one AssetLoader, and helps a
 * test supply atlases and wait for sprites. A test calls start, which fills the tables, starts the
 * Reference over them and then hands it to the loader; that order matters because each step reads
 * what the one before it prepared. Atlases go into the engine's content under an address, or are
 * built directly as objects for the static lookups. Sprite tasks advance while the engine ticks,
 * so their results are collected through a helper that does the ticking.
 */
#pragma once
// A sprite loader over a small game database and content folder: species 012 (Common) and 104 (Rare) of
// the ordinary set "Meadow" (trait index 12), species 201 of the special set "Fest" (trait index 4);
// static lookups the test fills; atlases added to the content by address. A platform fixture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Content/AssetType.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ReferenceTables.h"
#include "tests/support/SpriteContent.h"

namespace test {

class AssetLoaderFixture : public ContentEngineTest {
protected:
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;

    // Makes a FakeDatabaseTable<T> for whatever row type is asked for; the cast in fake() depends
    // on this.
    ReferenceTables tables{[]<class T>(const char*) { return std::make_unique<FakeDatabaseTable<T>>(); }};
    FakeLocalisationProvider texts;
    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    // Declared after the reference and lookups it is given in Init, so it is destroyed before
    // them.
    AssetLoader loader;

    template <class T>
    FakeDatabaseTable<T>& fake() {
        // The static_cast does no check at run time. It holds because the maker passed to tables
        // builds this very type for each T.
        return static_cast<FakeDatabaseTable<T>&>(*tables.get<T>());
    }

    // The region is the id of the species' set, and the rarity is the traitID of a "rarity" row;
    // start uses the same words in all three tables.
    static std::shared_ptr<VerrinGamePlatform::Data::SpeciesItem> species(std::string id, std::string region,
                                                                          std::string rarity) {
        auto item = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
        item->id = std::move(id);
        item->region = std::move(region);
        item->rarity = std::move(rarity);
        return item;
    }
    static std::shared_ptr<VerrinGamePlatform::Data::SetDetailsItem> set(std::string id, int traitIndex,
                                                                         int setType) {
        auto item = std::make_shared<VerrinGamePlatform::Data::SetDetailsItem>();
        // Copied first and moved on the next line; the other way round, id would be taken from a
        // moved-from string.
        item->id = id;
        item->setID = std::move(id);
        item->traitIndex = traitIndex;
        item->setType = setType;
        item->canAccess = 1;
        return item;
    }
    static std::shared_ptr<VerrinGamePlatform::Data::SummoningDataItem> trait(std::string traitType,
                                                                              std::string traitID,
                                                                              int index) {
        auto item = std::make_shared<VerrinGamePlatform::Data::SummoningDataItem>();
        // The id and flowerName are built before the two strings are moved away below. For
        // example, trait("rarity", "Rare", 3) gives id "rarityRare", flowerName "RareFlower" and
        // index 3.
        item->id = traitType + traitID;
        item->flowerName = traitID + "Flower";
        item->traitType = std::move(traitType);
        item->traitID = std::move(traitID);
        item->index = index;
        item->value = 3;
        return item;
    }
    static std::shared_ptr<VerrinGamePlatform::Data::FlowerPercentItem> tier(int teir, int symbolSuffix) {
        auto item = std::make_shared<VerrinGamePlatform::Data::FlowerPercentItem>();
        // The row's id is the number as text, so tier(50, 3) has id "50", teir 50 and symbolSuffix
        // 3.
        item->id = std::to_string(teir);
        item->teir = teir;
        item->symbolSuffix = symbolSuffix;
        return item;
    }

    // Fills the database and starts the loader (which reads the sprite sizes then).
    void start(VerrinGamePlatform::Managers::IBuffManager* buffManager = nullptr) {
        // Assigning items replaces whatever rows a test put in these four tables earlier; extra
        // rows have to be added after start.
        fake<VerrinGamePlatform::Data::SpeciesItem>().items = {species("012", "Meadow", "Common"),
                                                               species("104", "Meadow", "Rare"),
                                                               species("201", "Fest", "Epic")};
        fake<VerrinGamePlatform::Data::SetDetailsItem>().items = {set("Meadow", 12, 1), set("Fest", 4, 2)};
        fake<VerrinGamePlatform::Data::FlowerPercentItem>().items = {tier(50, 3), tier(100, 4)};
        // "Legendary" has a row although none of the species above uses it.
        fake<VerrinGamePlatform::Data::SummoningDataItem>().items = {
            trait("rarity", "Common", 1), trait("rarity", "Rare", 3), trait("rarity", "Epic", 4),
            trait("rarity", "Legendary", 5), trait("size", "Small", 1)};
        ReferenceTables::Services services;
        services.localisationProvider = &texts;
        services.buffManager = buffManager;
        // The rows must be in place by now: the Reference starts over these tables, and the loader
        // reads the sprite sizes during Init.
        tables.init(reference, services);
        reference.ManualStart();
        loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites,
                    buffManager, nullptr);
    }

    static const std::string& address(const char* key) {
        return VerrinGamePlatform::Constants::VerrinConstants::addresses().at(key);
    }

    static std::string setAtlasAddress(const std::string& setID) {
        // The set id appears twice, as folder and as file name: "Meadow" gives the sets path
        // followed by "/Meadow/Meadow.spriteatlas".
        return address("glissompediaSetsPath") + "/" + setID + "/" + setID + ".spriteatlas";
    }
    // The key has to be the address the loader will ask for; for a set's atlas, setAtlasAddress
    // gives it.
    void addAtlas(const std::string& key, const std::vector<std::string>& sprites) {
        engine.content().addAsset(key, eng::AssetType::Atlas, atlasText(sprites));
    }
    static std::shared_ptr<eng::SpriteAtlas> makeAtlas(const std::string& name,
                                                       const std::vector<std::string>& sprites) {
        // Needed by fromText as an output, but its message is dropped. The atlas is returned
        // without being added to the content.
        std::string error;
        return eng::SpriteAtlas::fromText(name, atlasText(sprites), error);
    }
    static std::shared_ptr<eng::Sprite> makeSprite(const std::string& name) {
        std::string error;
        return eng::Sprite::fromText(name, spriteText(), error);
    }

    // The task's sprite once it has ended (its error raised), or fails the test when it does not end.
    std::shared_ptr<eng::Sprite> spriteOf(const eng::Task<std::shared_ptr<eng::Sprite>>& task) {
        // ASSERT_TRUE cannot be used in a function that returns a value, so a timeout is recorded
        // with EXPECT_TRUE, and the early return keeps result() from being called on an unfinished
        // task.
        EXPECT_TRUE(tickUntilDone(engine, task));
        if (!task.isCompleted()) return nullptr;
        return task.result();
    }
    static std::string nameOf(const std::shared_ptr<eng::Sprite>& sprite) {
        // The placeholder lets a test compare a missing sprite by name and see it in the failure
        // text, with no null check of its own.
        return sprite ? sprite->name() : "<none>";
    }
};

}  // namespace test

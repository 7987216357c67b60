/*
 * Wires a real CollectionManager and EntityManager to each other and to small doubles whose public
 * fields a test sets or reads. Some helpers only build a record and leave it to the test to place
 * it (Species, MakeSet, Row, Flower, Record), while Tiers, Counters and Live act on the fixture's
 * table, save or registry. A usual test fills tables and doubles, calls rules, then checks
 * panel.opened, the counters or EventCount. The members' order matters, since the rules hold on to
 * objects declared before them.
 */
#pragma once
// The game's rule holders over a player inventory with fake static tables: the collection manager with
// recording doubles for storage, the set-unlocked notice, the mini-event rules and the missions, the
// book's creature and decoration counts, the entity registry, and small builders of species, sets, summoning rows and flowers. Tests script the shared generator.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Data/SummoningPoolItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IMissionManager.h"
#include "platform/Managers/ISetUnlockedPanel.h"
#include "platform/Managers/IStoredEntities.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace test {

class RecordingSetUnlockedPanel : public VerrinGamePlatform::Managers::ISetUnlockedPanel {
public:
    // Set IDs in the order the panel was asked to open; a set announced twice appears twice, so a
    // test can catch a repeated notice.
    std::vector<std::string> opened;
    void OpenSetUnlockedPanel(const std::string& setID) override { opened.push_back(setID); }
};

class FakeStoredEntities : public VerrinGamePlatform::Managers::IStoredEntities {
public:
    std::vector<VerrinGamePlatform::Data::EntityDataItem> stored;
    // Answers a copy, so a caller's list doesn't change when the test edits stored afterwards.
    std::vector<VerrinGamePlatform::Data::EntityDataItem> GetAllStoredEntities() const override { return stored; }
    int GetStoredCreatureCountOfType(const std::string& type) const override {
        int count = 0;
        // Counts exact matches of the type, whatever the species or fuse level. A record without a
        // type matches nothing: two "butterfly" records and one untyped give 2 for "butterfly".
        for (const auto& record : stored) count += record.entityType == type ? 1 : 0;
        return count;
    }
};

class FakeMiniEvents : public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    std::string currentSet;
    // One set at most is current. Until a test fills currentSet, no set with a non-empty ID counts
    // as current.
    bool IsCurrentMiniEventSet(const std::string& setID) const override { return setID == currentSet; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
};

// The butterfly away on a mission, when `away` holds one, and the mission groups done so far.
class AwayOnMission : public VerrinGamePlatform::Managers::IMissionManager {
public:
    std::optional<VerrinGamePlatform::Data::EntityDataItem> away;
    std::set<int> completedGroups, perfectedGroups;
    int GetNumButterfliesOnMission() const override { return away ? 1 : 0; }
    const VerrinGamePlatform::Data::EntityDataItem* CurrentMissionExecutor() const override {
        // Points into the optional itself, so the pointer is good only while away holds a value.
        // The number on mission reads the same optional, so the two can't disagree.
        return away ? &*away : nullptr;
    }
    // The two sets are independent: a group put in perfectedGroups isn't thereby completed. A test
    // that wants both must insert the ID in both.
    bool IsGroupCompleted(int groupID) const override { return completedGroups.contains(groupID); }
    bool IsGroupPerfected(int groupID) const override { return perfectedGroups.contains(groupID); }
};

// What the book's creature and decoration sections count as waiting: set by the test.
class BookCreatures : public RecordingCreatureManager {
public:
    int unclaimed = 0;
    int GetUnclaimedPediaCreatureCount() const override { return unclaimed; }
};

class BookDecorations : public VerrinGamePlatform::Managers::IDecorationManager {
public:
    int unclaimed = 0;
    // No decoration belongs to a set and none is owned; only the unclaimed count can be scripted.
    std::optional<std::string> GetDecorSetByID(const std::string&) const override { return std::nullopt; }
    bool GetIsDecorOwned(const std::string&) const override { return false; }
    int GetUnclaimedDecorationRewardCount() const override { return unclaimed; }
};

class RulesFixture : public PlayerInventoryFixture {
protected:
    using SpeciesItem = VerrinGamePlatform::Data::SpeciesItem;
    using SetDetailsItem = VerrinGamePlatform::Data::SetDetailsItem;
    using SummoningDataItem = VerrinGamePlatform::Data::SummoningDataItem;
    using SummonFlowerItem = VerrinGamePlatform::Data::SummonFlowerItem;
    using EntityDataItem = VerrinGamePlatform::Data::EntityDataItem;
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;

    RulesFixture() {
        // The registry and the rules need each other, so the registry gets the address of rules
        // before rules.Init has run. The null stands where a room manager would go: entities here
        // have no rooms.
        registry.Init(reference, &rules, nullptr);
        // The inventory is dereferenced, so the base fixture must have made it by now.
        rules.Init(*inventory, reference, misc, registry, analytics, &miniEvents, &stored, &panel, &missions);
    }

    // The set goes into the record's region field, and the species is open to play. Nothing is
    // added to a table here.
    static std::shared_ptr<SpeciesItem> Species(const std::string& id, const std::string& set,
                                                const std::string& rarity = "Common",
                                                const std::string& size = "Small") {
        auto s = std::make_shared<SpeciesItem>();
        s->id = id;
        s->region = set;
        s->rarity = rarity;
        s->size = size;
        s->canAccess = true;
        return s;
    }

    // A set with id and trait index `index`, open to play.
    static std::shared_ptr<SetDetailsItem> MakeSet(const std::string& setID, int index, int setType,
                                                   int unlockScore = 0) {
        auto s = std::make_shared<SetDetailsItem>();
        s->id = std::to_string(index);
        s->setID = setID;
        s->traitIndex = index;
        s->setType = setType;
        s->unlockScore = unlockScore;
        s->canAccess = 1;
        return s;
    }

    // With no sets given, the row's set list is left empty.
    static std::shared_ptr<SummoningDataItem> Row(const std::string& traitType, const std::string& traitID, int index,
                                                  int percent, std::vector<std::string> sets = {}) {
        auto r = std::make_shared<SummoningDataItem>();
        r->traitType = traitType;
        r->traitID = traitID;
        r->index = index;
        r->percent = percent;
        r->sets = std::move(sets);
        return r;
    }

    static std::shared_ptr<SummonFlowerItem> Flower(const std::string& traitType, const std::string& traitIndex,
                                                    const std::string& traitString, float percentage) {
        auto f = std::make_shared<SummonFlowerItem>();
        f->traitType = traitType;
        f->traitIndex = traitIndex;
        f->traitString = traitString;
        f->percentage = percentage;
        // The ID carries the percentage in whole hundredths, cut toward zero: type "Wing", index
        // "2" and 0.125 give 12.5, then "Wing_2_12". Flowers of one trait whose percentages differ
        // by less than a hundredth can therefore share an ID.
        f->flowerID = traitType + "_" + traitIndex + "_" + std::to_string(static_cast<int>(percentage * 100));
        return f;
    }

    // Appends one row a tier and clears nothing, so a second call adds to the first and a repeated
    // tier gives two rows.
    void Tiers(std::initializer_list<int> tiers) {
        auto& rows = table<VerrinGamePlatform::Data::FlowerPercentItem>().items;
        for (int tier : tiers) {
            auto row = std::make_shared<VerrinGamePlatform::Data::FlowerPercentItem>();
            row->teir = tier;
            rows.push_back(row);
        }
    }

    // The counters of one species in the save.
    VerrinGamePlatform::Data::CollectionItem& Counters(const std::string& speciesID) {
        auto& list = save.collectionBucket.attributes.collectionList;
        // Handed on by reference, so a test must bind it with & for its writes to reach the save.
        return list.Retrieve(speciesID, true);
    }

    GameEntity& Live(EntityDataItem data) {
        auto& entity = engine.createObject(data.entityType.value_or("entity")).addComponent<GameEntity>();
        // The data goes in before the registration, so the registry is given an entity that
        // already has its type and species. The scene object, not the caller, owns the entity
        // returned.
        entity.data = std::move(data);
        registry.AddEntityToEntityList(entity);
        return entity;
    }

    static EntityDataItem Record(const std::string& type, const std::string& species, int fuseLevel = 0,
                                 const std::string& guid = {}) {
        EntityDataItem record;
        record.entityType = type;
        record.speciesIdentifier = species;
        record.fuseLevel = fuseLevel;
        // An empty guid leaves the record's GUID at its default instead of overwriting it with an
        // empty string.
        if (!guid.empty()) record.GUID = guid;
        return record;
    }

    // Reads the events back from the captured log, so it sees only those the analytics print. The
    // full stop closes the name: counting "Claim" skips a line for "ClaimAll".
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& line : capture.lines(eng::LogType::Log))
            if (line.find("Logging event: " + name + ".") != std::string::npos) ++count;
        return count;
    }

    LogCapture capture;
    // The process-wide generator, not a copy: what a test scripts here is what other users of the
    // shared one draw.
    eng::Rng& rng = eng::Rng::shared();
    VerrinGamePlatform::Managers::EntityManager registry;
    RecordingSetUnlockedPanel panel;
    FakeStoredEntities stored;
    FakeMiniEvents miniEvents;
    AwayOnMission missions;
    // Declared last, so it is destroyed first, while the registry and the doubles it was given
    // still exist.
    VerrinGamePlatform::Managers::CollectionManager rules;
};

}  // namespace test

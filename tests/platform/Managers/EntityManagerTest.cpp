// The entity registry: the shared id counter, registration with renaming, creation from saved records,
// the room lookup of the tracked types, the queries, the position reset and the registry's clean-up.
#include "platform/Managers/EntityManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/RecordTables.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeCollectionManager.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ReferenceTables.h"

namespace {

using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Data::Reference;
using VerrinGamePlatform::Data::SlotDataItem;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::EntityManager;
using VerrinGamePlatform::Managers::IRoomManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// An entity wired to the registry and the rooms, as the entity's own Init will wire it.
class TestEntity : public GameEntity {
public:
    // Build calls this once the record is in place. It gives the entity the fixture's registry and
    // rooms, so that its own methods, such as SetHomeRoomID in MoveTo, act on the same objects the
    // test asks afterwards.
    void Wire(EntityManager* entityManager, IRoomManager* roomManager) {
        _entityManager = entityManager;
        _roomManager = roomManager;
    }
};

// Rooms along x: a point's nearest room is "g" and its x; the slots and the incubator's egg slot are the
// test's, and every slot query is recorded.
class RecordingRoomManager : public IRoomManager {
public:
    // Stays empty unless a test fills it, which stands for a garden with no incubator egg slot.
    std::optional<SlotDataItem> incubatorEggSlot;
    // Keyed by room id and slot type together. The order inside a list matters, because the
    // position reset is expected to take the first slot.
    std::map<std::pair<std::string, SlotType>, std::vector<SlotDataItem>> slots;
    // Mutable because the interface's slot query is const and the recording still has to happen
    // inside it.
    mutable std::vector<std::tuple<std::string, SlotType, bool>> slotQueries;

    // The cast drops the fraction and y and z play no part, so x = 3 and x = 3.9 both give "g3".
    // Room ids therefore look just like entity ids: in these tests "g3" may be either, depending
    // on which query it is passed to.
    std::string GetNearestRoomToPoint(eng::Vector3 point) const override {
        return "g" + std::to_string(static_cast<int>(point.x));
    }
    int GetRoomId(eng::Vector2) const override { return -1; }
    SlotDataItem GetSlotData(SlotType, const std::string&) const override { return {}; }
    std::optional<SlotDataItem> GetIncubatorEggSlot() const override { return incubatorEggSlot; }
    std::vector<SlotDataItem> GetSlotsOfTypeFromRoomID(const std::string& roomID, SlotType type,
                                                       bool ignoreIncubatorEggSlot) const override {
        // The flag is recorded but not applied here. A list that holds the incubator's egg slot
        // comes back whole even when the caller asks to ignore that slot, so tests have to check
        // the flag through slotQueries.
        slotQueries.emplace_back(roomID, type, ignoreIncubatorEggSlot);
        auto found = slots.find({roomID, type});
        // A pair without an entry answers an empty list, so a test only has to set up the rooms
        // that have slots.
        return found == slots.end() ? std::vector<SlotDataItem>{} : found->second;
    }
};

// Only the id and the position differ between the slots of these tests; the type is fixed to egg,
// so a slot for another type needs a wider helper.
SlotDataItem Slot(const std::string& id, eng::Vector3 position) {
    return SlotDataItem(position, 0.0f, "", "", 0, SlotType::egg, id, 1, 0, nullptr);
}

// Leaving out the guid gives a record with no id at all, which is a different input from an empty
// string; the renaming test uses both. The x chooses the home room through the fake rooms: 3 leads
// to "g3".
EntityDataItem Record(const std::string& type, float x, std::optional<std::string> guid = std::nullopt,
                      std::optional<std::string> species = std::nullopt, int level = 0) {
    EntityDataItem data;
    data.entityType = type;
    data.GUID = std::move(guid);
    data.speciesIdentifier = std::move(species);
    data.currLevel = level;
    // The y of 0.5 and z of 2 are shared with MoveTo and with the expected positions in the reset
    // test, so changing them here means changing them there.
    data.SetPos(x, 0.5f, 2.0f);
    return data;
}

// Reduces any query result to its ids so that differently shaped results can be compared with one
// expected set. Order is lost and a repeated id collapses into one, so a test that cares about
// double listing has to check the size or a count as well.
template <class Entities>
std::set<std::string> Ids(const Entities& entities) {
    std::set<std::string> ids;
    for (const auto& entry : entities) {
        // The choice is made at compile time for each container: entries with a second member are
        // map pairs, whose key is the id, while other entries are handles to entities, whose id is
        // read from their record. The branch not chosen is never instantiated, so each container
        // only has to support its own form.
        if constexpr (requires { entry.second; })
            ids.insert(entry.first);
        else
            ids.insert(entry->data.GUID.value_or(""));
    }
    return ids;
}

// Wires a registry to fake rooms, a fake collection and fake tables. Members are destroyed in
// reverse order of declaration, so the registry goes before the rooms, the collection and the
// reference it was given; keep it declared after them.
class EntityManagerTest : public test::EngineTest {
protected:
    RecordingRoomManager rooms;
    test::FakeCollectionManager collection;
    // The factory is a generic lambda called once per record type, and what it makes is a
    // FakeDatabaseTable of that type. The queries fixture relies on this when it casts a table
    // back to fill it.
    test::ReferenceTables tables{
        []<class T>(const char*) { return std::make_unique<test::FakeDatabaseTable<T>>(); }};
    Reference reference;
    EntityManager registry;
    std::vector<std::string> saved;

    EntityManagerTest() {
        // Comes before the creation functions and the save hook are added, and so before any test
        // creates an entity.
        registry.Init(reference, &collection, &rooms);
        // The creators of the game bind a copy of the record to a new object of the type.
        for (const char* type : {"egg", "eggFake", "caterpillar", "pupa", "butterfly", "beeFly"})
            registry.AddEntityCreationFunc(type, [this](EntityDataItem& data) { return &Build(data); });
        // Notes only the id of each saved record. Because the hook runs with the record as
        // registered, a renamed record shows up here under its new id.
        registry.SetSaveEntityDataFunc([this](EntityDataItem& data) { saved.push_back(data.GUID.value_or("")); });
    }

    // The scene object owns the component, so the returned reference is valid only until that
    // object is destroyed. Tests that destroy entities use a Ref or ask the registry again.
    TestEntity& Build(const EntityDataItem& data) {
        auto& entity = engine.createObject(data.entityType.value_or("entity")).addComponent<TestEntity>();
        // A copy, so the entity and the caller's record each hold their own id from here on. A
        // rename has to reach both, which the renaming test checks.
        entity.data = data;
        entity.Wire(&registry, &rooms);
        return entity;
    }

    // Takes the record by value, so an id assigned during creation does not reach the caller;
    // tests that look at the record afterwards call CreateEntityFromData directly. So do tests
    // that expect a refusal, since this helper is for records that must yield an entity.
    GameEntity& Create(EntityDataItem data, bool save = false) {
        GameEntity* entity = registry.CreateEntityFromData(data, save);
        EXPECT_NE(entity, nullptr);
        return *entity;
    }

    // The home room becomes the one at x, as when the entity recomputes it.
    static void MoveTo(GameEntity& entity, float x) {
        // The position has to be set first, because the home room is worked out from it: with x =
        // 5 the entity lands in "g5". Only the record moves; the scene object's transform stays
        // where it was.
        entity.data.SetPos(x, 0.5f, 2.0f);
        entity.SetHomeRoomID();
    }
};

// The mended fault: ids past 2^31 went uncounted, so the next new id could already be a saved one's.
TEST_F(EntityManagerTest, TheCounterReadsTheNumberAfterTheFirstCharacterOfEachId) {
    struct Case {
        const char* id;
        const char* nextAfterG10;
    };
    // The first character is skipped without being checked, so "x12" counts as 12 and gives g13.
    // The rest must be digits throughout: "g12abc", "g 12" and "g-5" count for nothing. Leading
    // zeros are accepted, so "g0012" is 12. A number below the current 10, such as 7, never lowers
    // the counter.
    const std::vector<Case> cases = {
        {"g7", "g11"},
        {"g40", "g41"},
        {"x12", "g13"},
        {"g", "g11"},
        {"", "g11"},
        {"gx", "g11"},
        {"g-5", "g11"},
        {"g12abc", "g11"},
        {"g 12", "g11"},
        {"g0012", "g13"},
        {"g2147483647", "g2147483648"},
        {"g2147483648", "g2147483649"},
        {"g4611686018427387903", "g4611686018427387904"},  // the highest the counter counts
        {"g4611686018427387904", "g11"},                   // beyond it: the counter could not go past
        {"g9223372036854775807", "g11"},
        {"g99999999999999999999", "g11"},  // no 64-bit number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Every case needs its own registry because the counter only rises. In a shared one, g40
        // followed by its new id g41 would leave the counter at 41, and the "x12" case would then
        // answer g42 instead of g13.
        EntityManager fresh;
        // Sets a floor of 10, so an id that is not counted shows up plainly as g11.
        fresh.UpdateHighestGUID("g10");
        fresh.UpdateHighestGUID(c.id);
        EXPECT_EQ(fresh.GetNewGUID(), c.nextAfterG10);
    }
}

// A saved entity's id one past the highest number counted is stepped over, never issued again.
TEST_F(EntityManagerTest, ANewIdStepsOverAnEntityWhoseNumberTheCounterDoesNotCount) {
    Create(Record("egg", 3, "g4611686018427387904"));
    // Registering the entity left the counter untouched, as its number is one too high to count.
    // This call puts the counter right below it, so the next candidate, ending in 904, is in use
    // and is passed over for 905.
    registry.UpdateHighestGUID("g4611686018427387903");
    EXPECT_EQ(registry.GetNewGUID(), "g4611686018427387905");
}

TEST_F(EntityManagerTest, AfterMapItemsG7AndG40TheNextIdIsG41AndAfterTheCleanUpG1) {
    registry.UpdateHighestGUID("g7");
    registry.UpdateHighestGUID("g40");
    EXPECT_EQ(registry.GetNewGUID(), "g41");
    // Registration feeds the counter too: it stood at 41 after the new id above, the entity raises
    // it to 50, and the next id is g51.
    Create(Record("egg", 3, "g50"));
    EntityDataItem item;
    registry.SetNewGuidForEntityDataItem(item);
    EXPECT_EQ(item.GUID, "g51");

    registry.CleanupManager();
    EXPECT_EQ(registry.GetNewGUID(), "g1");
}

TEST_F(EntityManagerTest, ARecordWithoutAnIdOrWithOneInUseIsRenamedAndEveryEntityStaysRegistered) {
    // Moves the counter to 7 so that the assigned ids below are known in advance: g8 for the
    // missing id, then g9 for the empty one.
    registry.UpdateHighestGUID("g7");
    EntityDataItem missing = Record("egg", 3);
    GameEntity* first = registry.CreateEntityFromData(missing, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data.GUID, "g8");
    EXPECT_EQ(missing.GUID, "g8") << "the caller's record carries the registered id";

    // An empty id is treated like a missing one and is replaced, not registered as it stands.
    EXPECT_EQ(Create(Record("egg", 3, "")).data.GUID, "g9");

    GameEntity& original = Create(Record("butterfly", 3, "g20"));
    // The newcomer gives way. The butterfly already registered keeps g20, which had raised the
    // counter to 20, so the second one becomes g21.
    EntityDataItem duplicate = Record("butterfly", 4, "g20");
    GameEntity* renamed = registry.CreateEntityFromData(duplicate, true);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->data.GUID, "g21");
    EXPECT_EQ(duplicate.GUID, "g21");
    EXPECT_EQ(saved, std::vector<std::string>{"g21"}) << "the save gets the renamed record";
    EXPECT_EQ(registry.GetEntityByGUID("g20"), &original);
    EXPECT_EQ(registry.GetEntityByGUID("g21"), renamed);
    EXPECT_TRUE(registry.IsEntityGUIDInUse("g20"));
    EXPECT_FALSE(registry.IsEntityGUIDInUse("g22"));
    EXPECT_EQ(Ids(registry.GetAllEntities()), (std::set<std::string>{"g8", "g9", "g20", "g21"}));
}

// An entity registering itself a second time was renamed like a stranger, so it was listed twice and
// counted twice.
TEST_F(EntityManagerTest, AnEntityRegisteringAgainKeepsItsIdAndIsListedOnce) {
    GameEntity& butterfly = Create(Record("butterfly", 3, "g4"));
    // The id is in use, but by this very entity, so it must not count as a duplicate. If it did,
    // the butterfly would become g5 and the next new id would be g6.
    butterfly.RegisterEntityWithEntityManager();
    EXPECT_EQ(butterfly.data.GUID, "g4");
    EXPECT_EQ(registry.GetAllEntities().size(), 1u);
    EXPECT_EQ(registry.GetWingedInsectCount(), 1);
    EXPECT_EQ(registry.GetNewGUID(), "g5");
}

// A saved id at the top of the 32-bit range once made the next new id overflow the counter; ids past
// it, which the counter cannot read, must still never be handed out twice.
TEST_F(EntityManagerTest, IdsPastTheLargest32BitNumberGoOnCountingAndNeverRepeat) {
    // This is 2^31 - 1, the largest value of a signed 32-bit integer, so the very next id already
    // needs a wider counter.
    Create(Record("egg", 3, "g2147483647"));
    EXPECT_EQ(Create(Record("egg", 3)).data.GUID, "g2147483648");
    // Takes the number that the counter would have issued next. Registering it moves the counter
    // on, which is why the following entity gets the number ending in 650.
    GameEntity& earlier = Create(Record("egg", 3, "g2147483649"));
    GameEntity& next = Create(Record("egg", 3));
    EXPECT_EQ(next.data.GUID, "g2147483650");
    EXPECT_EQ(registry.GetEntityByGUID("g2147483649"), &earlier);
    EXPECT_EQ(registry.GetAllEntities().size(), 4u);
}

TEST_F(EntityManagerTest, CreationNeedsTheTypesFunctionAndSavesOnlyWhenAsked) {
    // The fixture adds no function for this type, so creation answers null although the record is
    // otherwise complete.
    EntityDataItem unknown = Record("frog", 3, "g5");
    EXPECT_EQ(registry.CreateEntityFromData(unknown, true), nullptr);
    // The other way to fail: a function exists but yields no entity. Both failures must leave the
    // registry empty and must not call the save hook, even though saving was asked for.
    registry.AddEntityCreationFunc("broken", [](EntityDataItem&) -> GameEntity* { return nullptr; });
    EntityDataItem broken = Record("broken", 3, "g6");
    EXPECT_EQ(registry.CreateEntityFromData(broken, true), nullptr);
    EXPECT_TRUE(registry.GetAllEntities().empty());
    EXPECT_TRUE(saved.empty());

    std::vector<std::string> created;
    // Listening starts after the failed attempts and before the successful ones. The message
    // carries the id and is expected for both eggs, in order of creation, whether or not they are
    // saved.
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnEntityCreated,
                                                [&](const std::string& guid) { created.push_back(guid); });
    GameEntity& egg = Create(Record("egg", 3, "g5"), false);
    EXPECT_TRUE(saved.empty());
    Create(Record("egg", 4, "g6"), true);
    EXPECT_EQ(saved, std::vector<std::string>{"g6"});
    EXPECT_EQ(created, (std::vector<std::string>{"g5", "g6"}));
    EXPECT_EQ(egg.data.homeRoomID, "g3") << "placed: its home room found";

    // A replaced function builds from then on.
    int replaced = 0;
    registry.AddEntityCreationFunc("egg", [&](EntityDataItem& data) {
        ++replaced;
        return &Build(data);
    });
    Create(Record("egg", 3));
    EXPECT_EQ(replaced, 1);
}

TEST_F(EntityManagerTest, AMoveFromRoom3To5LeavesAnEmptyListUnderRoom3) {
    using Rooms = std::vector<std::string>;
    GameEntity& egg = Create(Record("egg", 3, "g10"));
    EXPECT_EQ(registry.GetRoomIDsContainingEntityOfType("egg"), Rooms{"g3"});
    EXPECT_TRUE(registry.CheckIfRoomIDContainsAnyForestEntitysOfType("g3", "egg"));

    MoveTo(egg, 5);
    EXPECT_EQ(registry.GetRoomIDsContainingEntityOfType("egg"), (Rooms{"g3", "g5"}));
    // The two queries answer differently here. The list of room ids names each room that has an
    // entry, even an empty one, while this check needs an entity of the type inside the entry.
    EXPECT_FALSE(registry.CheckIfRoomIDContainsAnyForestEntitysOfType("g3", "egg"));
    EXPECT_TRUE(registry.CheckIfRoomIDContainsAnyForestEntitysOfType("g5", "egg"));
    EXPECT_FALSE(registry.CheckIfRoomIDContainsAnyForestEntitysOfType("g5", "pupa"));

    // Removing it takes out room 5, now empty; room 3's empty entry, and so the type, stay.
    registry.RemoveEntityFromEntityList(egg);
    EXPECT_EQ(registry.GetRoomIDsContainingEntityOfType("egg"), Rooms{"g3"});
    EXPECT_EQ(registry.GetEntityByGUID("g10"), nullptr);
}

TEST_F(EntityManagerTest, ARoomAndThenTheTypeGoWhenTheirLastEntityIsRemoved) {
    using Rooms = std::vector<std::string>;
    // Two pupae share room 3 and one is alone in room 4, so the first removal must leave room 3
    // listed and the second must drop it. This differs from a move, which leaves the emptied room
    // behind.
    GameEntity& a = Create(Record("pupa", 3));
    GameEntity& b = Create(Record("pupa", 3));
    GameEntity& c = Create(Record("pupa", 4));
    registry.RemoveEntityFromEntityList(a);
    EXPECT_EQ(registry.GetRoomIDsContainingEntityOfType("pupa"), (Rooms{"g3", "g4"}));
    registry.RemoveEntityFromEntityList(b);
    EXPECT_EQ(registry.GetRoomIDsContainingEntityOfType("pupa"), Rooms{"g4"});
    registry.RemoveEntityFromEntityList(c);
    EXPECT_TRUE(registry.GetRoomIDsContainingEntityOfType("pupa").empty());
    // The type's map is gone, so the next entity starts it afresh.
    Create(Record("pupa", 6));
    EXPECT_EQ(registry.GetRoomIDsContainingEntityOfType("pupa"), Rooms{"g6"});
}

TEST_F(EntityManagerTest, OnlyTheTrackedTypesEnterTheRoomLookup) {
    // Names are matched exactly: "TYPE_EGG" is not "egg", and "caterpillarLeaf" does not pass for
    // beginning with a tracked name.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"egg", true},          {"eggFake", true},  {"caterpillar", true}, {"butterfly", true},
        {"butterflyVisitor", true}, {"pupa", true}, {"frogFood", true},    {"hdFlower", true},
        {"missionBird", true},  {"growSpot", true}, {"summonSpot", true},  {"gift", true},
        {"beeFly", false},      {"caterpillarLeaf", false}, {"TYPE_EGG", false}, {"", false},
    };
    for (const auto& [type, tracked] : cases) EXPECT_EQ(registry.IsEntityTrackedByRoomID(type), tracked) << type;

    GameEntity& beeFly = Create(Record("beeFly", 3));
    MoveTo(beeFly, 5);
    EXPECT_TRUE(registry.GetRoomIDsContainingEntityOfType("beeFly").empty());
    EXPECT_FALSE(registry.CheckIfRoomIDContainsAnyForestEntitysOfType("g5", "beeFly"));
    EXPECT_EQ(registry.GetEntityByGUID(*beeFly.data.GUID), &beeFly) << "registered all the same";

    // A null new room never makes an entry.
    GameEntity& egg = Create(Record("egg", 3));
    // Removing the egg clears the type's lookup first, so anything found after the direct call
    // below could only have come from the null room.
    registry.RemoveEntityFromEntityList(egg);
    registry.UpdateEntityHomeRoomIDLookup(egg, std::nullopt, std::nullopt);
    EXPECT_TRUE(registry.GetRoomIDsContainingEntityOfType("egg").empty());
}

// A small garden: two species of butterflies at several levels, one of them inactive; the early stages;
// a bee-fly.
class EntityManagerQueriesTest : public EntityManagerTest {
protected:
    void SetUp() override {
        auto species = [](std::string id, std::string set) {
            auto item = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
            item->id = std::move(id);
            item->region = std::move(set);
            return item;
        };
        // The cast holds because the fixture's factory makes a FakeDatabaseTable for each record
        // type. The species are put in before init and ManualStart, and their region is what the
        // queries by set compare: "001" belongs to "S001".
        static_cast<test::FakeDatabaseTable<VerrinGamePlatform::Data::SpeciesItem>&>(
            *tables.get<VerrinGamePlatform::Data::SpeciesItem>())
            .items = {species("001", "S001"), species("002", "S002")};
        tables.init(reference);
        reference.ManualStart();

        // All the entities stand at x = 1 and so share room "g1". The levels 2, 5 and 7 within one
        // species let the level queries tell them apart.
        Create(Record("butterfly", 1, "g1", "001", 2));
        Create(Record("butterfly", 1, "g2", "001", 5));
        // Deactivated only after creation, so it stays registered: queries for all entities still
        // return it and queries for active ones skip it.
        Create(Record("butterfly", 1, "g3", "001", 7)).sceneObject().setActive(false);
        Create(Record("butterfly", 1, "g4", "002", 5));
        Create(Record("egg", 1, "g5"));
        Create(Record("eggFake", 1, "g6"));
        Create(Record("caterpillar", 1, "g7"));
        Create(Record("pupa", 1, "g8"));
        Create(Record("pupa", 1, "g9")).sceneObject().setActive(false);
        Create(Record("beeFly", 1, "g10"));
    }
};

TEST_F(EntityManagerQueriesTest, TypeSpeciesAndSetQueriesAnswerNewResults) {
    using Set = std::set<std::string>;
    struct Case {
        const char* name;
        Set got;
        Set expected;
    };
    // The results are gathered while this list is built, so the removals further down cannot
    // affect them. Level 2 is not fully levelled up but levels 5 and 7 are, hence g2 and g3 for
    // species 001. The check for levels above 4 also picks up g4, of the other species.
    const std::vector<Case> cases = {
        {"butterflies", Ids(registry.GetEntitiesOfType("butterfly", false)), {"g1", "g2", "g3", "g4"}},
        {"active butterflies", Ids(registry.GetEntitiesOfType("butterfly", true)), {"g1", "g2", "g4"}},
        {"eggs and pupae", Ids(registry.GetEntitiesOfTypes({"egg", "pupa"}, false)), {"g5", "g8", "g9"}},
        {"active eggs and pupae", Ids(registry.GetEntitiesOfTypes({"egg", "pupa"}, true)), {"g5", "g8"}},
        {"pupae list", Ids(registry.GetEntitiesOfTypeList("pupa", false)), {"g8", "g9"}},
        {"active pupae list", Ids(registry.GetEntitiesOfTypeList("pupa", true)), {"g8"}},
        {"checked list",
         Ids(registry.GetEntitiesOfTypeList("butterfly", [](GameEntity& e) { return e.data.currLevel > 4; })),
         {"g2", "g3", "g4"}},
        {"types list", Ids(registry.GetEntitiesOfTypesList({"eggFake", "beeFly"}, true)), {"g6", "g10"}},
        {"all",
         Ids(registry.GetAllEntities()),
         {"g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8", "g9", "g10"}},
        {"species", Ids(registry.GetButterfliesOfSpecies("001", false)), {"g1", "g2", "g3"}},
        {"active species", Ids(registry.GetButterfliesOfSpecies("001", true)), {"g1", "g2"}},
        {"levelled up", Ids(registry.GetButterfliesOfSpeciesFullyLeveledUp("001", false)), {"g2", "g3"}},
        {"active levelled up", Ids(registry.GetButterfliesOfSpeciesFullyLeveledUp("001", true)), {"g2"}},
        {"set", Ids(registry.GetButterfliesOfSet("S001", false)), {"g1", "g2", "g3"}},
        {"active set", Ids(registry.GetButterfliesOfSet("S002", true)), {"g4"}},
        {"unknown type", Ids(registry.GetEntitiesOfType("frog", false)), {}},
        {"butterflies unordered",
         Ids(registry.GetEntitiesOfTypeUnordered("butterfly", false)),
         {"g1", "g2", "g3", "g4"}},
        {"active butterflies unordered",
         Ids(registry.GetEntitiesOfTypeUnordered("butterfly", true)),
         {"g1", "g2", "g4"}},
        {"unknown type unordered", Ids(registry.GetEntitiesOfTypeUnordered("frog", false)), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
    // A visit that asks to stop is not handed another entity.
    int visited = 0;
    // The visitor returns true to go on. The first call makes visited 1 and continues, the second
    // makes it 2 and stops, so two of the four butterflies are seen and the visit reports false
    // for not having run to its end.
    EXPECT_FALSE(registry.VisitEntitiesOfTypeUnordered("butterfly", false,
                                                       [&](GameEntity&) { return ++visited < 2; }));
    EXPECT_EQ(visited, 2);
    EXPECT_TRUE(registry.VisitEntitiesOfTypeUnordered("butterfly", true, [](GameEntity&) { return true; }));
    for (const char* type : {"butterfly", "pupa", "beeFly"})
        EXPECT_TRUE(registry.HasEntityOfType(type)) << type;
    EXPECT_FALSE(registry.HasEntityOfType("frog"));

    // Matches the active butterflies g1, g2 and g4. Counting the inactive g3 or the bee-fly as
    // well would make it higher.
    EXPECT_EQ(registry.GetWingedInsectCount(), 3);
    EXPECT_EQ(registry.GetEggCaterpillarPupaCount(), 3) << "the egg, the caterpillar, the active pupa";
    EXPECT_EQ(registry.GetActiveCreatureCountOfType("beeFly"), 1);
    EXPECT_EQ(registry.GetActiveCreatureCountOfType("pupa"), 1);

    // One taken out of the registry leaves the type's own list too; the last one takes the type with it.
    registry.RemoveEntityFromEntityList(*registry.GetEntityByGUID("g10"));
    EXPECT_FALSE(registry.HasEntityOfType("beeFly"));
    registry.RemoveEntityFromEntityList(*registry.GetEntityByGUID("g2"));
    EXPECT_EQ(Ids(registry.GetEntitiesOfTypeUnordered("butterfly", false)), (Set{"g1", "g3", "g4"}));
}

TEST_F(EntityManagerQueriesTest, TheHighestLevelCountsOnlyDiscoveredSpeciesActiveOrNot) {
    EXPECT_EQ(registry.GetHighestLevelForestEntityWithSpeciesID("001"), -1) << "not discovered";
    // "003" is discovered but has no butterfly here, which separates that case from an
    // undiscovered species; both answer -1. The 7 for "001" comes from the inactive g3.
    collection.discoveredSpecies = {"001", "003"};
    EXPECT_EQ(registry.GetHighestLevelForestEntityWithSpeciesID("001"), 7);
    EXPECT_EQ(registry.GetHighestLevelForestEntityWithSpeciesID("003"), -1) << "discovered, none in the garden";
}

TEST_F(EntityManagerQueriesTest, AnUnknownIdAndAFreedEntityReadAsMissingAfterAWarning) {
    EXPECT_EQ(registry.GetEntityByGUID("g99"), nullptr);
    EXPECT_TRUE(log.contains("could not find GUID:g99 in entitylist"));

    // Freed without its clean-up: the registry's handle reads missing and every query skips it.
    GameEntity* pupa = registry.GetEntityByGUID("g8");
    ASSERT_NE(pupa, nullptr);
    // Destroys the scene object directly, without calling the entity's Cleanup, so the registry
    // still holds its entry for g8. The tick lets the engine carry the destruction out, with no
    // game time passing.
    pupa->sceneObject().destroy();
    engine.tick(0.0f);
    EXPECT_EQ(registry.GetEntityByGUID("g8"), nullptr);
    EXPECT_TRUE(log.contains("could not find GUID:g8 in entitylist"));
    EXPECT_EQ(Ids(registry.GetEntitiesOfTypeList("pupa", false)), std::set<std::string>{"g9"});
    // The egg and the caterpillar remain. The pupa g9 is still registered but inactive, so it does
    // not count here, although it does count for the room check below.
    EXPECT_EQ(registry.GetEggCaterpillarPupaCount(), 2);
    EXPECT_TRUE(registry.CheckIfRoomIDContainsAnyForestEntitysOfType("g1", "pupa")) << "g9 is left";
    registry.GetEntityByGUID("g9")->sceneObject().destroy();
    engine.tick(0.0f);
    EXPECT_FALSE(registry.CheckIfRoomIDContainsAnyForestEntitysOfType("g1", "pupa"));
}

TEST_F(EntityManagerTest, ResetPositionsMovesEachEntityToTheFirstSlotOfItsHomeRoom) {
    rooms.incubatorEggSlot = Slot("incubatorEgg", {3, 9, 0});
    // The incubator's egg slot heads the list for room 3. The egg there is expected to stay where
    // it is, and not to be sent on to the slot behind it.
    rooms.slots[{"g3", SlotType::egg}] = {Slot("incubatorEgg", {3, 9, 0}), Slot("other", {3, 8, 0})};
    rooms.slots[{"g4", SlotType::egg}] = {Slot("first", {4.5f, 7, 0}), Slot("second", {4.8f, 6, 0})};
    GameEntity& atIncubator = Create(Record("egg", 3));
    GameEntity& moved = Create(Record("egg", 4));
    GameEntity& noSlots = Create(Record("egg", 5));
    // Records carry a position of their own, so the transforms are set by hand to the same place.
    // An entity that the reset leaves alone can then be recognised by its unchanged position.
    for (GameEntity* entity : {&atIncubator, &moved, &noSlots})
        entity->sceneObject().transform().setPosition({entity->data.GetPos()[0], 0.5f, 2.0f});

    registry.ResetEntityPositionsOfType("egg", SlotType::egg);
    EXPECT_EQ(atIncubator.sceneObject().transform().position(), eng::Vector3(3, 0.5f, 2));
    EXPECT_EQ(moved.sceneObject().transform().position(), eng::Vector3(4.5f, 7, 2)) << "x and y, its own z";
    EXPECT_EQ(noSlots.sceneObject().transform().position(), eng::Vector3(5, 0.5f, 2));
    // Collected into a set because neither the order of the rooms nor a repeated query matters,
    // only that each room is asked with the flag to ignore the incubator's egg slot.
    std::set<std::tuple<std::string, SlotType, bool>> queries(rooms.slotQueries.begin(), rooms.slotQueries.end());
    EXPECT_EQ(queries, (std::set<std::tuple<std::string, SlotType, bool>>{
                           {"g3", SlotType::egg, true}, {"g4", SlotType::egg, true}, {"g5", SlotType::egg, true}}));

    // A type without a room map asks nothing.
    rooms.slotQueries.clear();
    registry.ResetEntityPositionsOfType("pupa", SlotType::pupa);
    EXPECT_TRUE(rooms.slotQueries.empty());
}

TEST_F(EntityManagerTest, TheDebugDumpListsTypesRoomsAndEntities) {
    Create(Record("egg", 3, "g12"));
    registry.DebugEntityManager();
    // The tabs show the nesting, from type to room to entity, and are part of the text being
    // matched.
    for (const char* line : {"DebugEntityManager entityType:egg", "\tDebugEntityManager roomID:g3",
                             "\t\tDebugEntityManager entity:g12"})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(EntityManagerTest, TheCleanUpEndsEveryEntityOnceAndLeavesNothingBehind) {
    std::vector<std::string> destroyed;
    GameEntity& egg = Create(Record("egg", 3, "g1"));
    GameEntity& leaf = Create(Record("caterpillar", 3, "g2"));
    Create(Record("beeFly", 4, "g3"));
    MoveTo(egg, 5);
    // Taken before the clean-up, as the registry can no longer be asked for these entities
    // afterwards. A Ref reports a destroyed object as missing, where a plain reference would
    // dangle.
    const eng::Ref<GameEntity> eggRef(egg), leafRef(leaf);
    // The egg and the caterpillar each end the other, as a creator's own clean-up may end what belongs
    // with its entity, so whichever goes first takes the other out of the registry before its turn.
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnEntityDestroyed, [&](const std::string& guid) {
        destroyed.push_back(guid);
        const std::string other = guid == "g1" ? "g2" : guid == "g2" ? "g1" : "";
        // The lookup answers null for an id that is gone, so the other entity is only reached
        // while it is still registered. This also ends the chain once both are out.
        if (registry.IsEntityGUIDInUse(other)) registry.GetEntityByGUID(other)->Cleanup();
    });

    registry.CleanupManager();
    // A multiset keeps repeats, so an entity that announced its end twice would fail the
    // comparison. The order in which they go is left open.
    std::multiset<std::string> once(destroyed.begin(), destroyed.end());
    EXPECT_EQ(once, (std::multiset<std::string>{"g1", "g2", "g3"}));
    EXPECT_TRUE(registry.GetAllEntities().empty());
    EXPECT_TRUE(registry.GetRoomIDsContainingEntityOfType("egg").empty()) << "room 3's emptied list too";
    EXPECT_EQ(registry.GetNewGUID(), "g1");
    EntityDataItem next = Record("egg", 3);
    EXPECT_EQ(registry.CreateEntityFromData(next, true), nullptr) << "the creation table is dropped";
    // The objects are expected to be gone once the engine has ticked, so the handles are checked
    // only after it.
    engine.tick(0.0f);
    EXPECT_TRUE(eggRef.isMissing());
    EXPECT_TRUE(leafRef.isMissing());

    // The save hook is dropped too.
    registry.AddEntityCreationFunc("egg", [this](EntityDataItem& data) { return &Build(data); });
    Create(Record("egg", 3), true);
    EXPECT_TRUE(saved.empty());
}

}  // namespace

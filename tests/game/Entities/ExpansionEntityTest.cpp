// The expansion block: its looks and sign by state, what the area holds, a buff pricing everything alike,
// the fifth chop opening the room, the ability's chop and its price, and a save at every frame of a chop.
#include "game/Entities/ExpansionEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Physics2D/CircleShape2.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/StartedBuffs.h"

namespace {
namespace expansion_block_test {

using Glissom::Entities::ExpansionEntity;
using State = ExpansionEntity::expansionState;
using VerrinGamePlatform::Data::SlotDataItem;
using VerrinGamePlatform::Data::SlotType;

// The strip's rooms with slots of their own: the incubator's egg slot in one room, flower and perch
// slots by room.
class SlottedRooms : public test::StripRooms {
public:
    // No value means that no room holds the incubator's egg slot.
    std::optional<std::string> eggRoom;
    std::map<std::string, int> flowers, perches;
    std::optional<SlotDataItem> GetIncubatorEggSlot() const override {
        if (!eggRoom) return std::nullopt;
        SlotDataItem slot;
        // Only the room is filled in; the other fields keep their defaults, so a test can rely on
        // nothing but which room the slot is in.
        slot._roomID = *eggRoom;
        return slot;
    }
    std::vector<SlotDataItem> GetSlotsOfTypeFromRoomID(const std::string& room, SlotType type,
                                                       bool) const override {
        // Any type other than pollenFlower is answered from the perch counts.
        const auto& counts = type == SlotType::pollenFlower ? flowers : perches;
        const auto found = counts.find(room);
        // A room without an entry gives an empty list; otherwise the list holds as many default
        // slots as the count, so their number is the one thing to read from it.
        return std::vector<SlotDataItem>(found == counts.end() ? 0 : found->second);
    }
};

class ExpansionEntityTest : public test::GameEntityFixture {
protected:
    // The order matters: the buff item is in its table before the reference data and the buffs are
    // started, and the chop costs are in the misc data before the expansion manager is given it.
    ExpansionEntityTest() {
        auto half = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
        half->id = "B_EXPAND_HALF";
        half->multipliers = "multExpansionCost:0.5";
        // The item is built by hand and not read from data, so the step that follows a read is
        // called here, after the multipliers text is set.
        half->OnAfterDeserialize();
        table<VerrinGamePlatform::Data::BuffItem>().items.push_back(half);
        reference.ManualStart();
        started.Start(time, reference, inventory.get(), build);
        abilityRules.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        auto chop = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
        chop->id = ExpansionEntity::ChopAbilityID;
        chop->abilityType = "OTHER";
        // The ability's multiple of the price: a first chop of 100 costs 300 through it.
        chop->arg1 = 3;
        abilityRules._Abilities[chop->id] = chop;
        // The ability's end takes its mark off, as the game's catalogue binds it.
        abilityRules.InsertAbility(
            chop->id, {}, {}, [](VerrinGamePlatform::Entities::GameEntity& entity, const std::string& id) {
                // The flags are an optional map, dereferenced here without a check; Block() gives
                // each block an empty one.
                entity.data.effectFlag->erase(id);
            });

        // One price per chop, in order. The fifth, 300, is the last one paid in these tests,
        // because five chops open a room.
        setMisc({{"expansionChopCosts", "[100, 150, 201, 250, 300, 350, 400]"}});
        // The two managers need each other, so each Init is handed the address of the other; the
        // buffs go to the expansion manager, which prices the chops.
        roomManager.Init(nullptr, nullptr, &expansions, nullptr);
        expansions.Init(&roomManager, inventory.get(), misc, &buffManager);
        // Room "g10" is the first to chop, "g20" follows it.
        for (int i = 0; i < 2; ++i) {
            const float x = 10.0f * static_cast<float>(i);
            roomManager.AddRoomMarker(Room(i), {x, 0.0f, 0.0f});
            VerrinGamePlatform::Data::MapDataItem marker;
            marker.SymbolID = "ExpOrderSet_1_" + std::to_string(i + 1);
            marker.GUID = "g" + std::to_string(100 + i);
            // The order marker stands 0.4 off its room's marker both ways, about 0.57 away, while
            // the other room is more than 9 away, so there is no doubt which room it belongs to.
            // Room 0 gets "ExpOrderSet_1_1" and room 1 "ExpOrderSet_1_2".
            marker.XPos = x + 0.4f;
            marker.YPos = 0.4f;
            expansions.AddExpansionOrderMarker(marker);
        }
        expansions.SortExpansionObjects(false, 2.0f);
    }

    // Index 0 gives "g10" and index 1 gives "g20".
    static std::string Room(int index) { return "g" + std::to_string(10 * (index + 1)); }

    // Makes a block as the game would from its template, then hands it its services. The room,
    // type and flags are set before the first tick, so that start-up finds them; the refresh
    // afterwards brings state and looks in line with the SC the test has set.
    ExpansionEntity& Block(int roomIndex) {
        eng::SceneObject& object = engine.createObject("ExpansionBlock");
        ExpansionEntity::Template().build(object);
        auto& block = *object.getComponent<ExpansionEntity>();
        block.Init(&expansions, &abilityRules, nullptr, *map, registry, time, slotted, *runner, localisation,
                   toasts, bubbles, *touches, *interfaceLayer, animator, movement, reticles, rewardIcons,
                   *inventory, expansions, misc, dialogs, pollen, summons, reference, miniEvents, events,
                   decorations, abilityRules, effects, collection, remarkables, audio, analytics, theming);
        block.data.homeRoomID = Room(roomIndex);
        block.data.entityType =
            VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_EXPANSIONBLOCK");
        block.data.effectFlag.emplace();
        engine.tick(0.05);
        block.RefreshExpansion();
        return block;
    }

    // Writes straight into the save, past the inventory, so nothing is told of the change. Call it
    // before Block(), or refresh the block afterwards.
    void SetSC(std::int64_t amount) { save.playerBucket.Inventory.hd = amount; }
    void Run(double seconds) {
        // The small tolerance absorbs the rounding of repeated 0.05 steps: without it a sum that
        // ends just under the target would add a frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.tick(0.05);
    }
    static bool LookShown(const ExpansionEntity::Sprite& look) {
        // A look that is still fading in counts as hidden, so let the fades end before asking. A
        // missing sprite counts as hidden too.
        return look && look->sceneObject().activeSelf() && look->color.a > 0.99f;
    }
    std::vector<std::string> Played(const std::string& prefix) const {
        std::vector<std::string> out;
        // rfind from position 0 matches only at the start of the name, so "Music/" does not find a
        // name that has it further in.
        for (const std::string& event : audio.played)
            if (event.rfind(prefix, 0) == 0) out.push_back(event);
        return out;
    }

    test::StartedBuffs started;
    // A reference into the member above, which therefore has to be declared first.
    VerrinGamePlatform::Managers::BuffManager& buffManager = started.buffs;
    VerrinGamePlatform::Managers::AbilityManager abilityRules;
    VerrinGamePlatform::Managers::RoomManager roomManager;
    VerrinGamePlatform::Managers::ExpansionManager expansions;
    SlottedRooms slotted;
};

TEST_F(ExpansionEntityTest, EachStateShowsItsLooksItsSignAndItsTouch) {
    struct Case {
        int room;
        std::int64_t sc;
        State state;
        int looks;
        float signAlpha;
        bool touchable, wiggles;
    };
    // The price is 100, so 100 SC is just enough and 99 is one short. The second room stays
    // inactive with 1000 SC, because its turn in the order has not come and money does not change
    // that. The looks add up: one for inactive, two for preactive, three for active.
    for (const Case& c : {Case{0, 100, State::active, 3, 1.0f, true, true},
                          Case{0, 99, State::preactive, 2, 0.5f, true, false},
                          Case{1, 1000, State::inactive, 1, 0.0f, false, false}}) {
        SetSC(c.sc);
        ExpansionEntity& block = Block(c.room);
        // Long enough for the looks and the sign to finish fading before their alpha is read.
        Run(1.2);
        EXPECT_EQ(block.currentState, c.state);
        const int looks = LookShown(block.spriteInactive) + LookShown(block.spritePreActive) +
                          LookShown(block.spriteActive);
        EXPECT_EQ(looks, c.looks) << static_cast<int>(c.state);
        EXPECT_NEAR(block.chopIcons.front()->color.a, c.signAlpha, 1e-4);
        EXPECT_NEAR(block.costLabel->color.a, c.signAlpha, 1e-4);
        EXPECT_EQ(block.chopContainer->activeSelf(), c.state != State::inactive);
        EXPECT_EQ(block._circleCollider->enabled(), c.touchable);
        // A block that can be touched stands 10 nearer on z than one whose turn has not come.
        EXPECT_FLOAT_EQ(block.sceneObject().transform().localPosition().z,
                        block.startZOrder + (c.state == State::inactive ? 0.0f : -10.0f));
        // The wiggle's first turn reaches +10 degrees at 0.25 s; a still sign stays at 0.
        const float angle = [&] {
            // The widest turn over two seconds is kept, because a single reading could fall where
            // the sign swings through 0.
            float widest = 0.0f;
            for (int i = 0; i < 40; ++i) {
                engine.tick(0.05);
                widest = std::max(widest, std::abs(block.SignAngle()));
            }
            return widest;
        }();
        if (c.wiggles)
            EXPECT_NEAR(angle, 20.0f, 10.0f);
        else
            EXPECT_EQ(angle, 0.0f);
        block.Cleanup();
        Run(0.1);
    }
}

TEST_F(ExpansionEntityTest, TheLostAffordanceStopsTheWiggleAndPutsTheSignBackAtRest) {
    SetSC(100);
    ExpansionEntity& block = Block(0);
    // The block is affordable and already wiggling, so it is stopped first; otherwise the rest
    // position would be read in mid-swing.
    block.StopWiggle();
    const eng::Vector3 rest = block.chopContainer->transform().position();
    block.StartWiggle();
    Run(0.2);
    EXPECT_NEAR(block.SignAngle(), 10.0f, 0.01f) << "the first turn's end";
    // The argument says whether the chop is affordable and is taken at its word: the save still
    // holds 100 SC, yet the block goes to preactive.
    block.RefreshActiveState(false);
    EXPECT_EQ(block.currentState, State::preactive);
    // Exactly 0 with no tick in between: the sign is put back at once and does not swing out.
    EXPECT_EQ(block.SignAngle(), 0.0f);
    const eng::Vector3 back = block.chopContainer->transform().position();
    EXPECT_NEAR(back.x, rest.x, 1e-4);
    EXPECT_NEAR(back.y, rest.y, 1e-4);
}

TEST_F(ExpansionEntityTest, TheHintTableHearsOnceWhenAChopBecomesAffordableAndOnceWhenItNoLongerIs) {
    using VerrinGamePlatform::Managers::MessageIDs;
    using Bus = VerrinGamePlatform::Managers::MessagePost<std::string>;
    // Listening starts before the block is made, so that a message sent during its start-up is
    // counted too.
    std::vector<std::string> heard;
    const Bus::Handler can([&](const std::string&) { heard.push_back("can"); });
    const Bus::Handler cannot([&](const std::string&) { heard.push_back("cannot"); });
    Bus::Instance().Listen(MessageIDs::OnExpansionChopCanAfford, can);
    Bus::Instance().Listen(MessageIDs::OnExpansionChopCannotAfford, cannot);
    SetSC(100);
    ExpansionEntity& block = Block(0);
    block.RefreshActiveState(true);
    block.RefreshActiveState(false);
    block.RefreshActiveState(false);
    block.SetExpansionInactive();
    block.RefreshActiveState(true);
    block.SetExpansionInactive();
    // The handlers hold a reference to the local list, so they come off the shared bus before the
    // test ends.
    Bus::Instance().Unlisten(MessageIDs::OnExpansionChopCanAfford, can);
    Bus::Instance().Unlisten(MessageIDs::OnExpansionChopCannotAfford, cannot);
    // The messages mark changes, not calls. Becoming affordable gives "can" and repeating it
    // nothing; the first false gives "cannot" and the second nothing. Going inactive is silent
    // after "cannot", but after the next "can" it gives "cannot", so the hint is not left
    // standing.
    EXPECT_EQ(heard, (std::vector<std::string>{"can", "cannot", "can", "cannot"}));
}

TEST_F(ExpansionEntityTest, TheSlotKeyNamesTheFirstRoomOfTheOrderThatDecides) {
    struct Case {
        std::optional<std::string> eggRoom;
        int flowers, perches;
        std::optional<std::string> key;
        bool flowerSymbol, butterflySymbol;
    };
    // The egg slot outranks flowers, and flowers outrank perches: the first case has all three and
    // names the summon spot, the second has more perches than flowers and still names the flower
    // spot. The symbols ignore that ranking and follow their own counts, so both show in these two
    // cases.
    for (const Case& c : {Case{Room(0), 2, 1, "EXPANSION_SUMMON_SPOT", true, true},
                          Case{std::nullopt, 1, 3, "EXPANSION_FLOWER_SPOT", true, true},
                          Case{std::nullopt, 0, 3, "EXPANSION_GROW_SPOT", false, true},
                          Case{std::nullopt, 0, 0, std::nullopt, false, false}}) {
        slotted.eggRoom = c.eggRoom;
        slotted.flowers = {{Room(0), c.flowers}};
        slotted.perches = {{Room(0), c.perches}};
        SetSC(100);
        ExpansionEntity& block = Block(0);
        EXPECT_EQ(block._slotKey, c.key);
        EXPECT_EQ(block.flowerSymbol->sceneObject().activeSelf(), c.flowerSymbol);
        EXPECT_EQ(block.butterflySymbol->sceneObject().activeSelf(), c.butterflySymbol);
        EXPECT_EQ(block._perchSlots, c.perches);
        block.Cleanup();
        Run(0.1);
    }
}

TEST_F(ExpansionEntityTest, ABuffPricesTheSignThePanelTheTestAndTheChargeAlike) {
    // The buff runs before the block is made, so the sign's first text is already the halved one.
    buffManager.ApplyBuff("B_EXPAND_HALF", 60);
    SetSC(50);
    ExpansionEntity& block = Block(0);
    EXPECT_EQ(block.costLabel->text, "50");
    EXPECT_EQ(block.currentState, State::active) << "50 SC pays the halved price of 100";
    // In order: this chop's price, the same with the buff, whether the SC pays it, then the next
    // chop's price and its buffed one. Half of 150 is 75.
    const auto [c0, c0b, affordable, c1, c1b] = block.CheckIfCanAfford();
    EXPECT_EQ(c0, 100);
    EXPECT_EQ(c0b, 50);
    EXPECT_TRUE(affordable);
    EXPECT_EQ(c1, 150);
    EXPECT_EQ(c1b, 75);
    block.TryChop();
    // The charge is the buffed 50, which takes the SC to 0; charging the plain 100 would have
    // overdrawn it.
    EXPECT_EQ(sc(), 0);
    EXPECT_EQ(inventory->GetNumChopsForRoomID(Room(0)), 1);
    EXPECT_EQ(block.currentState, State::preactive) << "0 SC does not pay the next, 75";
    block.TryChop();
    EXPECT_EQ(inventory->GetNumChopsForRoomID(Room(0)), 1) << "the panel's chop needs the price";
}

TEST_F(ExpansionEntityTest, TheFifthChopPlaysTheClearThenTheChopAndTheBlockGoesWithItsRoom) {
    SetSC(100000);
    // The block is destroyed in the course of this test. The Ref turns false when that happens,
    // where a plain reference would dangle.
    const eng::Ref<ExpansionEntity> block(&Block(0));
    for (int chop = 1; chop <= 4; ++chop) {
        block->TryChop();
        Run(0.6);
    }
    EXPECT_EQ(Played("Music/"), std::vector<std::string>{});
    EXPECT_TRUE(block);
    // The icons count from 0, so after four chops index 3 is the last dark one and index 4 is
    // still light.
    EXPECT_EQ(block->chopIcons[3]->color.r, 0.0f) << "four chops done: four dark icons";
    EXPECT_EQ(block->chopIcons[4]->color.r, 1.0f);
    audio.played.clear();
    block->TryChop();
    // The spending sound is dropped from the list, which leaves the order of the three clearing
    // sounds to be compared.
    std::erase(audio.played, std::string("Player/Spend_SC"));
    EXPECT_EQ(audio.played,
              (std::vector<std::string>{"Music/Music_Growspot_Clear", "Expansions/Growspot_Clear",
                                        "Expansions/Growspot_Chop"}));
    EXPECT_FALSE(expansions.GetIsExpansionClosed(Room(0)));
    // The five prices add up to 1001, so 98999 SC are left.
    EXPECT_EQ(sc(), 100000 - (100 + 150 + 201 + 250 + 300));
    Run(0.1);
    EXPECT_FALSE(block) << "the block goes once its room is open";
    EXPECT_TRUE(expansions.GetIsExpansionActive(Room(1)));
}

TEST_F(ExpansionEntityTest, TheAbilitysChopIsChargedItsMultipleOnlyWhenTheSCPaysIt) {
    struct Case {
        std::int64_t sc;
        int chops;
        std::int64_t left;
        bool flagKept;
    };
    // The first chop costs 100; the ability makes it 300.
    for (const Case& c : {Case{299, 0, 299, true}, Case{300, 1, 0, false}}) {
        SetSC(c.sc);
        ExpansionEntity& block = Block(0);
        // The flag is set by hand, as the ability's start would leave it on the block.
        block.data.effectFlag->insert_or_assign(ExpansionEntity::ChopAbilityID,
                                                VerrinGamePlatform::Data::EntityDataItem::EffectTiming{0, 0});
        // With 299 SC the chop is refused and the flag stays, so the ability is not used up. With
        // 300 it is paid down to 0, and the ability's end takes the flag off. The refused chop
        // leaves the count at 0, so the second case meets the first price again.
        block.ForceChop();
        EXPECT_EQ(inventory->GetNumChopsForRoomID(Room(0)), c.chops) << c.sc;
        EXPECT_EQ(sc(), c.left) << "never below zero";
        EXPECT_EQ(block.data.effectFlag->contains(ExpansionEntity::ChopAbilityID), c.flagKept);
        block.Cleanup();
        Run(0.1);
    }
}

TEST_F(ExpansionEntityTest, ASaveAtEveryFrameOfTheFifthChopHoldsItsChargeOnce) {
    SetSC(2000);
    ExpansionEntity& block = Block(0);
    for (int chop = 1; chop <= 4; ++chop) block.TryChop();
    // Four chops cost 100 + 150 + 201 + 250 = 701, so 1299 SC are left here and 999 after the
    // fifth.
    const std::int64_t before = sc();
    const auto readBack = [&] {
        VerrinGamePlatform::Data::VerrinGameSaveData copy;
        // Goes through the save's own JSON, so the test sees what a reload would and not the live
        // objects. A room missing from the map reads as 0 chops.
        copy.FromJsonOverwrite(save.ToJson());
        const auto& rooms = copy.expansionBucket.expStgMap;
        const auto found = rooms.find(Room(0));
        return std::pair{copy.playerBucket.Inventory.hd.value_or(0),
                         found == rooms.end() ? 0 : found->second};
    };
    // The same reading before the fifth chop, to show that the helper sees the earlier four.
    EXPECT_EQ(readBack(), std::pair(before, 4));
    block.TryChop();
    for (int frame = 0; frame < 20; ++frame) {
        // Frame 0 is read before any tick, so charge and chop must both be in the save when
        // TryChop returns; one that waited for an animation would fail here.
        ASSERT_EQ(readBack(), std::pair(before - 300, 5)) << "at frame " << frame;
        engine.tick(0.05);
    }
}

TEST_F(ExpansionEntityTest, ARoomSavedFullyChoppedOpensAtTheStartAndItsBlockGoes) {
    SetSC(0);
    const eng::Ref<ExpansionEntity> block(&Block(0));
    // The chops go straight into the inventory, past TryChop, as a loaded save would hold them;
    // the block has not reacted to them yet.
    inventory->IncrementExpansionChops(Room(0), 5);
    VerrinGamePlatform::Constants::VerrinConstants::gameLoadSequence() = 1;
    // The opening happens here: the manager finds five chops on record and opens the room without
    // asking for a price, which the 0 SC could not pay.
    expansions.InitialiseExpansions();
    Run(0.1);
    EXPECT_FALSE(expansions.GetIsExpansionClosed(Room(0)));
    EXPECT_FALSE(block);
    EXPECT_EQ(sc(), 0) << "nothing is charged for a room the save holds chopped";
}

}  // namespace expansion_block_test
}  // namespace

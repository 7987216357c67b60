// The gift box: its parts and pools, the icons' places and labels, and the opening, which grants every
// reward and drops the box's record in its first frame, then shows them and frees the slot.
#include "game/Entities/GiftEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Camera/TouchManager.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/LogCapture.h"

namespace {
namespace gift_entity_test {

using Glissom::Entities::GiftEntity;
using Stagehold::MailAttachment;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::ReceivedGiftItemData;

// Runs real gift boxes against a GiftManager that shares the fixture's inventory. Gift builds a
// box and its saved record, a test opens or copies it, and the results are read from the balances,
// the save, the reward icons and the list of announced gifts.
class GiftEntityTest : public test::GameEntityFixture {
protected:
    GiftEntityTest() {
        gifts.Init(*inventory, &misc);
        // Each announced gift is copied into the list, so tests can inspect it after the signal
        // has returned.
        received = gifts.OnReceiveGift.connect(
            [this](const ReceivedGiftItemData& gift) { announced.push_back(gift); });
    }

    // A gift box of the attachments, its record in the save, started and born.
    GiftEntity& Gift(std::optional<std::vector<MailAttachment>> attachments, const std::string& sender = "",
                     const std::string& picture = "", const std::string& giftType = "") {
        eng::SceneObject& object = engine.createObject("Gift");
        GiftEntity::Template().build(object);
        auto& gift = *object.getComponent<GiftEntity>();
        // The base services go in first through the base class's own Init, and InitOwn then adds
        // what only a gift needs.
        gift.GameEntity::Init(*map, registry, time, rooms, *runner, localisation, toasts, bubbles, *touches,
                              *interfaceLayer, animator, movement, reticles, rewardIcons, *inventory,
                              expansion, misc, dialogs, pollen, summons, reference, miniEvents, events,
                              decorations, abilities, effects, collection, remarkables, audio, analytics,
                              theming);
        gift.InitOwn(&gifts, nullptr, &loader);
        // The counter gives each box of a test its own GUID, g901, then g902, which is what Saved
        // tells them apart by.
        gift.data.GUID = "g" + std::to_string(900 + ++_made);
        gift.data.entityType = VerrinConstants::entityTypes().at("TYPE_GIFT");
        gift.data.speciesIdentifier = "GIFT";
        // The record enters the save before the box is set up, so a later opening has something to
        // drop.
        inventory->AddToCreatures(gift.data);
        ReceivedGiftItemData from;
        from.SenderName = sender;
        from.SenderPicUrl = picture;
        // No list at all and a list of bad items are different cases: the first stays nullopt here
        // and draws a single basic gift.
        from.Attachments = std::move(attachments);
        from.GiftType = giftType;
        gift.SetupGift(from, 0.0f);
        gift.ScaleBirth({});
        // Six ticks let the birth scaling finish before the test touches the box.
        Run(0.3);
        return gift;
    }
    static MailAttachment Item(const std::string& name, int quantity) {
        MailAttachment made;
        made.itemName = name;
        made.itemQuantity = quantity;
        return made;
    }
    // The search is by GUID in the saved creature list, so it tells whether a reload would bring
    // this box back.
    bool Saved(const GiftEntity& gift) const {
        const auto& list = save.creatureBucket.creatures;
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& record) { return record.GUID == gift.data.GUID; });
    }
    void Run(double seconds) {
        // Adding 0.05 repeatedly can end a hair below the target, and the small slack keeps that
        // from costing an extra tick: 0.3 seconds are six ticks.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.tick(0.05);
    }

    VerrinGamePlatform::Managers::GiftManager gifts;
    std::vector<ReceivedGiftItemData> announced;
    eng::Connection received;

private:
    int _made = 0;
};

TEST_F(GiftEntityTest, IconsFanOutFromTheCentreAndLabelsNameTheAmount) {
    // With an odd number of icons the first takes the centre and the next two go 2.5 to the left
    // and right. With two, both move half a step, 1.25, so the pair stays centred.
    EXPECT_FLOAT_EQ(GiftEntity::IconOffset(0, 3), 0.0f);
    EXPECT_FLOAT_EQ(GiftEntity::IconOffset(1, 3), -2.5f);
    EXPECT_FLOAT_EQ(GiftEntity::IconOffset(2, 3), 2.5f);
    EXPECT_FLOAT_EQ(GiftEntity::IconOffset(0, 2), 1.25f);
    EXPECT_FLOAT_EQ(GiftEntity::IconOffset(1, 2), -1.25f);
    EXPECT_FLOAT_EQ(GiftEntity::IconOffset(3, std::nullopt), 0.0f) << "no list";
    struct Case {
        std::string item;
        int quantity;
        bool multiple;
        std::string label;
    };
    // For HC_3 with quantity 1 the amount comes from the item's name, with an x when there are
    // several rewards. SC_888 with quantity 2 shows the quantity instead. Other items show their
    // name, and the quantity only when it is above one.
    for (const Case& c :
         {Case{"HC_3", 1, false, "3"}, Case{"HC_3", 1, true, "x3"}, Case{"SC_888", 2, true, "x2"},
          Case{"FlyThin", 3, false, "name x3"}, Case{"FlyThin", 1, false, "name"}})
        EXPECT_EQ(GiftEntity::RewardLabel("name", c.item, c.quantity, c.multiple), c.label) << c.item;
}

TEST_F(GiftEntityTest, TypedBoxesTakeTheirPartsAndPresentsDrawFromTheirPools) {
    const auto large = GiftEntity::TypedParts("HalloweenChest", "HC_1", true);
    const auto small = GiftEntity::TypedParts("HalloweenChest", "", false);
    // An unknown type yields no parts, so both results are asserted before they are dereferenced.
    ASSERT_TRUE(large && small);
    EXPECT_EQ((*large)[0], "GiftBoxLargeHalloweenTop");
    EXPECT_EQ((*small)[0], "GiftBoxSmallHalloweenTop");
    EXPECT_EQ((*small)[2], "") << "no string part";
    EXPECT_EQ((*GiftEntity::TypedParts("XmasGift", "xmasPrezD", true))[3], "xmasPrezD4");
    EXPECT_FALSE(GiftEntity::TypedParts("BirthdayGift", "", false)) << "outside the nine kinds";

    GiftEntity& typed = Gift(std::vector<MailAttachment>{Item("xmasPrezE", 1)}, "", "", "HalloweenChest");
    EXPECT_TRUE(typed.assignedGift && typed.typedGift);
    EXPECT_TRUE(typed.IsSmallGift()) << "an assigned standard box would be large";
    // The draw is repeated because one matching result could be luck if the pool held more than
    // one item.
    for (int draw = 0; draw < 3; ++draw) {
        const auto drawn = GiftEntity::DrawRewards(typed.data, reference, {});
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].itemName, "FlyThin") << "xmasPrezE always gives a fly";
    }
}

TEST_F(GiftEntityTest, BadAttachmentsBecomeBasicRewardsOrNothingAndAMissingPictureHidesThePortrait) {
    // The capture starts before the box is made, so it covers both the setup and the draw.
    test::LogCapture log;
    // Three kinds of bad attachment: an unknown item, a known item with quantity 0 and an empty
    // name. The picture key is unknown as well.
    GiftEntity& gift = Gift(std::vector<MailAttachment>{Item("NoSuchThing", 2), Item("HC_5", 0), Item("", 1)},
                            "Ann", "NoAvatarKey");
    EXPECT_FALSE(gift.portraitContainer->activeSelf());
    EXPECT_TRUE(gift.assignedGift) << "its first item is named, if unknown";
    const auto drawn = GiftEntity::DrawRewards(gift.data, reference, [] { return std::string("SC_4"); });
    ASSERT_EQ(drawn.size(), 2u) << "the quantity 0 attachment gives nothing";
    // The unknown item is swapped for the basic reward, but its quantity of 2 is kept.
    EXPECT_EQ(drawn[0], (GiftEntity::Reward{"SC_4", 2, ""}));
    EXPECT_EQ(drawn[1].itemName, "SC_4") << "an empty item is a basic reward too";
    EXPECT_TRUE(log.contains("gives nothing"));
    // Without a list the box gives exactly one basic reward, marked as basicGift.
    const auto basic =
        GiftEntity::DrawRewards(Gift(std::nullopt).data, reference, [] { return std::string("HC"); });
    EXPECT_EQ(basic, (std::vector<GiftEntity::Reward>{{"HC", 1, "basicGift"}}));
}

TEST_F(GiftEntityTest, TheOpeningGrantsEveryRewardAndDropsTheRecordInItsFirstFrame) {
    GiftEntity& gift = Gift(std::vector<MailAttachment>{Item("HC_3", 1), Item("SC_20", 1), Item("HC_2", 1)});
    // The box destroys itself at the end of the opening, so the loop below watches this Ref
    // instead of the plain reference.
    const eng::Ref<GiftEntity> held(gift);
    // A second gift waits in the inventory's store, so the test can see that it is announced once
    // the opened box is gone.
    ReceivedGiftItemData waiting;
    waiting.RelatedMailID = 7;
    waiting.Attachments = std::vector<MailAttachment>{Item("HC_1", 1)};
    inventory->AddToStoredGifts(waiting);
    // The balances are read before the touch; the box should add 3 + 2 = 5 HC and 20 SC.
    const std::int64_t hcBefore = hc(), scBefore = sc();
    ASSERT_TRUE(Saved(gift));
    EXPECT_TRUE(gift.OnTouchUp({}));
    // A save at any frame from now on holds the rewards once and no box to open again.
    for (int frame = 0; frame < 200 && held; ++frame) {
        ASSERT_EQ(hc() - hcBefore, 5) << "frame " << frame;
        ASSERT_EQ(sc() - scBefore, 20) << "frame " << frame;
        ASSERT_FALSE(Saved(*held)) << "frame " << frame;
        engine.tick(0.05);
    }
    EXPECT_FALSE(held) << "gone once the last icon faded";
    EXPECT_EQ(rewardIcons.made.size(), 3u);
    ASSERT_EQ(announced.size(), 1u) << "the stored gift comes back into the freed slot";
    EXPECT_EQ(announced[0].RelatedMailID, 7);
    // The announced gift has also left the store, so it cannot be handed out a second time.
    EXPECT_TRUE(inventory->GetStoredGifts().empty());
}

TEST_F(GiftEntityTest, AnAssignedGiftShakesWithTouchesOffForTwoPointSixSevenSeconds) {
    GiftEntity& gift = Gift(std::vector<MailAttachment>{Item("HC_3", 1)});
    EXPECT_TRUE(gift.assignedGift);
    EXPECT_TRUE(gift.IsLargeGift());
    // The opening is started directly, without a touch, and turns touches off at once.
    gift.ProcessGift();
    EXPECT_FALSE(touches->TouchesEnabled());
    gift.ProcessGift();
    EXPECT_EQ(gift.GrantedRewards().size(), 1u) << "a second opening grants nothing more";
    // 2.6 seconds end just before the burst at 2.67, and the 0.15 run below carries the time to
    // 2.75, just past it. Together the two checks pin the moment down.
    Run(2.6);
    EXPECT_FALSE(touches->TouchesEnabled());
    EXPECT_TRUE(rewardIcons.made.empty()) << "no icon before the burst";
    Run(0.15);
    EXPECT_TRUE(touches->TouchesEnabled());
    EXPECT_EQ(rewardIcons.made.size(), 1u);
}

TEST_F(GiftEntityTest, ACopyKeepsTheSenderAndTheAttachments) {
    // The sender's picture is a known name here, so the portrait is shown, unlike with the unknown
    // key in the earlier test.
    GiftEntity& gift =
        Gift(std::vector<MailAttachment>{Item("HC_3", 1)}, "Ann", std::string(VerrinConstants::FROG_NAME));
    EXPECT_TRUE(gift.portraitContainer->activeSelf());
    gift.DuplicateGift();
    ASSERT_EQ(announced.size(), 1u);
    // Gift sets neither a mail id nor a timestamp, so the test did not supply the 1 here or the
    // current time below.
    EXPECT_EQ(announced[0].RelatedMailID, 1);
    EXPECT_EQ(announced[0].SenderName, "Ann");
    EXPECT_EQ(announced[0].SenderPicUrl, std::string(VerrinConstants::FROG_NAME));
    // The list is optional, so it must be present before its first item is read.
    ASSERT_TRUE(announced[0].Attachments);
    EXPECT_EQ(announced[0].Attachments->front().itemName, "HC_3");
    EXPECT_EQ(announced[0].Timestamp, now());
}

}  // namespace gift_entity_test
}  // namespace

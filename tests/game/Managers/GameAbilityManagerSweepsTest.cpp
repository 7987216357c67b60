// The garden-wide sweeps in the headless game's garden: every ready butterfly harvested 0.05 s after the
// one before, in the registry's order, the waiting ones left alone; the small gift boxes opened and a
// large one left shut; the host's flag kept, so only its first use is announced.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Entities/GiftEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Managers/GameAbilityManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/game/Managers/AbilityGardenFixture.h"

namespace {

using GameEntity = VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

class GameAbilityManagerSweepsTest : public test::AbilityGardenFixture {};

TEST_F(GameAbilityManagerSweepsTest,
       FiveReadyButterfliesAreHarvestedAFiftiethOfASecondApartInTheRegistrysOrder) {
    std::vector<std::string> ready;
    for (int i = 0; i < 5; ++i)
        ready.push_back(Moth(true, {static_cast<float>(i), 0.0f, 0.0f}).data.GUID.value_or(""));
    const std::string waiting = Moth(false, {0.0f, 2.0f, 0.0f}).data.GUID.value_or("");
    GameEntity* host = Markers().CreateNewEgg({0, 0, 0}, "A01");
    ASSERT_NE(host, nullptr);
    engine.tick(0.02);

    const auto check = Abilities().HarvestAllMothsCheck(*host);
    ASSERT_TRUE(check._showButton);
    std::vector<std::string> order;
    for (const GameEntity* listed : check._updatedEntityList) order.push_back(listed->data.GUID.value_or(""));
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()),
              std::set<std::string>(ready.begin(), ready.end()));

    // Each harvest heard with the time since the press, in steps of a hundredth of a second.
    auto heard = std::make_shared<std::vector<std::pair<std::string, double>>>();
    auto elapsed = std::make_shared<double>(0.0);
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnEntityCollectYield,
        [heard, elapsed](const std::string& guid) { heard->emplace_back(guid, *elapsed); });
    Abilities().HarvestAllMoths(*host);
    for (int frame = 0; frame < 50; ++frame) {
        engine.tick(0.01);
        *elapsed += 0.01;
    }
    ASSERT_EQ(heard->size(), 5u) << "the waiting butterfly is not harvested";
    // One after another, about a twentieth of a second apart (give or take the frames the runner's
    // waits round to), not together and not a second apart.
    EXPECT_LT((*heard)[0].second, 0.035);
    for (std::size_t i = 0; i < heard->size(); ++i) {
        EXPECT_EQ((*heard)[i].first, order[i]) << i;
        if (i == 0) continue;
        const double gap = (*heard)[i].second - (*heard)[i - 1].second;
        EXPECT_GT(gap, 0.025) << i;
        EXPECT_LT(gap, 0.075) << i;
    }
    EXPECT_TRUE(HasFlag(*host, "harvestAllButterflies")) << "the host keeps its flag: later uses are silent";
    EXPECT_FALSE(Abilities().HarvestAllMothsCheck(*host)._showButton) << waiting << " still waits";
}

TEST_F(GameAbilityManagerSweepsTest, TheSmallGiftsAreOpenedAndALargeOneStaysShut) {
    auto gift = [this](float x) {
        auto* made = dynamic_cast<Glissom::Entities::GiftEntity*>(Markers().CreateNewGift({x, 0, 0}, "GIFT"));
        EXPECT_NE(made, nullptr);
        return made;
    };
    auto* small1 = gift(0.0f);
    auto* large = gift(1.0f);
    auto* small2 = gift(2.0f);
    ASSERT_TRUE(small1 != nullptr && large != nullptr && small2 != nullptr);
    Frames(0.5);
    // The size the box's set-up gives it.
    large->giftSize = Glissom::Entities::GiftEntity::GiftSize::Large;
    const std::string largeID = large->data.GUID.value_or("");

    const auto check = Abilities().OpenSmallGiftsCheck(*small1);
    EXPECT_EQ(std::set<GameEntity*>(check._updatedEntityList.begin(), check._updatedEntityList.end()),
              (std::set<GameEntity*>{small1, small2}));
    const std::vector<std::string> smallIDs = {small1->data.GUID.value_or(""),
                                               small2->data.GUID.value_or("")};
    Abilities().OpenSmallGifts(*large);
    Frames(3.0);
    for (const std::string& id : smallIDs) EXPECT_TRUE(log.contains("Gift " + id + " opened")) << id;
    EXPECT_FALSE(log.contains("Gift " + largeID + " opened"));
    ASSERT_NE(Live(largeID), nullptr);
    EXPECT_FALSE(Abilities().OpenSmallGiftsCheck(*Live(largeID))._showButton);
}

}  // namespace

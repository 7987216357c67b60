// The store-rating prompt over a player inventory and the shared runner: which trigger a start picks,
// the two-day cooldown (saved stamps that cannot be right count as expired), the prompt counted as it
// opens whatever the answer, and a rated game never asked again.
#include "platform/Managers/AppRatingManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/UI/DialogManager.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace app_rating_test {

using VerrinGamePlatform::Managers::AppRatingManager;

constexpr std::int64_t Now = 1'900'000'000;

class AppRatingManagerTest : public test::PlayerInventoryFixture {
protected:
    AppRatingManagerTest() {
        time.SetEpoch(Now);
        rating.Init(*inventory, runner, dialogs, time);
    }

    auto& attributes() { return save.playerBucket.attributes; }
    // "first", "later" or "" for the trigger a start picks.
    std::string Picked() {
        std::string picked;
        rating.ManualStart([&] { picked = "first"; }, [&] { picked = "later"; });
        return picked;
    }

    Gatewise::CoroutineManager& runner = engine.createObject(Gatewise::CoroutineManager::ObjectName)
                                             .addComponent<Gatewise::CoroutineManager>();
    // With no interface root the dialog is not shown (logged): the answer never comes, as for a
    // player who closes it.
    VerrinGamePlatform::UI::DialogManager dialogs;
    AppRatingManager rating;
};

TEST_F(AppRatingManagerTest, AStartPicksTheFirstTriggerTheLaterOneOrNone) {
    struct Case {
        std::optional<bool> rated;
        std::optional<std::int32_t> prompts;
        const char* picked;
    };
    for (const Case c :
         {Case{{}, {}, "first"}, Case{false, 0, "first"}, Case{false, -2, "first"}, Case{false, 1, "later"},
          Case{false, 2, "later"}, Case{false, 3, ""}, Case{true, {}, ""}, Case{true, 1, ""}}) {
        attributes().appRated = c.rated;
        attributes().totalRatingPrompts = c.prompts;
        EXPECT_EQ(Picked(), c.picked) << c.rated.value_or(false) << " " << c.prompts.value_or(0);
    }
}

TEST_F(AppRatingManagerTest, TheCooldownExpiresAtTwoDaysAndAStampThatCannotBeRightCountsAsExpired) {
    struct Case {
        std::optional<std::int64_t> stamp;
        bool expired;
    };
    for (const Case c : {Case{{}, true}, Case{0, true}, Case{Now - 172799, false}, Case{Now - 172800, true},
                         Case{Now - 10, false}, Case{Now + 3600, true}, Case{-1, true}}) {
        attributes().lastRatingPromptTimestamp = c.stamp;
        EXPECT_EQ(rating.CooldownExpired(), c.expired) << c.stamp.value_or(0);
    }
}

TEST_F(AppRatingManagerTest, APromptCountsAsItOpensAndAYesMarksTheGameRatedForGood) {
    rating.LaunchReviewPrompt(false);
    engine.tickSeconds(3.8, 0.1);
    EXPECT_FALSE(attributes().totalRatingPrompts.has_value()) << "not before 4 s";
    engine.tickSeconds(0.4, 0.1);
    // Declined or closed, it counts.
    EXPECT_EQ(attributes().totalRatingPrompts, 1);
    EXPECT_GE(attributes().lastRatingPromptTimestamp.value_or(0), Now + 4);
    EXPECT_FALSE(rating.CooldownExpired());
    EXPECT_EQ(Picked(), "later");

    rating.StoreReview();
    EXPECT_EQ(attributes().appRated, true);
    ASSERT_FALSE(eng::engine().application().openedUrls.empty());
    EXPECT_EQ(eng::engine().application().openedUrls.back(),
              "https://play.google.com/store/apps/details?id=" + eng::engine().application().identifier);
    EXPECT_EQ(Picked(), "") << "a player who rated is never asked again";
}

}  // namespace app_rating_test
}  // namespace

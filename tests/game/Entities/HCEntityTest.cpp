// The glowbug: it fills over a day (at once once readied after its unlock step), a collect pays 10 hard
// currency and starts the next fill in one frame, the migration payout is paid once, and a glowbug whose
// stay is ending opens the creature menu.
#include "game/Entities/HCEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/GameEntityFixture.h"

namespace {
namespace glowbug_test {

using Glissom::Entities::HCEntity;
using VerrinGamePlatform::Constants::VerrinConstants;

// Adds a creature manager to the base fixture and collects in opened the ids it sends when a
// creature menu is wanted. An empty list therefore means that a tap led somewhere else.
class HCEntityTest : public test::GameEntityFixture {
protected:
    HCEntityTest() {
        stays.Init(nullptr, registry, inventory.get(), misc, reference, nullptr, time, localisation, nullptr,
                   nullptr, nullptr, nullptr);
        menus = stays.OnCreatureIcon.connect([this](const std::string& id) { opened.push_back(id); });
        VerrinConstants::gameLoadSequence() = 1;
    }

    // A glowbug whose fill began at the stamp, its record in the save, started by one frame.
    HCEntity& Glowbug(std::int64_t lastTimeStamp) {
        eng::SceneObject& object = engine.createObject("Glowbug");
        HCEntity::Template().build(object);
        auto& glowbug = *object.getComponent<HCEntity>();
        // The qualified name calls the base class's Init. What only the glowbug needs, here the
        // creature manager, follows in InitOwn, and both come before the first frame.
        glowbug.GameEntity::Init(*map, registry, time, rooms, *runner, localisation, toasts, bubbles,
                                 *touches, *interfaceLayer, animator, movement, reticles, rewardIcons,
                                 *inventory, expansion, misc, dialogs, pollen, summons, reference, miniEvents,
                                 events, decorations, abilities, effects, collection, remarkables, audio,
                                 analytics, theming);
        glowbug.InitOwn(nullptr, nullptr, &stays, nullptr, nullptr, nullptr);
        glowbug.data.GUID = "g950";
        glowbug.data.entityType = VerrinConstants::entityTypes().at("TYPE_GLOWBUG");
        glowbug.data.speciesIdentifier = "glowbug";
        glowbug.data.lastTimeStamp = lastTimeStamp;
        // The GUID and the stamp are set before the record goes into the save, since SavedStamp
        // finds the record by that GUID.
        inventory->AddToCreatures(glowbug.data);
        glowbug.RegisterEntityWithEntityManager();
        Run(0.1);
        return glowbug;
    }
    std::int64_t SavedStamp() const {
        for (const auto& record : save.creatureBucket.creatures)
            if (record.GUID == "g950") return record.lastTimeStamp;
        // Tells a missing record from a stamp of 0, which is a real value: a readied glowbug has
        // it.
        return -1;
    }
    void Run(double seconds) {
        // The small margin keeps rounding in the summed steps from adding a frame: Run(0.1) gives
        // two ticks, at t = 0 and t = 0.05, and stops at 0.1.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.tick(0.05);
    }

    VerrinGamePlatform::Managers::CreatureManager stays;
    eng::Connection menus;
    std::vector<std::string> opened;
};

TEST_F(HCEntityTest, AGlowbugFillsOverADayOrAtOnceWhenReadiedAfterItsUnlock) {
    HCEntity& filling = Glowbug(now());
    EXPECT_FALSE(filling.ReadyToYield());
    // A fill that starts now has the whole day left: 24 × 60 × 60 = 86400 s.
    EXPECT_EQ(filling.timeLeft, 86400);
    filling.ResetReadyToYield(true);
    // The wait is the same before and after the unlock step, so the completed step is the only
    // difference between the two outcomes.
    Run(1.1);
    EXPECT_FALSE(filling.ReadyToYield()) << "nothing before the unlock step";
    inventory->CompleteTutorial(HCEntity::UnlockTutorial);
    filling.ResetReadyToYield(true);
    Run(1.1);
    EXPECT_TRUE(filling.ReadyToYield());
    EXPECT_EQ(filling._currentState, HCEntity::GlowbugState::FULL);
    EXPECT_EQ(SavedStamp(), 0) << "readied in the save too";
}

TEST_F(HCEntityTest, ACollectPaysTenOnceAndStartsTheNextFillInTheSameFrame) {
    // A stamp of 0 lies more than a day back, so the glowbug is full from its first frame.
    HCEntity& glowbug = Glowbug(0);
    ASSERT_TRUE(glowbug.ReadyToYield());
    const std::int64_t before = hc();
    EXPECT_TRUE(glowbug.OnTouchUp({}));
    EXPECT_EQ(hc() - before, 10);
    // No frame runs between the tap and this check, so the new stamp has to be written within the
    // touch itself, together with the pay.
    EXPECT_EQ(SavedStamp(), now()) << "the next fill's start is saved with the pay";
    const auto& calls = ledgerCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().amount, 10) << "the ledger books what the save holds";
    Run(0.5);
    EXPECT_FALSE(glowbug.OnTouchUp({})) << "not interactable until the pop ends";
    // 1.5 s after the collect the pop is over and the glowbug takes taps again, though its new
    // fill has barely begun.
    Run(1.0);
    EXPECT_TRUE(glowbug.OnTouchUp({}));
    EXPECT_EQ(hc() - before, 10) << "a tap on a filling glowbug pays nothing";
    EXPECT_TRUE(glowbug.lastSpeechKey == "GLOWBUG_TEXT_15" || glowbug.lastSpeechKey == "GLOWBUG_TEXT_16")
        << glowbug.lastSpeechKey;
    EXPECT_TRUE(opened.empty()) << "a staying glowbug opens its status panel";
}

TEST_F(HCEntityTest, TheMigrationPayoutIsPaidOnceWithTheFirstCollect) {
    // Set before the first harvest, which has to pay both amounts: 25 + 10 = 35. The second adds
    // only its 10, which makes 45.
    inventory->SetHCPayoutNeeded(25);
    HCEntity& glowbug = Glowbug(0);
    const std::int64_t before = hc();
    glowbug.Harvest();
    EXPECT_EQ(hc() - before, 35);
    EXPECT_EQ(inventory->GetHCPayoutNeeded(), 0);
    EXPECT_EQ(dialogs.opened.size(), 1u) << "the payout's notice";
    // Fills the glowbug without waiting a day, so that a second harvest can show that the payout
    // does not come back.
    glowbug.SetReadyToYield();
    Run(1.1);
    glowbug.Harvest();
    EXPECT_EQ(hc() - before, 45) << "only the fill the second time";
}

TEST_F(HCEntityTest, AGlowbugWhoseStayEndsOpensTheCreatureMenu) {
    // This entry makes the difference to the collect test above: there, without it, the same taps
    // leave opened empty.
    inventory->AddToCreatures("glowbug", -1);
    HCEntity& full = Glowbug(0);
    full.OnTouchUp({});
    EXPECT_EQ(opened, (std::vector<std::string>{"glowbug"})) << "collected, then the hire offer";
    EXPECT_FALSE(full.timerRoutine.valid()) << "the timer stops at the last collect";
    Run(3.0);
    full.OnTouchUp({});
    EXPECT_EQ(opened.size(), 2u) << "a filling glowbug that is leaving opens the menu too";
}

}  // namespace glowbug_test
}  // namespace

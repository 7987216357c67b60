// The game manager's steps that finish a move from the older client once the game scene is up.
#include <array>
#include <exception>
#include <string_view>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/ServerCommandSystem/Commands/SetDisplayDetails.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Delegate.h"
#include "engine/Signals/Func.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Managers/GameManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::SocialPointsManager;

namespace {

// The older client's butterfly abilities and the decoration abilities that replaced them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> LegacyAbilities{{
    {"incSpd1", "auraOrb1"},
    {"dcrSize1", "auraSpark1"},
    {"incSize1", "trlSml2"},
    {"frogDance1", "cusAura1"},
    {"drawAHeart", "cusTrl3"},
    {"drawAButterfly", "auraMet1"},
    {"launchFreedomFirework", "trlrnbw1"},
    {"launchChinaFirework", "trlSml1"},
    {"cusTrl7", "trlbig1"},
    {"cusTrl9", "trlSham1"},
    {"tomatoFight", "auraWisp1"},
    {"civitasTrail", "auraFire1"},
    {"drawAClover", "auraSoc1"},
    {"launchCincoConfetti", "trlSoc1"},
    {"loveABeefly", "trlFrog1"},
    {"skin073", "incHrvst1"},
    {"spreadTheLove", "auraFire2"},
    {"loveExciteBfly", "exciteBfly1"},
}};

// The index is the level as decimal text, because ConvertSocialMilestoneRewards compares it with
// std::to_string of the level. The views point at string literals, so a row owns nothing and stays
// valid for the whole run.
struct MilestoneReward {
    std::string_view index;
    std::string_view item;
    std::int32_t count;
};

// The social milestones whose species reward a migrated player gets as set eggs instead.
constexpr std::array<MilestoneReward, 4> MilestoneRewards{{
    {"10", "setEgg_17|010", 1},
    {"20", "setEgg_17|020", 1},
    {"30", "setEgg_17|050", 1},
    {"40", "setEgg_17|100", 2},
}};

// Looks the ability up once in LegacyAbilities and does not follow chains: "incSpd1" gives
// "auraOrb1", and that result is not looked up again. The match is exact and case-sensitive.
std::string CurrentAbility(const std::string& ability) {
    for (const auto& [legacy, current] : LegacyAbilities)
        if (ability == legacy) return std::string(current);
    // A name outside the table is taken as current already and comes back unchanged, so callers
    // can pass old and new names alike.
    return ability;
}

}  // namespace

// Both services are optional here. StartSocialPoints and SaveNewDPIfChanged test their pointer
// before use, so a null one skips that step instead of stopping the start-up.
void GameManager::InjectMigrationFrom(eng::Container& container) {
    _serverCommandFactory = container.tryResolve<Stagehold::ServerCommands::IServerCommandFactory>();
    _socialPointsManager = container.tryResolve<SocialPointsManager>();
}

// Answers false while there is no public data, so a caller can't tell "not migrated" from "not
// loaded" by this alone.
bool GameManager::HasDataBeenMigratedAction() {
    return _s.publicData != nullptr && _s.publicData->HasDataBeenMigrated();
}

// Serves as the social points manager's conversion callback, bound in StartSocialPoints. Index 40
// gives {"setEgg_17|100", 2}; an index between the milestones, such as 25, falls through to the
// empty pair.
std::pair<std::string, std::int32_t> GameManager::ConvertSocialMilestoneRewards(std::int32_t socialIndex) {
    const std::string index = std::to_string(socialIndex);
    for (const MilestoneReward& reward : MilestoneRewards)
        if (reward.index == index) return {std::string(reward.item), reward.count};
    // An empty item with a count of 0 means that this index has no converted reward.
    return {std::string(), 0};
}

// Starts the manager first, then gives it the migration functions, then connects the bar, and
// reads the score last for the log. Without a social points manager none of this happens, and the
// bar's attention hook is left as it was.
void GameManager::StartSocialPoints() {
    if (_socialPointsManager == nullptr) return;
    // The public data is the project's and outlives the scene's manager.
    GlissomPublicData* publicData = _s.publicData;
    // The public data must be set before this step: it is dereferenced here, and the callback
    // later writes level and XP through the same raw pointer.
    _socialPointsManager->ManualStart(*publicData, [publicData](std::int32_t level, std::int32_t xp) {
        publicData->SetSocialLevel(level);
        publicData->SetXPThisSocialLevel(xp);
    });
    // Bound to this component's handle: asked after it has gone, they answer false and nothing.
    const auto migrated = eng::bindFunc(this, &GameManager::HasDataBeenMigratedAction);
    const auto convert = eng::bindFunc(this, &GameManager::ConvertSocialMilestoneRewards);
    _socialPointsManager->SetMigrationFunctions([migrated] { return migrated(); },
                                                [convert](std::int32_t index) { return convert(index); });
    if (VerrinGamePlatform::UI::BottomButtonsLayerTemplate* bar = _s.bottomButtons) {
        // The manager is the scene container's and outlives the bar's start-up.
        SocialPointsManager* social = _socialPointsManager;
        bar->hooks.ShouldShowSocialAttention = [social] { return social->ShouldShowAttention(); };
    }
    Step("Social points ready: level " + std::to_string(_socialPointsManager->GetSocialScore()));
}

// Sends the converted picture name to the server only if there is one: an unset and an empty
// string both mean nothing to save. The account provider must be set, as it is read before any
// check.
void GameManager::SaveNewDPIfChanged() {
    const std::optional<std::string>& picture = _s.accountProvider->NewDPString;
    if (!picture || picture->empty()) return;
    if (_serverCommandFactory == nullptr) {
        eng::logError("[GameManager] No server commands: the converted display picture is not saved");
        return;
    }
    // The callbacks only log, so the command keeps nothing of this manager while it runs.
    auto command = _serverCommandFactory->SetDisplayDetails(
        _s.accountProvider->GetLocalSaveUsername(), *picture,
        [](Stagehold::ServerCommands::ServerCommand&) {
            eng::logInfo("Migration: Successfully saved converted Legacy display picture name.");
        },
        [](Stagehold::ServerCommands::ServerCommand&) {
            eng::logWarning("Migration: Saving converted Legacy display picture name FAILED.");
        });
    // The factory's result is tested before it is run, so a null command ends the step without
    // either callback being called from here.
    if (command != nullptr) command->Execute();
}

// The two debts are settled separately, so a save that owes both gets both passes, and a butterfly
// that qualifies in each earns a decoration from each. The count from both ends up in one total
// for the dialog.
void GameManager::ConvertLegacyDecorations() {
    // Read from the save, not the account provider's flags: the save that owes them is the one that
    // gets them, and the next save clears what was owed with the grants, whatever restarts or kills
    // come between. A restart's login reloads the save, the flags stay as the first login left them.
    auto& owed = _s.gameData->playerBucket.attributes;
    // An unset flag reads as nothing owed. The grants come before the reset, and the reset makes a
    // second call on the same loaded save grant nothing.
    if (owed.migrationDecorsPending.value_or(false)) {
        ConvertButterflyAblitiesToDecors(false);
        owed.migrationDecorsPending.reset();
    }
    if (owed.extraDecorsPending.value_or(false)) {
        ConvertButterflyAblitiesToDecors(true);
        owed.extraDecorsPending.reset();
    }
}

// Works in two stages: it first lists the species of the fully grown butterflies, then looks for
// one event decoration per entry. The list keeps duplicates on purpose of the count: three grown
// butterflies of one species can earn three decorations. With addTier3Decors set, the decoration's
// set must also have its third tier claimed.
void GameManager::ConvertButterflyAblitiesToDecors(bool addTier3Decors) {
    const std::string& butterfly = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    std::vector<std::string> species;
    const auto collect = [&](const std::vector<EntityDataItem>& records) {
        for (const EntityDataItem& record : records)
            if (record.entityType == butterfly && record.currLevel >= VerrinConstants::butterflyMaxLevel)
                species.push_back(record.speciesIdentifier.value_or(std::string()));
    };
    // Placed and stored butterflies count alike, so both buckets go through the same filter into
    // one list.
    collect(_s.gameData->creatureBucket.creatures);
    collect(_s.gameData->storageBucket.storageItems);

    const auto& claims = _s.gameData->collectionBucket.attributes.regionIsClaimedLevels;
    int granted = 0;
    for (const std::string& speciesID : species) {
        // The try block sits inside the loop, so an exception for one species costs only that
        // butterfly and the rest are still handled. If adding to the inventory throws, the count
        // has not yet been raised.
        try {
            const auto record = _s.reference->GetSpecies(speciesID);
            if (record == nullptr) {
                eng::logError("[GameManager] Migration: a fully grown butterfly names an unknown species '" +
                              speciesID + "'; no decoration for it");
                continue;
            }
            // "-" is the tables' mark for no ability, as for the decorations.
            if (record->abilityID.empty() || record->abilityID == "-") continue;
            // The species record may still carry an older ability name, while the decorations are
            // matched by the current one. Without this step "frogDance1" would not match a
            // decoration listed under "cusAura1".
            const std::string ability = CurrentAbility(record->abilityID);
            for (const auto& decoration : _s.reference->DecorData) {
                if (decoration == nullptr || decoration->abilityID != ability) continue;
                // A decoration with the right ability but outside an "Event" set doesn't end the
                // search; a later row may still match. The test is for the word anywhere in the
                // set name, with that capital.
                if (decoration->setName.find("Event") == std::string::npos) continue;
                if (addTier3Decors) {
                    const auto claim = claims.find(decoration->setName);
                    // This ends the search instead of going on to the next row: the first event
                    // decoration with the ability decides. If its set has no claim entry, or its
                    // third tier isn't claimed, the butterfly gets nothing in this pass.
                    if (claim == claims.end() || claim->second.t3 != true) break;
                }
                // The table's ids carry the item prefix already; a bare id is given it.
                const std::string itemID =
                    decoration->id.starts_with("DECOR_") ? decoration->id : "DECOR_" + decoration->id;
                _s.playerInventory->AddToDecorInventory(itemID);
                ++granted;
                // One decoration per butterfly. Without this break, each further event decoration
                // with the same ability would be granted too.
                break;
            }
        } catch (const std::exception& error) {
            eng::logError("[GameManager] Migration: no decoration for a butterfly of " + speciesID + ": " +
                          error.what());
        }
    }
    // Added, not assigned, because both passes can run: 3 from the first and 2 from the tier 3
    // pass make 5. PostMigrationAction tests this total and the dialog shows it.
    _convertedDecorationCount += granted;
    Step("Migration: " + std::to_string(granted) + " decoration(s) for fully grown butterflies" +
         (addTier3Decors ? " (tier 3)" : ""));
}

// Acts only while the older event's end stamp has not passed; a stamp equal to the current time
// still counts as running. It then copies the first entry of the current event's last reward list
// over the first entry of the older event's last list.
void GameManager::CheckMigratatedMiniEventData() {
    GlissomAccountProvider& account = *_s.accountProvider;
    if (account.GetOldMiniEventEndStamp() < _s.timeManager->GetCurrentTimestamp()) return;
    const auto& current = _s.gameData->miniEventTarsuBucket.rewardData.rewardContents;
    auto& kept = account.OldMiniEventRewardList();
    // Each level is tested in turn, since back() and front() on an empty container are undefined.
    // Nothing has been changed yet when this or the next check returns.
    if (!current || current->empty() || current->back().empty()) {
        eng::logError(
            "[GameManager] Migration: the running mini event has no final reward; the older "
            "event's rewards stay as they are");
        return;
    }
    if (!kept || kept->empty() || kept->back().empty()) {
        eng::logError("[GameManager] Migration: the older mini event kept no final reward list to settle");
        return;
    }
    // kept refers to the account provider's own list, so the write lands there. Only one entry
    // changes: [[a], [b, c]] with a current list ending in [y, z] becomes [[a], [y, c]].
    kept->back().front() = current->back().front();
    Step("Migration: the older mini event's final reward is " + kept->back().front());
}

// Does nothing unless data was migrated in this session. Dialog throwing is released before the
// dialog is opened and locked again at the end, so keep those two calls around it.
// PostMigrationAction can then be reached in two ways: from the account menu's callback or from a
// press of the blocker.
void GameManager::HandleNewsAndPostLoadDialogs() {
    if (!_s.accountProvider->DataMigratedThisSession) return;
    _s.interfaceLayer->ReleaseDialogThrowing();
    if (_s.dialogManager != nullptr) {
        const eng::Ref<GameManager> self(*this);
        StaticInterfaceLayer* layer = _s.interfaceLayer;
        // The layer is the scene's; the actions hold this manager by its handle.
        auto confirm = [self, layer] {
            if (self.get() == nullptr) return;
            layer->OpenConnectAccountMenu(std::nullopt, true, [self] {
                if (GameManager* manager = self.get()) manager->PostMigrationAction();
            });
        };
        _s.dialogManager->OpenTimedDialog(
            _s.localisation->GetString(PostMigrationMessageKey), std::move(confirm),
            [layer] { layer->BlockerPressed(); }, PostMigrationDialogLock);
    }
    // Added even when there is no dialog manager. The listener stays until
    // ShowDecorConversionDialog removes it; if no decoration was converted, each press simply
    // returns at the first test of PostMigrationAction.
    StaticInterfaceLayer::OnBlockerPressed().add(eng::bind(this, &GameManager::PostMigrationAction));
    _s.interfaceLayer->LockDialogThrowing();
    Step("Migration: the post-migration dialog is up");
}

// Leads to the conversion dialog, a tenth of a second later when a coroutine manager exists and at
// once when it doesn't. A total of zero leaves nothing to tell the player.
void GameManager::PostMigrationAction() {
    if (_convertedDecorationCount == 0) return;
    if (_s.coroutineManager == nullptr) {
        ShowDecorConversionDialog();
        return;
    }
    // The action runs after this call has returned, when the manager may be gone, so it holds a
    // handle and asks it again instead of capturing this.
    const eng::Ref<GameManager> self(*this);
    _s.coroutineManager->RunActionAfterDelay(
        [self] {
            if (GameManager* manager = self.get()) manager->ShowDecorConversionDialog();
        },
        0.1f, true);
}

void GameManager::ShowDecorConversionDialog() {
    // Once: later presses of the blocker show nothing.
    StaticInterfaceLayer::OnBlockerPressed().remove(eng::bind(this, &GameManager::PostMigrationAction));
    // The listener is already removed at this point, so that happens with or without a dialog
    // manager. The total is passed as text to fill the localised message, for instance "5".
    if (_s.dialogManager != nullptr) {
        _s.dialogManager->OpenBasicDialog(
            _s.localisation->GetString(DecorConversionTextKey, {std::to_string(_convertedDecorationCount)}),
            nullptr, nullptr, nullptr);
    }
    Step("Migration: the decoration conversion dialog is up");
}

// Broadcasts the id of each set that the collection manager reports as perfected, so that
// listeners can catch up with sets completed earlier. Nothing is remembered here: a second call
// sends the same messages again. Null entries are skipped.
void GameManager::CheckToFixPerfectedSetGoalData() {
    if (_s.collectionManager == nullptr) return;
    int told = 0;
    for (const auto& set : _s.reference->GetAllSets()) {
        if (set == nullptr || !_s.collectionManager->IsSetPerfected(set->id)) continue;
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::Goal_PerfectSetID, set->id);
        ++told;
    }
    Step("Migration: " + std::to_string(told) + " perfected set(s) told to the goals");
}

}  // namespace Glissom::Managers

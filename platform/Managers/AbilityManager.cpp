/*
 * Keeps the callbacks bound to ability ids and runs them for host and target entities, with the
 * records in _Abilities giving type, arguments and cooldown. Init has to supply the services
 * first, and callbacks can be bound only to ids that already have a record. HighlightFunction
 * splits by type: a SelfType ability fires on its host at once, while an OtherType one opens the
 * target selection, and AbilityTargetSelected takes a chosen target on to FireAbility. Running
 * effects are entries in an entity's effectFlag, which ApplyAbility adds, GetAbilityMultiplier
 * reads and ClearEffectFlag removes.
 */
#include "platform/Managers/AbilityManager.h"

#include <algorithm>
#include <vector>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Objects/Ref.h"
#include "engine/Time/TimeSpan.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;

// Stores plain pointers and takes no ownership, so the services must outlive their use here. Only
// dialogManager may be null; without it, target selection works as long as no confirmation is
// asked for.
void AbilityManager::Init(ICollectionManager& collectionManager, TimeManager& timeManager,
                          ILocalisationProvider& localisationManager, UI::StaticInterfaceLayer& staticInterfaceLayer,
                          PlayerInventory& playerInventory, Data::Reference& reference,
                          UI::IDialogManager* dialogManager) {
    _collectionManager = &collectionManager;
    _timeManager = &timeManager;
    _localisationManager = &localisationManager;
    _staticInterfaceLayer = &staticInterfaceLayer;
    _playerInventory = &playerInventory;
    _reference = &reference;
    _dialogManager = dialogManager;
}

void AbilityManager::InsertAbility(const std::string& id, AbilityActions::CheckFunc onCheck,
                                   AbilityActions::FireAction onFire, AbilityActions::EndAction onClear) {
    // An id without a record is dropped silently, so the records must be in place before the game
    // binds its callbacks. Binding an id again replaces all three callbacks together.
    if (_Abilities.find(id) == _Abilities.end()) return;
    abilityMap[id] = AbilityActions{std::move(onCheck), std::move(onFire), std::move(onClear)};
}

std::int64_t AbilityManager::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

// ---- Records ----

AbilityManager::AbilityPtr AbilityManager::GetAbility(const std::string& abilityID) const {
    // Returns null for an unknown id, and the lookups built on this turn that into a neutral
    // answer such as 0 or no text.
    const auto found = _Abilities.find(abilityID);
    return found != _Abilities.end() ? found->second : nullptr;
}

AbilityManager::AbilityPtr AbilityManager::GetAbility(const GameEntity& hostEnt) const {
    return hostEnt.data.abilityID ? GetAbility(*hostEnt.data.abilityID) : nullptr;
}

// The species record wins over the id stored on the entity. The stored id is the answer when the
// entity has no species, an empty one, or one the reference does not know.
std::optional<std::string> AbilityManager::GetAbilityID(const GameEntity& hostEnt) const {
    const auto& species = hostEnt.data.speciesIdentifier;
    if (species && !species->empty()) {
        if (const auto record = _reference->GetSpecies(*species)) return record->abilityID;
    }
    return hostEnt.data.abilityID;
}

std::tuple<int, int, int> AbilityManager::GetAbilityArgs(const std::string& abilityID) const {
    const AbilityPtr ability = GetAbility(abilityID);
    return ability ? std::tuple{ability->arg1, ability->arg2, ability->arg3} : std::tuple{0, 0, 0};
}

// The second parameter is ignored: the arguments come from the ability the host itself carries.
std::tuple<int, int, int> AbilityManager::GetAbilityArgs(const GameEntity& hostEnt, const std::string&) const {
    return hostEnt.data.abilityID ? GetAbilityArgs(*hostEnt.data.abilityID) : std::tuple{0, 0, 0};
}

int AbilityManager::GetLevelForAbility(const std::string& abilityID) const {
    const AbilityPtr ability = GetAbility(abilityID);
    return ability ? ability->abilityLevel : 0;
}

// ---- Cooldowns ----

int AbilityManager::GetAbilityCoolDown(const std::string& abilityID) const {
    const AbilityPtr ability = GetAbility(abilityID);
    return ability ? ability->cooldown : 0;
}

// A host with a species takes its cooldown from the species record, and an unknown species gives 0
// without falling back to the entity's own ability id.
int AbilityManager::GetAbilityCoolDown(const GameEntity& hostEnt) const {
    const auto& species = hostEnt.data.speciesIdentifier;
    if (species && !species->empty()) return GetAbilityCoolDownForSpeciesID(*species);
    return hostEnt.data.abilityID ? GetAbilityCoolDown(*hostEnt.data.abilityID) : 0;
}

int AbilityManager::GetAbilityCoolDownForSpeciesID(const std::string& speciesID) const {
    const auto species = _reference->GetSpecies(speciesID);
    return species ? GetAbilityCoolDown(species->abilityID) : 0;
}

std::int64_t AbilityManager::GetAbilityTimeLeft(const GameEntity& hostEnt) const {
    if (!hostEnt.data.abilityID) return 0;
    // Counts in seconds and is not clamped. With a stamp of 1000 and a cooldown of 60, the result
    // is 40 at time 1020 and -10 at time 1070, so zero or less means the cooldown is over. The
    // cooldown is looked up by the id stored on the entity, not through its species.
    return hostEnt.data.abilityTimeStamp + GetAbilityCoolDown(*hostEnt.data.abilityID) - Now();
}

std::string AbilityManager::GetAbilityCoolDownString(const std::string& abilityID) const {
    return _localisationManager->TimeSpanToLocalisedShortString(
        eng::TimeSpan::FromSeconds(GetAbilityCoolDown(abilityID)), true);
}

std::string AbilityManager::GetAbilityCoolDownMediumString(const std::string& abilityID) const {
    return _localisationManager->TimeSpanToLocalisedMediumString(
        eng::TimeSpan::FromSeconds(GetAbilityCoolDown(abilityID)), true, false);
}

// ---- Texts ----

std::optional<std::string> AbilityManager::GetAbilityName(const std::string& abilityID) const {
    // Checking the record first keeps an unknown id from reaching the localisation lookup; the
    // caller gets no value and can choose its own fallback.
    if (!GetAbility(abilityID)) return std::nullopt;
    if (Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom)
        return _localisationManager->GetString(abilityID + "_NAME");
    return _localisationManager->GetString(abilityID);
}

std::optional<std::string> AbilityManager::GetAbilityDescription(const std::string& abilityID) const {
    if (!GetAbility(abilityID)) return std::nullopt;
    return _localisationManager->GetString(abilityID + "_DESC");
}

std::optional<std::string> AbilityManager::GetAbilityShopFullDescription(const std::string& abilityID) const {
    std::optional<std::string> description = GetAbilityDescription(abilityID);
    if (!description) return std::nullopt;
    // The description is placed inside a longer sentence together with the cooldown, so one
    // closing full stop is removed: "Grows faster." goes in as "Grows faster". The empty check
    // must come first, since back() on an empty string is undefined.
    if (!description->empty() && description->back() == '.') description->pop_back();
    return _localisationManager->GetString("SHOP_ABILITY_FULL_DESC",
                                           {*description, GetAbilityCoolDownMediumString(abilityID)});
}

// ---- Checks and targets ----

const AbilityActions* AbilityManager::BoundActions(const std::string& abilityID) const {
    // The returned pointer refers to the entry inside abilityMap, so a rebind of the same id
    // changes what it points at. Callers that run a callback copy it first.
    const auto found = abilityMap.find(abilityID);
    if (found != abilityMap.end()) return &found->second;
    // The insert succeeds only the first time an id is seen, so an unbound ability that is asked
    // about repeatedly is logged once.
    if (_unboundReported.insert(abilityID).second)
        CLog::LogError("[AbilityManager] The ability " + abilityID + " has no bound callbacks");
    return nullptr;
}

AbilityManager::AbilityPtr AbilityManager::RecordFor(const GameEntity& hostEnt,
                                                     const std::optional<std::string>& abilityID) const {
    return abilityID ? GetAbility(*abilityID) : GetAbility(hostEnt);
}

// No value means that nothing is bound to the id; a bound id with an empty check function gives a
// default answer instead, with no button, no text and no targets. Unlike BoundActions this logs
// nothing, so the panel may ask about unbound ids. The callback runs anew on each call, and its
// entity pointers should not be kept.
std::optional<AbilityCheck> AbilityManager::Check(const std::string& abilityID, const GameEntity& hostEnt) const {
    if (abilityMap.find(abilityID) == abilityMap.end()) return std::nullopt;
    const AbilityActions& actions = abilityMap.at(abilityID);
    if (!actions._OnGetLegalEntities) return AbilityCheck{};
    return actions._OnGetLegalEntities(hostEnt);
}

bool AbilityManager::GetAbilityShowButton(const std::string& abilityID, const GameEntity& hostEnt) const {
    const auto check = Check(abilityID, hostEnt);
    return check && check->_showButton;
}

std::string AbilityManager::GetAbilityErrorText(const std::string& abilityID, const GameEntity& hostEnt) const {
    const auto check = Check(abilityID, hostEnt);
    return check ? check->_errorText : std::string();
}

bool AbilityManager::IsLegalTarget(const GameEntity& entity, const GameEntity& hostEnt) const {
    const AbilityPtr ability = GetAbility(hostEnt);
    // BoundActions reports a missing binding and also guarantees that the Check below returns a
    // value, which is why it is dereferenced without a test.
    if (!ability || !BoundActions(ability->id)) return false;
    const auto check = Check(ability->id, hostEnt);
    const auto& legal = check->_updatedEntityList;
    // Targets are matched by address: another entity with equal data does not count as legal.
    return std::find(legal.begin(), legal.end(), &entity) != legal.end();
}

bool AbilityManager::CanBeAbilityTarget(const GameEntity& entity, const GameEntity& hostEnt) {
    return IsLegalTarget(entity, hostEnt);
}

bool AbilityManager::CanBeAbilityTarget(const GameEntity& entity, const GameEntity& hostEnt,
                                        std::optional<std::string>& abilityID) {
    // The id is handed out before the test and whatever its result, so the caller can name the
    // ability even when the target is refused. It is empty when the host has none.
    abilityID = hostEnt.data.abilityID;
    return IsLegalTarget(entity, hostEnt);
}

void AbilityManager::OpenAbilitySelect(GameEntity& hostEnt) {
    _playerInventory->PlaceEntityUsingAbility(&hostEnt, _localisationManager->GetString("ABILITY"));
}

// Discovery is tested first, so an undiscovered creature shows only its type, even if it has a
// bonded name. A discovered one shows its bonded name if that is not empty, else the localised
// species name.
std::string AbilityManager::TargetName(const GameEntity& targetEnt) const {
    const std::string species = targetEnt.data.speciesIdentifier.value_or("");
    if (!_collectionManager->IsSpeciesDiscovered(species))
        return _localisationManager->GetString("UNDISCOVERED") + " " +
               _localisationManager->GetString(targetEnt.data.entityType.value_or(""));
    if (targetEnt.data.bondedName && !targetEnt.data.bondedName->empty()) return *targetEnt.data.bondedName;
    return _localisationManager->GetString(species);
}

void AbilityManager::AbilityTargetSelected(GameEntity& targetEnt, GameEntity& hostEnt, bool showConfirmationDialog) {
    if (!showConfirmationDialog) {
        // Passing no id makes FireAbility resolve the ability from the host.
        FireAbility(targetEnt, hostEnt, std::nullopt);
        return;
    }
    if (_dialogManager == nullptr) {
        CLog::LogError("[AbilityManager] No dialog manager to confirm the ability's target");
        return;
    }
    const std::string title = _localisationManager->GetString(hostEnt.data.abilityID.value_or(""));
    const std::string text =
        _localisationManager->GetString("ABILITY_USE_ON_TARGET_CONFIRMATION", {title, TargetName(targetEnt)});
    // The dialog answers later: the entities by handle, this registry through its lifetime token.
    const eng::CancelToken alive = _lifetime.token();
    // Handles replace the references because either entity may be destroyed while the dialog is
    // open; a dead handle tests false and the answer is then dropped.
    const eng::Ref<GameEntity> target(targetEnt);
    const eng::Ref<GameEntity> host(hostEnt);
    auto confirm = [this, alive, target, host] {
        // The token is tested before anything else because it is the captured copy, readable even
        // when this manager is gone. FireAbility looks up the record and runs the check again, so
        // a target that stopped being legal while the dialog was open is not fired on.
        if (alive.isCancellationRequested() || !target || !host) return;
        FireAbility(*target.get(), *host.get(), std::nullopt);
    };
    // Returns the player to choosing a target by going through HighlightFunction again. It is
    // passed for both remaining dialog callbacks, so either one reopens the selection.
    auto reopen = [this, alive, host] {
        if (alive.isCancellationRequested() || !host) return;
        HighlightFunction(*host.get(), std::nullopt);
    };
    _dialogManager->OpenBasicDialog(text, confirm, reopen, reopen);
}

void AbilityManager::HighlightFunction(GameEntity& hostEnt, const std::optional<std::string>& abilityID) {
    const AbilityPtr ability = RecordFor(hostEnt, abilityID);
    if (!ability) {
        CLog::LogError("[AbilityManager] No ability record for the host's ability " +
                       abilityID.value_or(hostEnt.data.abilityID.value_or("(none)")));
    } else if (ability->abilityType == OtherType) {
        OpenAbilitySelect(hostEnt);
    } else if (ability->abilityType == SelfType) {
        FireAbility(hostEnt, hostEnt, abilityID);
    }
    // Runs on all paths, including a missing record, so the bottom buttons come back even when
    // nothing could be started.
    _staticInterfaceLayer->OpenBottomButtons();
}

void AbilityManager::DebugHighlightFunction(GameEntity& hostEnt, const std::string& abilityID) {
    const AbilityPtr ability = GetAbility(abilityID);
    const AbilityActions* actions = ability ? BoundActions(abilityID) : nullptr;
    // The target selection is opened with the host alone and later steps find the ability through
    // the host's own id. Copying the tested callbacks under that id makes them run for this host;
    // they stay there until the id is bound again, and other hosts with the same id get them too.
    if (actions != nullptr && hostEnt.data.abilityID) abilityMap[*hostEnt.data.abilityID] = *actions;
    if (ability && ability->abilityType == OtherType) {
        OpenAbilitySelect(hostEnt);
        Quorrel::Awaiting::Forget(_staticInterfaceLayer->CloseAllMenusAndDialogs());
    } else if (ability && ability->abilityType == SelfType) {
        FireAbility(hostEnt, hostEnt, abilityID);
    }
    _staticInterfaceLayer->OpenBottomButtons();
}

// ---- Firing, ending, effect flags ----

void AbilityManager::FireAbility(GameEntity& targetEnt, GameEntity& hostEnt,
                                 const std::optional<std::string>& abilityID) {
    // An explicit id takes precedence over the host's own. Without a record the method returns
    // early and the host's cooldown does not start.
    const AbilityPtr ability = RecordFor(hostEnt, abilityID);
    if (!ability) {
        CLog::LogError("[AbilityManager] No ability record to fire for " +
                       abilityID.value_or(hostEnt.data.abilityID.value_or("(none)")));
        return;
    }
    if (const AbilityActions* bound = BoundActions(ability->id)) {
        // A copy: a callback may rebind the registry while it runs.
        const AbilityActions actions = *bound;
        // The check runs once, before firing, so the target list is the one from before the effect
        // changed anything.
        const AbilityCheck check = actions._OnGetLegalEntities ? actions._OnGetLegalEntities(hostEnt) : AbilityCheck{};
        if (actions._OnFireAbility) {
            if (ability->abilityType == OtherType) {
                // Looking for the target in the fresh list is the legality test: a target that is
                // not in it gets no effect, though the cooldown below still starts.
                for (GameEntity* entity : check._updatedEntityList)
                    if (entity == &targetEnt) actions._OnFireAbility(*entity);
            } else if (ability->abilityType == SelfType) {
                // A SelfType ability ignores both targetEnt and the check's list and acts on the
                // host.
                actions._OnFireAbility(hostEnt);
            }
        }
    }
    // The host's cooldown starts whatever was fired.
    if (hostEnt.OnAbilityUsed) hostEnt.OnAbilityUsed();
}

void AbilityManager::EndAbility(GameEntity& targetEnt, const std::string& abilityID) {
    const AbilityActions* actions = BoundActions(abilityID);
    if (actions == nullptr || !actions->_OnEnd) return;
    // Copied so that the function stays alive if it rebinds its own id while running. The entry in
    // effectFlag is not touched here; removing it is left to the callback, by way of
    // ClearEffectFlag.
    const AbilityActions::EndAction end = actions->_OnEnd;
    end(targetEnt, abilityID);
}

// Runs the fire callback straight on the target, with no check of legality and without starting a
// cooldown, which suits an effect that is already in place.
void AbilityManager::RefreshAbility(GameEntity& targetEnt, const std::string& abilityID) {
    const AbilityActions* actions = BoundActions(abilityID);
    if (actions == nullptr || !actions->_OnFireAbility) return;
    const AbilityActions::FireAction fire = actions->_OnFireAbility;
    fire(targetEnt);
}

bool AbilityManager::HasFlag(const GameEntity& entity, const std::string& abilityID) {
    const auto& flags = entity.data.effectFlag;
    return flags && flags->find(abilityID) != flags->end();
}

void AbilityManager::ApplyAbility(GameEntity& targetEnt, const std::string& abilityID, bool timeStamp) {
    // A flag that is already set keeps its timing, so applying the ability again neither restarts
    // nor extends it.
    if (HasFlag(targetEnt, abilityID)) return;
    auto& flags = targetEnt.data.effectFlag;
    if (!flags) flags.emplace();
    // The second argument of the record is the duration in seconds. With a value of 30 at time
    // 1000 the entry becomes {30, 1000}; without a time stamp it is {0, 0}, which
    // ForceStopTimerAbilities leaves alone.
    const int duration = std::get<1>(GetAbilityArgs(abilityID));
    (*flags)[abilityID] = timeStamp ? Data::EntityDataItem::EffectTiming{duration, Now()}
                                    : Data::EntityDataItem::EffectTiming{0, 0};
    StoreFlags(targetEnt);
}

void AbilityManager::AnnounceAbilityUsed(GameEntity& targetEnt, const std::string& abilityID,
                                         SparkleAction sparkleAction, const std::optional<std::string>& itemID,
                                         std::optional<float> itemSize) {
    // Has to be called before ApplyAbility for the same use, because a flag that is already set
    // suppresses the announcement.
    if (HasFlag(targetEnt, abilityID)) return;
    targetEnt.AnnounceAbilityUsed(GetAbilityName(abilityID).value_or("Ability Used"), std::move(sparkleAction),
                                  itemID, itemSize);
}

void AbilityManager::ClearEffectFlag(GameEntity& entity, const std::string& abilityID) {
    if (!HasFlag(entity, abilityID)) return;
    // HasFlag has confirmed that the optional map exists, so it can be dereferenced. Removing the
    // last entry leaves an empty map, not an empty optional.
    entity.data.effectFlag->erase(abilityID);
    StoreFlags(entity);
}

void AbilityManager::StoreFlags(const GameEntity& entity) {
    // A saved creature's flags reach the save in the frame they change, with the host's cool-down that
    // the same use starts: a boost used just before the game ends is neither lost nor kept twice.
    if (_playerInventory != nullptr) _playerInventory->UpdateCreatureRecord(entity.data);
}

// Answers 1 when the flag is absent, so callers can multiply without testing. With a first
// argument of 2 and the flag set, the answer is 2.
int AbilityManager::GetAbilityMultiplier(GameEntity& targetEnt, const std::string& abilityID, bool clearEffect) {
    if (!HasFlag(targetEnt, abilityID)) return 1;
    // Read before EndAbility, whose callback may change the bindings or the entity.
    const int multiplier = std::get<0>(GetAbilityArgs(abilityID));
    if (clearEffect) EndAbility(targetEnt, abilityID);
    return multiplier;
}

void AbilityManager::ForceStopTimerAbilities(GameEntity& targetEnt) {
    auto& flags = targetEnt.data.effectFlag;
    if (!flags) return;
    const std::int64_t now = Now();
    // Moves the start back so that the duration has just run out: {30, 990} at time 1000 becomes
    // {30, 970}. The entry stays in the map, and untimed ones, with a zero in either place, are
    // skipped. No end callback is called here.
    for (auto& [abilityID, timing] : *flags)
        if (timing.first >= 1 && timing.second >= 1) timing.second = now - timing.first;
}

AbilityManager::EffectFlags AbilityManager::GetFusedAbilities(const GameEntity& targetEntA,
                                                              const GameEntity& targetEntB) {
    // Starts from a copy, so neither parent is changed; a parent without flags counts as having an
    // empty map.
    EffectFlags fused = targetEntA.data.effectFlag.value_or(EffectFlags{});
    if (!targetEntB.data.effectFlag) return fused;
    for (const auto& [abilityID, timing] : *targetEntB.data.effectFlag) {
        const auto found = fused.find(abilityID);
        if (found == fused.end()) {
            fused[abilityID] = timing;
        } else {
            // Duration and start are maximised separately, so the result can outlast both parents:
            // {30, 1000} and {60, 900} give {60, 1000}, which ends at 1060 instead of 1030 or 960.
            found->second = {std::max(found->second.first, timing.first), std::max(found->second.second, timing.second)};
        }
    }
    return fused;
}

}  // namespace VerrinGamePlatform::Managers

#pragma once
// The registry of abilities: the static ability records and, per ability id, the callbacks the game's
// binder gives it (what the host may target, what firing does, what ending does). It answers cooldown,
// name and description questions, runs the target selection with its confirmation dialog, fires and
// ends abilities, and keeps the effect flags a fired ability leaves on an entity's saved record
// (ability id to (duration, start), 64-bit epoch seconds; (0, 0) is a flag without a time limit).
//
// A single instance of the game scene, filled once by the binder at start-up. The confirmation dialog's
// actions hold the entities by handle and the registry through its lifetime token, so a dialog answered
// after either has gone does nothing. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/Collections/FlatMap.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Tasks/CancelToken.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Managers/AbilityActions.h"
#include "platform/Managers/IAbilityManager.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::Data {
class AbilityItem;
class Reference;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::UI {
class IDialogManager;
class StaticInterfaceLayer;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Managers {

class ICollectionManager;
class PlayerInventory;

class AbilityManager : public IAbilityManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using GameEntity = Entities::GameEntity;
    using AbilityPtr = std::shared_ptr<Data::AbilityItem>;
    using EffectFlags = eng::FlatMap<std::string, Data::EntityDataItem::EffectTiming>;
    using SparkleAction = std::function<void(eng::Vector3)>;

    static constexpr const char* SelfType = "SELF";
    static constexpr const char* OtherType = "OTHER";

    AbilityManager() = default;
    ~AbilityManager() override { _lifetime.cancel(); }
    AbilityManager(const AbilityManager&) = delete;
    AbilityManager& operator=(const AbilityManager&) = delete;

    using Inject = eng::Deps<ICollectionManager&, TimeManager&, ILocalisationProvider&, UI::StaticInterfaceLayer&,
                             PlayerInventory&, Data::Reference&, eng::Optional<UI::IDialogManager>>;
    void Init(ICollectionManager& collectionManager, TimeManager& timeManager,
              ILocalisationProvider& localisationManager, UI::StaticInterfaceLayer& staticInterfaceLayer,
              PlayerInventory& playerInventory, Data::Reference& reference, UI::IDialogManager* dialogManager);
    // The binder fills the registry in its own start-up.
    void ManualStart() {}

    // Ability id to record, filled by the binder from the static table.
    std::map<std::string, AbilityPtr> _Abilities;
    // Ability id to its callbacks; only ids with a record are taken.
    std::map<std::string, AbilityActions> abilityMap;

    // Binds the callbacks to an id that has a record, replacing earlier ones; otherwise nothing.
    void InsertAbility(const std::string& id, AbilityActions::CheckFunc onCheck, AbilityActions::FireAction onFire,
                       AbilityActions::EndAction onClear);

    // ---- Records ----

    AbilityPtr GetAbility(const std::string& abilityID) const;
    // The record of the entity's own ability; null when it has none.
    AbilityPtr GetAbility(const GameEntity& hostEnt) const;
    // The species' ability for an entity with a species, else its own.
    std::optional<std::string> GetAbilityID(const GameEntity& hostEnt) const override;
    // (arg1, arg2, arg3); zeros without a record.
    std::tuple<int, int, int> GetAbilityArgs(const std::string& abilityID) const;
    // Those of the host's own ability record; the id is not used.
    std::tuple<int, int, int> GetAbilityArgs(const GameEntity& hostEnt, const std::string& abilityID) const;
    int GetLevelForAbility(const std::string& abilityID) const override;

    // ---- Cooldowns (seconds) ----

    int GetAbilityCoolDown(const std::string& abilityID) const;
    int GetAbilityCoolDown(const GameEntity& hostEnt) const;
    // The cooldown of the species' ability record (the alternate form's shorter cooldown needs a set
    // reward this game never grants).
    int GetAbilityCoolDownForSpeciesID(const std::string& speciesID) const override;
    // Last use + cooldown - now; negative once the cooldown has passed, 0 without an own ability.
    std::int64_t GetAbilityTimeLeft(const GameEntity& hostEnt) const;
    std::string GetAbilityCoolDownString(const std::string& abilityID) const;
    std::string GetAbilityCoolDownMediumString(const std::string& abilityID) const;

    // ---- Texts (nothing without a record) ----

    std::optional<std::string> GetAbilityName(const std::string& abilityID) const;
    std::optional<std::string> GetAbilityDescription(const std::string& abilityID) const override;
    // "SHOP_ABILITY_FULL_DESC" with the description less one final full stop, and the medium cooldown.
    std::optional<std::string> GetAbilityShopFullDescription(const std::string& abilityID) const;

    // ---- Checks and targets ----

    bool GetAbilityShowButton(const std::string& abilityID, const GameEntity& hostEnt) const;
    std::string GetAbilityErrorText(const std::string& abilityID, const GameEntity& hostEnt) const;
    bool CanBeAbilityTarget(const GameEntity& entity, const GameEntity& hostEnt) override;
    bool CanBeAbilityTarget(const GameEntity& entity, const GameEntity& hostEnt,
                            std::optional<std::string>& abilityID) override;
    bool CanBeAbilityTargetOutString(const GameEntity& entity, const GameEntity& hostEnt,
                                     std::optional<std::string>& abilityID) {
        return CanBeAbilityTarget(entity, hostEnt, abilityID);
    }
    // Records the host as the entity using an ability (when no other is), which the interface follows.
    void OpenAbilitySelect(GameEntity& hostEnt);
    // The player tapped a target: fires at once, or after the confirmation dialog, whose cancel and close
    // reopen the selection.
    void AbilityTargetSelected(GameEntity& targetEnt, GameEntity& hostEnt, bool showConfirmationDialog);
    // The panel's ability button: target selection for "OTHER", a fire on the host for "SELF"; then the
    // bottom buttons show.
    void HighlightFunction(GameEntity& hostEnt, const std::optional<std::string>& abilityID);
    // The debug menu's: the callbacks of abilityID bound under the host's own ability id, then used.
    void DebugHighlightFunction(GameEntity& hostEnt, const std::string& abilityID);

    // ---- Firing, ending, effect flags ----

    // Fires the ability (the given one, else the host's own) on the target when the check lists it
    // ("OTHER") or on the host ("SELF"); raises the host's OnAbilityUsed either way.
    void FireAbility(GameEntity& targetEnt, GameEntity& hostEnt, const std::optional<std::string>& abilityID);
    void EndAbility(GameEntity& targetEnt, const std::string& abilityID) override;
    void RefreshAbility(GameEntity& targetEnt, const std::string& abilityID) override;
    // Sets the flag unless the target has one for the id: (arg2, now) when timed, else (0, 0).
    void ApplyAbility(GameEntity& targetEnt, const std::string& abilityID, bool timeStamp);
    // The target shows the ability's name unless it already has the flag.
    void AnnounceAbilityUsed(GameEntity& targetEnt, const std::string& abilityID, SparkleAction sparkleAction = {},
                             const std::optional<std::string>& itemID = std::nullopt,
                             std::optional<float> itemSize = std::nullopt);
    void ClearEffectFlag(GameEntity& entity, const std::string& abilityID);
    // 1 without the flag; else arg1, the ability first ended on the target when clearEffect is set.
    int GetAbilityMultiplier(GameEntity& targetEnt, const std::string& abilityID, bool clearEffect);
    // Every timed flag (both numbers at least 1) ends now; untimed flags stay.
    void ForceStopTimerAbilities(GameEntity& targetEnt);
    // The flags of a fused butterfly: an id of both takes the larger duration and the larger start.
    static EffectFlags GetFusedAbilities(const GameEntity& targetEntA, const GameEntity& targetEntB);

private:
    std::int64_t Now() const;
    // The bound callbacks of a record's id; null, logged, when the binder gave none.
    const AbilityActions* BoundActions(const std::string& abilityID) const;
    // Ids already reported as unbound: the effect timer asks every second, and once tells it.
    mutable std::set<std::string> _unboundReported;
    // The record of the id when given, else the host's own.
    AbilityPtr RecordFor(const GameEntity& hostEnt, const std::optional<std::string>& abilityID) const;
    std::optional<AbilityCheck> Check(const std::string& abilityID, const GameEntity& hostEnt) const;
    bool IsLegalTarget(const GameEntity& entity, const GameEntity& hostEnt) const;
    // The target's name in the confirmation dialog.
    std::string TargetName(const GameEntity& targetEnt) const;
    static bool HasFlag(const GameEntity& entity, const std::string& abilityID);
    // The entity's record, flags included, into the saved creature list when it is there.
    void StoreFlags(const GameEntity& entity);

    ICollectionManager* _collectionManager = nullptr;
    TimeManager* _timeManager = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
    UI::StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Data::Reference* _reference = nullptr;
    UI::IDialogManager* _dialogManager = nullptr;
    eng::CancelSource _lifetime;
};

}  // namespace VerrinGamePlatform::Managers

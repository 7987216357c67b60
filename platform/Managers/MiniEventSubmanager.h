#pragma once
// The base of the rules of one family of mini events (the garden events, the wisp events). The
// mini-event manager sends every lifecycle call of the running event to the submanager of its type; the
// base gives both families their collaborators, the `Active` flag, the default answers of the per-type
// hooks and the lookup of the event's entity in the garden. A plain object; the default answers only
// log. Main thread only.
#include <memory>

#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "platform/Entities/MiniEventEntityController.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class BuffItem;
class Reference;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::UI {
class IDialogManager;
}

namespace VerrinGamePlatform::Managers {

class BuffManager;
class EntityManager;
class MiniEventManager;
class MiscManager;
class PlayerInventory;

class MiniEventSubmanager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    virtual ~MiniEventSubmanager() = default;

    // The collaborators; the dialogs, texts and buffs may be missing.
    void Injection(MiniEventManager& miniEventManager, MiscManager& miscManager, Data::Reference& reference,
                   PlayerInventory& playerInventory, TimeManager& timeManager,
                   UI::IDialogManager* dialogManager, ILocalisationProvider* localisationManager,
                   BuffManager* buffManager, EntityManager& entityManager);

    // firstStart: a new event from the calendar; false: a saved running event resumed.
    virtual void InitEvent(bool firstStart);
    virtual void SlowUpdate();
    virtual void CleanupEvent();
    virtual void CleanupManager();
    virtual bool AnyNews() const { return false; }
    virtual bool AnyTimerEnded() const { return false; }
    // The family's points buff; none in the base.
    virtual std::shared_ptr<Data::BuffItem> GetBuff() const { return nullptr; }
    virtual std::shared_ptr<Data::BuffItem> GetBuffIfActive() const { return nullptr; }
    // What the event entity asks of this family; the base's neutral one here.
    virtual Entities::MiniEventEntityController& EntityController() { return _defaultController; }

    // True between InitEvent and CleanupEvent, as the families keep it.
    bool Active = false;

    // The garden's event entity (stored type "miniEvent"): the cached one while it lives, else the first
    // registered one, which is then cached; none while the garden holds none.
    Entities::GameEntity* GetMiniEventEntity();
    // The event entity's world position; the zero vector without one.
    eng::Vector3 GetMiniEventCharacterPosition();

protected:
    MiniEventManager* _miniEventManager = nullptr;
    MiscManager* _miscManager = nullptr;
    Data::Reference* _reference = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    UI::IDialogManager* _dialogManager = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
    BuffManager* _buffManager = nullptr;
    EntityManager* _entityManager = nullptr;

private:
    eng::Ref<Entities::GameEntity> _miniEventEntity;
    Entities::MiniEventEntityController _defaultController;
};

}  // namespace VerrinGamePlatform::Managers

#pragma once
// The customer orders page of a Customer wisp event, carried by the event entity in the garden: three
// order cards and a row of five order-item slots (one per tier). The player drags an owned item from
// its slot onto a card to serve it (the first card, in list order, whose drop area holds the pointer's
// point takes it), taps a served item to take it back, re-rolls a card and hurries its cooldown; a
// filled card pays, plays its sequence and is replaced. The captured items' particles land on the
// slots, which show for a moment while the page is closed.
//
// Every rule is the wisp rules'; the page calls them and redraws only the card whose order changed. Its
// handlers on the rules are connections from the opening to the closing, so they are there once however
// often it opens; the handlers on its own cards and slots are added once at the start. Cooldowns are
// counted down by one pass at most every COUNTING_GAP seconds while the page is open. A one-time handler
// waiting for a card's shrink goes with the card's sequence when that is stopped, and the card shows
// its saved order's face at the next drawing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "platform/UI/MiniEventPage.h"

namespace eng {
class Camera;
class Group;
class Image;
class SceneObject;
class Sprite;
}  // namespace eng
namespace Quorrel::Groundwell {
class TouchManager;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Entities {
class MiniEventEntity;
}
namespace VerrinGamePlatform::Managers {
class MiniEventManager;
class MiniEventWispSubmanager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class MiniEventOrder;
class MiniEventOrderItem;
class StaticInterfaceLayer;

class MiniEventCustomerPage : public MiniEventPage {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using TouchManager = Quorrel::Groundwell::TouchManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr float COUNTING_GAP = 0.5f;
    static constexpr float FADE_SECONDS = 0.2f;
    // How long the slots stay after a capture's particles (asked to fade) and after a wisp's panel closes.
    static constexpr float PARTICLE_FADE_OUT_DELAY = 3.0f;
    static constexpr float WISP_PANEL_FADE_OUT_DELAY = 5.0f;

    std::vector<eng::Ref<MiniEventOrderItem>> _orderItemsList;
    eng::Ref<eng::Image> DraggedItem;
    bool _isUIInWorld = true;
    eng::Ref<eng::Group> _customerCanvasGroup;
    eng::Ref<eng::Group> _orderItemCanvasGroup;
    std::vector<eng::Ref<MiniEventOrder>> _ordersList;
    bool _doNotShowOrderItemsOnWispPanelOpen = false;
    // Lets the page open before the orders' tutorial step is done (the tutorial sets it).
    bool ForceShowMenu = false;
    // The event's status panels whose closing closes the page.
    std::vector<std::string> _statusPanelNames = {"EntityStatusMiniEventCustomer",
                                                  "EntityStatusMiniEventWisp"};

    using Inject =
        eng::Deps<eng::Optional<Managers::MiniEventWispSubmanager>, eng::Optional<Managers::MiniEventManager>,
                  eng::Optional<TimeManager>, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<TouchManager>, eng::Optional<IDialogManager>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<Quorrel::Audio::IAudioController>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<StaticInterfaceLayer>>;
    // Hands the cards and slots their services too.
    void Init(Managers::MiniEventWispSubmanager* wispEventManager,
              Managers::MiniEventManager* miniEventManager, TimeManager* timeManager,
              Managers::PlayerInventory* playerInventory, TouchManager* touchManager,
              IDialogManager* dialogManager, Sprites::AssetLoader* assetLoader,
              Quorrel::Audio::IAudioController* audioController, ILocalisationProvider* localisationProvider,
              StaticInterfaceLayer* staticInterfaceLayer);
    // The entity whose speech the open page locks and whose character decides the closing.
    void SetEntity(Entities::MiniEventEntity& entity);

    // A customer event started: the handlers on the cards and slots (once), the slots drawn, both groups
    // hidden.
    void ManualStart();
    void ShowPage() override;
    void HidePage() override;
    // Closes unless the character keeps the page.
    void HidePageCheck();
    // A capture's particle of the tier is about to land on its slot.
    void HandleEventPointObjectReachSlot(int orderItemIndex, int particleCount, int maxCount,
                                         bool fadeOutCanvas);
    void InitialiseCustomerOrderUI();
    const std::vector<eng::Ref<MiniEventOrder>>& GetCustomerOrderObjectList() const { return _ordersList; }
    MiniEventOrderItem* GetOrderItemSlotObject(int index) const;
    eng::Vector3 GetOrderItemSlotPosition(int index) const;
    void ToggleReRollOrderButtons(bool toggle);
    void ToggleOrderColliders(bool toggle);

    // The cooldowns counted down: a lapsed one is told to the rules first, then each card's time.
    void UpdateOrderTimers(bool handleAnimation);
    void RefreshOrderItems();
    void RefreshCard(int index);

    void OnDragStarted(int tier, std::shared_ptr<eng::Sprite> sprite);
    void OnDragEnded();
    // The card a drop at the world point goes to; -1 for none.
    int DropTarget(eng::Vector3 world) const;
    // The drag ends with a drop at the world point (OnDragEnded's is the pointer's).
    void DropAt(eng::Vector3 world);
    bool IsDragging() const { return _isDragging; }
    bool ManualOpenedLock() const { return _manualOpenedLock; }
    int TimerPasses() const { return _timerPasses; }

    void HandleCooldownHurried(int index);
    void HandleReRollPressed(int index);
    void HandleOrderCompleted(int index);
    void HandleOrderRefreshed(int index) { RefreshCard(index); }
    void HandleWispPanelOpened(std::string panelName);
    void HandleWispPanelClosed(std::string panelName);
    void HandleStatusPanelClosed(std::string panelName);

    // Our layout on the entity's customer canvas: the cards above the slots, in world units of 0.01.
    static MiniEventCustomerPage& Build(eng::SceneObject& canvas);

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void LoseSpotlight();
    void StopHandlers();
    void FadeGroupIn(const eng::Ref<eng::Group>& group);
    void FadeGroupOut(const eng::Ref<eng::Group>& group);
    void CancelDelayedFadeOut();
    void ScheduleSlotFadeOut(float delay);
    eng::Vector3 PointerPoint();
    Entities::MiniEventEntity* Entity() const;

    Managers::MiniEventWispSubmanager* _wispEventManager = nullptr;
    Managers::MiniEventManager* _miniEventManager = nullptr;
    TimeManager* _timeManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    TouchManager* _touchManager = nullptr;
    eng::Ref<Entities::MiniEventEntity> _entity;

    bool _isDragging = false;
    int _draggedItemIndex = 0;
    eng::Ref<eng::Camera> _camera;
    eng::Vector3 dragPoint;
    bool _manualOpenedLock = false;
    eng::RoutineHandle _delayedFadeOutOrderItemAction;
    float _lastCountingTime = 0.0f;
    float _fadeAlpha = 0.0f;
    int _timerPasses = 0;
    // The rules' events, from the opening to the closing.
    eng::Connection _orderRefreshed, _orderItemsRefreshed, _orderCompleted;
    bool _listeningStatusClosed = false;
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// One order card of the customer orders page. It shows one saved order of a Customer event: the items
// it asks for (ticked once served), its points and its customer; or, while the order cools down after a
// re-roll, the time left and a spend-protected button that hurries the cooldown for HC. It plays the
// card's feedback (the serving effect, and one shrink-and-grow sequence shared by completion, re-roll,
// hurry and cooldown end) and owns the re-roll and hurry confirmations; it decides nothing about
// orders: it reports a confirmed re-roll and a cooldown's end through its events, and the page and the
// wisp rules act on them.
//
// Drawing returns at once; the item and customer pictures load as the card's own task, and only the
// newest drawing's pictures are applied. A hurry spends once: the button stays inert until the card is
// next drawn with its cooldown face, and an order no longer cooling down is not charged. Disabling the
// card stops its sequence and drops the one-time handlers waiting for it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Rect.h"

namespace eng {
class BoxShape2;
class Button;
class Image;
class RichLabel;
class SceneObject;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class MiniEventWispSubmanager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Particles {
class UIParticles;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class InterfaceButton;
class MiniEventOrderItemDisplay;
class StaticInterfaceLayer;

class MiniEventOrder : public eng::Component {
public:
    using IAudioController = Quorrel::Audio::IAudioController;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    // One entry of the card's item list: the tier and whether it is served.
    using OrderItemEntry = std::pair<int, bool>;
    using ScaledDownHandler = std::function<void(eng::Vector3, int)>;

    static constexpr float ROOT_FADE_UP = 0.3f;
    static constexpr float ROOT_FADE_OUT = 0.4f;
    static constexpr float ROOT_FADE_DELAY = 1.7f;
    static constexpr float ROOT_FADE_RESTORE = 0.3f;
    static constexpr float ROOT_SCALAR = 1.2f;
    // The pause at zero size when the card comes back with the other face soon.
    static constexpr float COOLDOWN_FADE_DELAY = 0.1f;

    std::vector<eng::Ref<MiniEventOrderItemDisplay>> _orderItemSlots;
    eng::Ref<eng::RichLabel> _pointsLabel;
    eng::Ref<eng::Image> _customerImage;
    eng::Ref<eng::Image> _customerShadow;
    eng::Ref<eng::BoxShape2> _boxCollider;
    eng::Ref<Particles::UIParticles> sparkles;
    eng::Ref<eng::SceneObject> _displayRoot;
    eng::Ref<eng::Image> _rays;
    eng::Ref<InterfaceButton> _reRollButton;
    eng::Ref<InterfaceButton> _hurryButton;
    eng::Ref<eng::RichLabel> _coolDownTimeLabel;
    eng::Ref<eng::SceneObject> _normalOrderDisplayRoot;
    eng::Ref<eng::SceneObject> _coolDownDisplayRoot;
    // The interface root's when there is one, else the layout's own catcher.
    eng::Ref<eng::Button> _spendProtectionPanel;

    // The world position and the points of the order last shown, at zero size in the sequence.
    eng::Multicast<eng::Vector3, int> OnScaledDown;
    eng::Multicast<int> OnReRollPressedAction;
    eng::Multicast<int> OnCooldownHurriedAction;

    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>, eng::Optional<IDialogManager>,
                             eng::Optional<ILocalisationProvider>, eng::Optional<IAudioController>,
                             eng::Optional<Managers::PlayerInventory>, eng::Optional<StaticInterfaceLayer>,
                             eng::Optional<Managers::MiniEventWispSubmanager>>;
    void Init(Sprites::AssetLoader* assetLoader, IDialogManager* dialogManager,
              ILocalisationProvider* localisationProvider, IAudioController* audioController,
              Managers::PlayerInventory* playerInventory, StaticInterfaceLayer* staticInterfaceLayer,
              Managers::MiniEventWispSubmanager* wispEventManager);

    void SetOrderItemUI(int points, std::vector<OrderItemEntry> orderItems,
                        const std::optional<std::string>& customerId, int orderIndex);
    void UpdateTime(std::int64_t timeLeft, bool handleAnimation);
    void HandleOrderComplete();
    void FireCompletedParticles();
    // The serving effect on the entry of the tier that was served last.
    void FireParticlesAtOrderItem(int index);
    void HandleOnReRollPressed();
    eng::Rect GetBounds() const;
    // Whether a world point lies in the drop area; never while the drop area is off.
    bool TakesDropAt(eng::Vector2 world) const;
    void ToggleCollider(bool toggle);
    bool ColliderEnabled() const;
    void ToggleReRollFunctionality(bool toggle);
    void SetScaleNonVisible();
    void DelayRestoreScale();
    const std::vector<OrderItemEntry>& GetOrderItemDataList() const { return _orderItemDataList; }
    void ManuallyLockCooldownUI() { _coolDownActive = true; }
    void ManuallyUnlockCooldownUI() { _coolDownActive = false; }
    bool CoolDownActive() const { return _coolDownActive; }
    int CurrentHurryCost() const { return _currentHurryCost; }
    int OrderIndex() const { return _cachedOrderIndex; }
    int CachedPoints() const { return _cachedPointsValue; }
    bool SequenceRunning() const { return _sequenceRunning; }
    // Runs once at the next zero size of the sequence, after OnScaledDown's handlers; dropped when the
    // sequence is stopped before it gets there.
    void AddScaledDownOnce(ScaledDownHandler handler);
    std::size_t PendingScaledDownHandlers() const { return _scaledDownOnce.size(); }
    // The hurry's confirmation, as the protected press runs it.
    void HurryConfirm();

    // "01:59:30", or "1.02:03:04" from a day on, into the buffer (at least 24 bytes); the length written.
    static int FormatTimeLeft(std::int64_t seconds, char* buffer);
    // A card of our layout under the parent: two faces, four item places, rays, sparkles and the drop
    // area (world units of the page's scale).
    static MiniEventOrder& Build(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor);

protected:
    void onDisable() override;

private:
    void RunCompletionSequence();
    void OnShrunk();
    void OnRefundPressed(int display);
    void OnHurryPressed();
    void ReRollConfirm();
    void PlayAudio(const char* id);
    eng::Task<> LoadPictures(std::vector<OrderItemEntry> items, std::optional<std::string> customerId,
                             std::uint32_t drawing);
    void SetRootScale(float scale);

    Sprites::AssetLoader* _assetLoader = nullptr;
    IDialogManager* _dialogManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    IAudioController* _audioController = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    Managers::MiniEventWispSubmanager* _wispEventManager = nullptr;

    bool _coolDownActive = false;
    std::vector<OrderItemEntry> _orderItemDataList;
    int _cachedPointsValue = 0;
    int _cachedOrderIndex = 0;
    int _currentHurryCost = 0;
    std::int64_t _shownTimeLeft = -1;
    bool _sequenceRunning = false;
    eng::RoutineHandle _sequenceStep;
    std::uint32_t _drawing = 0;
    std::vector<ScaledDownHandler> _scaledDownOnce;
};

}  // namespace VerrinGamePlatform::UI

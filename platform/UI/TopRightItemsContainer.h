#pragma once
// The top-right column of the heads-up display: one icon per buff of the save's buff bucket, ordered by
// the time the buff ends (earliest first), each with its time left. It follows the buff manager's
// changes and the screen's orientation (the icons move to the landscape column in the same order), and
// refreshes the countdowns every 30 seconds while the last synchronisation listed any buff. An icon is
// made the first time its buff is seen and kept; one whose buff has left the bucket is hidden at the
// next synchronisation. A buff the buff table lacks gets no icon: it is logged once and its saved end
// time is left as it is.
//
// A component of the game scene, started by the game manager right after the top-left layer. Its
// subscriptions are connections it holds, its refresh a routine of its own. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "platform/Managers/Orientation.h"
#include "platform/UI/ActivedBuffItem.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::Managers {
class BuffManager;
class OrientationHandler;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;
class TopLeftButtonsLayerTemplate;

class TopRightItemsContainer : public eng::Component {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using BuffManager = Managers::BuffManager;
    using PlayerInventory = Managers::PlayerInventory;
    using OrientationHandler = Managers::OrientationHandler;

    static constexpr int REFRESH_GAP_SECONDS = 30;

    // The top-left layer holds this container too, so it is reached at first use. The orientation
    // handler is a component of a scene object the scene may lack: the binding hands it over apart.
    using Inject = eng::Deps<TimeManager&, BuffManager&, PlayerInventory&, eng::Optional<ActivedBuffItem::Factory>,
                             eng::Optional<StaticInterfaceLayer>, eng::Lazy<TopLeftButtonsLayerTemplate>>;
    void Init(TimeManager& timeManager, BuffManager& buffManager, PlayerInventory& playerInventory,
              ActivedBuffItem::Factory* buffItemFactory, StaticInterfaceLayer* interfaceLayer,
              eng::LazyRef<TopLeftButtonsLayerTemplate> topLeftButtons);
    void SetOrientationHandler(OrientationHandler* orientationHandler) { _orientationHandler = orientationHandler; }

    eng::Ref<eng::SceneObject> portraitContainer, landscapeContainer;
    // Weekend-bonus icons open the calendar also in games other than this one.
    bool _enableBuffCalendarLink = false;
    // Icons are appended at the end rather than placed by their order.
    bool _useAlternateLayout = false;

    // Builds the container's default layout under the parent: the two columns.
    static TopRightItemsContainer& BuildDefault(eng::SceneObject& parent);

    void ManualStart();
    void SyncBuffItems();
    void OnOrientationChange(Managers::Orientation orientation);
    // Moves the object into the portrait column, world placement kept, as its first child when asked.
    void SetButtonToContainer(eng::SceneObject& button, bool SetAsFirstSibling);
    void BuffCountingDown();

    const std::vector<std::pair<std::string, std::int64_t>>& SortedBuffs() const { return _sortedBuffKVs; }
    ActivedBuffItem* BuffIcon(const std::string& buffID) const;
    eng::SceneObject* TargetContainer() const { return targetTransform.get(); }
    bool IsRefreshing() const { return _isRefreshing; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine RefreshRoutine();
    void StartRefreshing();
    ActivedBuffItem* MakeIcon(const std::string& buffID);

    TimeManager* _timeManager = nullptr;
    BuffManager* _buffManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ActivedBuffItem::Factory* _buffItemFactory = nullptr;
    OrientationHandler* _orientationHandler = nullptr;
    StaticInterfaceLayer* _interfaceLayer = nullptr;
    eng::LazyRef<TopLeftButtonsLayerTemplate> _topLeftButtons;

    eng::Ref<eng::SceneObject> targetTransform;
    std::map<std::string, eng::Ref<ActivedBuffItem>> _activedBuffItems;
    std::vector<std::pair<std::string, std::int64_t>> _sortedBuffKVs;
    bool _isRefreshing = false;
    bool _started = false;
    std::optional<eng::RoutineHandle> _refreshRoutine;
    // Buff ids the buff table lacks, logged once each.
    std::set<std::string> _unknownBuffs;
    eng::Connection _buffChange, _orientationChange;
};

}  // namespace VerrinGamePlatform::UI

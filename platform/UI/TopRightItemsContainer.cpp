/*
 * Keeps a column of buff icons in step with the buff bucket. ManualStart picks the column and
 * subscribes to changes, and both kinds of change end in SyncBuffItems, which rebuilds the sorted
 * list, makes or moves icons, hides those no longer listed and updates the times. RefreshRoutine
 * then repeats the countdown from that same list without reading the bucket again. Init must come
 * before ManualStart, and the orientation handler must be set by then to be followed.
 */
#include "platform/UI/TopRightItemsContainer.h"

#include <algorithm>
#include <stdexcept>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffBucket.h"
#include "platform/Data/BuffItem.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Enumerations::QuorrelGame;
using Managers::Orientation;

namespace {

// Under the new parent with its world placement kept.
void MoveKeepingWorld(eng::SceneObject& object, eng::SceneObject& parent) {
    // The position is read before the parent changes and written back afterwards, because a new
    // parent can shift the object's world position.
    const eng::Vector3 world = object.transform().position();
    object.setParent(&parent);
    object.transform().setPosition(world);
}

}  // namespace

void TopRightItemsContainer::Init(TimeManager& timeManager, BuffManager& buffManager, PlayerInventory& playerInventory,
                                  ActivedBuffItem::Factory* buffItemFactory, StaticInterfaceLayer* interfaceLayer,
                                  eng::LazyRef<TopLeftButtonsLayerTemplate> topLeftButtons) {
    // These are plain pointers the container does not own, so the managers must outlive it. The
    // factory and the interface layer may be null: without a factory no icon is made.
    _timeManager = &timeManager;
    _buffManager = &buffManager;
    _playerInventory = &playerInventory;
    _buffItemFactory = buffItemFactory;
    _interfaceLayer = interfaceLayer;
    _topLeftButtons = std::move(topLeftButtons);
}

void TopRightItemsContainer::ManualStart() {
    if (_buffManager == nullptr) {
        eng::logError("[TopRightItemsContainer] Not injected: the buff list does not start");
        return;
    }
    // The column is settled before the first synchronisation, so new icons are created directly
    // under the right parent. Portrait stands when there is no orientation handler.
    targetTransform = portraitContainer;
    _buffChange = _buffManager->OnBuffChange.connect([this] { SyncBuffItems(); });
    if (_orientationHandler != nullptr) {
        _orientationChange = _orientationHandler->OnOrientationChange.connect(
            [this](Orientation orientation) { OnOrientationChange(orientation); });
        if (_orientationHandler->currentOrientation() == Orientation::landscape) targetTransform = landscapeContainer;
    }
    _started = true;
    SyncBuffItems();
}

// Null covers both an id that never had an icon and an icon that has since been destroyed.
// SyncBuffItems treats the two alike and asks MakeIcon for a new one, which replaces the dead
// entry.
ActivedBuffItem* TopRightItemsContainer::BuffIcon(const std::string& buffID) const {
    const auto found = _activedBuffItems.find(buffID);
    return found != _activedBuffItems.end() ? found->second.get() : nullptr;
}

ActivedBuffItem* TopRightItemsContainer::MakeIcon(const std::string& buffID) {
    eng::SceneObject* target = targetTransform.get();
    if (_buffItemFactory == nullptr || target == nullptr) return nullptr;
    std::shared_ptr<Data::BuffItem> detail;
    // An unknown id may show up as an exception or as a null detail; both end in the same branch
    // below.
    try {
        detail = _buffManager->GetBuffDetail(buffID);
    } catch (const std::invalid_argument&) {
        detail = nullptr;
    }
    if (detail == nullptr) {
        // An unknown buff has no icon, so each synchronisation tries it again. insert reports true
        // the first time alone, which keeps the log to one line per id.
        if (_unknownBuffs.insert(buffID).second)
            eng::logError("[TopRightItemsContainer] The buff " + buffID +
                          " is not in the buff table: it gets no icon; its saved end time is kept");
        return nullptr;
    }
    ActivedBuffItem& item = _buffItemFactory->Create(*target, std::move(detail));
    // The root is reached through its handle, so a press after it has gone does nothing.
    const eng::Ref<StaticInterfaceLayer> root(_interfaceLayer);
    // The flag is read when the icon is made; changing it later does not affect icons that already
    // exist.
    if (_enableBuffCalendarLink || VerrinConstants::GAME_TYPE == QuorrelGame::Glissom)
        item.IconWeekendBonusClickAction = [root] {
            if (StaticInterfaceLayer* layer = root.get()) layer->OpenCalendarMenu();
        };
    if (VerrinConstants::GAME_TYPE == QuorrelGame::Nocterra) {
        // Taken from the item because detail was moved into the factory call. The click action
        // shares ownership, so the buff stays valid for as long as the action does.
        const std::shared_ptr<Data::BuffItem> buff = item.buffDetail;
        item.IconBuffAbilityClickAction = [root, buff] {
            if (StaticInterfaceLayer* layer = root.get()) layer->OpenBuffMenu(*buff);
        };
    }
    _activedBuffItems[buffID] = eng::Ref<ActivedBuffItem>(item);
    return &item;
}

void TopRightItemsContainer::SyncBuffItems() {
    _sortedBuffKVs.clear();
    if (const Data::BuffBucket* bucket = _playerInventory->BuffBucketData())
        for (const auto& [buffID, endTime] : bucket->buffs) _sortedBuffKVs.emplace_back(buffID, endTime);
    // Buffs with equal end times keep the bucket's order, so their icons do not swap places
    // between synchronisations. Ends of 500, 200 and 500 become 200, then the two 500s as the
    // bucket lists them.
    std::stable_sort(_sortedBuffKVs.begin(), _sortedBuffKVs.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });

    eng::SceneObject* target = targetTransform.get();
    for (std::size_t i = 0; i < _sortedBuffKVs.size(); ++i) {
        const std::string& buffID = _sortedBuffKVs[i].first;
        ActivedBuffItem* item = BuffIcon(buffID);
        if (item == nullptr) item = MakeIcon(buffID);
        if (item == nullptr || target == nullptr) continue;
        eng::SceneObject& object = item->sceneObject();
        MoveKeepingWorld(object, *target);
        // Indices are given in rising order, so a later icon does not push an earlier one out of
        // its place.
        if (!_useAlternateLayout) object.setSiblingIndex(static_cast<int>(i));
    }
    // A buff gone from the bucket before its end: its icon hides now, as it would at its end.
    for (const auto& [buffID, icon] : _activedBuffItems) {
        ActivedBuffItem* item = icon.get();
        if (item == nullptr) continue;
        const bool listed = std::any_of(_sortedBuffKVs.begin(), _sortedBuffKVs.end(),
                                        [&](const auto& entry) { return entry.first == buffID; });
        if (listed) continue;
        if (item->IsActive())
            item->RefreshCountingDownTimer(0);
        else
            item->sceneObject().setActive(false);
    }
    // Counted here as well as in the routine: when the routine is already waiting, a new icon
    // would otherwise show no fresh time for up to 30 seconds.
    BuffCountingDown();
    if (!_isRefreshing) StartRefreshing();
}

void TopRightItemsContainer::BuffCountingDown() {
    eng::logInfo("TopRightItemsContainer BuffCountingDown");
    const std::int64_t now = _timeManager->GetCurrentTimestamp();
    TopLeftButtonsLayerTemplate* topLeft = _topLeftButtons.get();
    for (const auto& [buffID, endTime] : _sortedBuffKVs) {
        ActivedBuffItem* item = BuffIcon(buffID);
        if (item == nullptr) continue;
        // The difference is not clamped: an end of 900 at time 1000 passes -100 on to both the
        // icon and the label.
        const std::int64_t left = endTime - now;
        item->RefreshCountingDownTimer(left);
        if (eng::RichLabel* label = item->CountDownLabel.get(); label != nullptr && topLeft != nullptr)
            topLeft->SetTimeLeftText(*label, static_cast<double>(left), true, true);
    }
}

void TopRightItemsContainer::StartRefreshing() {
    // Routines run only while the object is active; an inactive container starts when it comes back.
    if (!sceneObject().activeInHierarchy() || !enabled()) return;
    // Set before the routine starts, so that the false the routine writes on finding an empty list
    // cannot be overwritten here.
    _isRefreshing = true;
    _refreshRoutine = startRoutine(RefreshRoutine());
}

eng::Routine TopRightItemsContainer::RefreshRoutine() {
    while (true) {
        // The list is checked at each wake-up, so after the last buff goes the routine lives on
        // until its current wait is over. A buff added meanwhile is picked up by that same
        // routine.
        if (_sortedBuffKVs.empty()) {
            _isRefreshing = false;
            _refreshRoutine.reset();
            co_return;
        }
        BuffCountingDown();
        co_yield eng::WaitForSeconds{static_cast<float>(REFRESH_GAP_SECONDS)};
    }
}

void TopRightItemsContainer::OnOrientationChange(Orientation orientation) {
    targetTransform = orientation == Orientation::landscape ? landscapeContainer : portraitContainer;
    // While the new column is inactive or missing, the target alone changes; the icons move at the
    // next synchronisation.
    if (eng::SceneObject* target = targetTransform.get(); target != nullptr && target->activeInHierarchy() && enabled())
        SyncBuffItems();
}

void TopRightItemsContainer::SetButtonToContainer(eng::SceneObject& button, bool SetAsFirstSibling) {
    eng::SceneObject* column = portraitContainer.get();
    if (column == nullptr) return;
    MoveKeepingWorld(button, *column);
    if (SetAsFirstSibling) button.setSiblingIndex(0);
}

void TopRightItemsContainer::onEnable() {
    // The refresh stopped with the object (a hidden heads-up display): it goes on from here.
    if (_started && !_isRefreshing && !_sortedBuffKVs.empty()) StartRefreshing();
}

void TopRightItemsContainer::onDisable() {
    // The flag has to fall with the routine: left true, it would stop both onEnable and
    // SyncBuffItems from starting a new one.
    _isRefreshing = false;
    _refreshRoutine.reset();
}

TopRightItemsContainer& TopRightItemsContainer::BuildDefault(eng::SceneObject& parent) {
    // The column hangs from the screen's top-right corner, off the garden's middle.
    eng::SceneObject& root = parent.createChild("TopRightItemsLayer");
    auto& corner = root.addComponent<eng::UiRect>();
    // With anchors and pivot all at (1, 1), the 200 by 600 area reaches left and down from the
    // parent's top-right corner.
    corner.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    corner.setPivot({1.0f, 1.0f});
    corner.setSizeDelta({200.0f, 600.0f});
    auto& container = root.addComponent<TopRightItemsContainer>();
    eng::SceneObject& portrait = root.createChild("PortraitContainer");
    portrait.addComponent<eng::UiRect>();
    eng::SceneObject& landscape = root.createChild("LandscapeContainer");
    landscape.addComponent<eng::UiRect>();
    // Both columns must be in place before ManualStart, which copies one of them as the target.
    container.portraitContainer = portrait;
    container.landscapeContainer = landscape;
    return container;
}

}  // namespace VerrinGamePlatform::UI

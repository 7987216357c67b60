/*
 * Draws a progress bar toward the next reward on a reward path and animates it as points arrive.
 * ShowBlock sets bar, labels and icons straight from the current total, while later point changes
 * pass through SetUpAnimation, which builds one sequence per level gained and queues them. The
 * level state (_nextRewardIndex, _latestPointsTarget, _nodePoints) moves ahead as soon as a
 * sequence is built; the widgets follow when its callbacks run. Build comes first, then Init, then
 * ShowBlock. Icon loads run as detached tasks beside all this.
 */
#include "platform/UI/MiniEventGiftMilestoneBlock.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventSubmanager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/MiniEventPointsSprite.h"
#include "platform/UI/MiniEventRewardPathNode.h"

namespace VerrinGamePlatform::UI {

namespace {

eng::RichLabel& BlockText(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    auto& label =
        eng::UiBuilder::makeRect(parent, name, anchor, {160.0f, 60.0f}).addComponent<eng::RichLabel>();
    // Both helpers switch off raycasts so these decorations do not take pointer input meant for
    // widgets beneath them.
    label.raycastTarget = false;
    return label;
}

eng::Image& BlockImage(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor, float size) {
    auto& image = eng::UiBuilder::makeRect(parent, name, anchor, {size, size}).addComponent<eng::Image>();
    image.raycastTarget = false;
    return image;
}

}  // namespace

// Creates the widgets and wires the references, then leaves the whole object inactive until
// ShowBlock turns it on. No manager is known yet, so nothing here may depend on points or rewards.
MiniEventGiftMilestoneBlock& MiniEventGiftMilestoneBlock::Build(eng::SceneObject& parent,
                                                                const std::string& name) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, {0.5f, 0.2f}, {1000.0f, 160.0f});
    auto& block = object.addComponent<MiniEventGiftMilestoneBlock>();
    block.PointsIcon = BlockImage(object, "PointsIcon", {0.08f, 0.5f}, 90.0f);
    eng::SceneObject& slider =
        eng::UiBuilder::makeRect(object, "ProcessSlider", {0.5f, 0.5f}, {640.0f, 50.0f});
    block.ProcessSlider = slider.addComponent<eng::Slider>();
    block.CurrentPoints = BlockText(object, "CurrentPoints", {0.35f, 0.5f});
    block.NextRewardPoints = BlockText(object, "NextRewardPoints", {0.65f, 0.5f});
    block.NextRewardIcon = BlockImage(object, "NextRewardIcon", {0.92f, 0.5f}, 120.0f);
    block.NextRewardEggIcon = BlockImage(object, "NextRewardEggIcon", {0.88f, 0.3f}, 60.0f);
    // Stays hidden until LoadNextRewardIcon has finished an egg reward; other rewards never switch
    // it on.
    block.NextRewardEggIcon.get()->sceneObject().setActive(false);
    block._levelUpParticleParent = object;
    eng::SceneObject& buff = eng::UiBuilder::makeRect(object, "ActiveBuff", {0.15f, 0.8f}, {60.0f, 60.0f});
    buff.setActive(false);
    block._activeBuffDisplay = buff;
    object.setActive(false);
    return block;
}

// Keeps the pointers without owning them, and each one may be null: the methods that use them test
// first and skip their part. Nothing is shown here beyond the buff marker.
void MiniEventGiftMilestoneBlock::Init(Managers::MiniEventManager* miniEventManager,
                                       ILocalisationProvider* localisationProvider,
                                       Sprites::AssetLoader* assetLoader, Data::Reference* reference,
                                       Managers::CollectionManager* collectionManager,
                                       Managers::IDecorationManager* decorationManager,
                                       Managers::BuffManager* buffManager) {
    _miniEventManager = miniEventManager;
    _localisationProvider = localisationProvider;
    _assetLoader = assetLoader;
    _reference = reference;
    _collectionManager = collectionManager;
    _decorationManager = decorationManager;
    _buffManager = buffManager;
    // The flag has to be set before this point. Enqueue holds every sequence back while it is on,
    // and this message is what releases them, so turning it on after Init would queue sequences
    // with no listener to start them.
    if (enableScaleRoutine)
        Managers::MessagePost<>::Instance().Listen(
            Managers::MessageIDs::OnPlantPointsReachDestination,
            eng::bind(this, &MiniEventGiftMilestoneBlock::HandlePointsReachedDestination));
    if (miniEventManager != nullptr)
        _pointsChanged = miniEventManager->OnPointsChangedAction.connect(
            eng::bind(this, &MiniEventGiftMilestoneBlock::HandlePointsChanged));
    if (_activeBuffDisplay && buffManager != nullptr) {
        // Called once by hand because the signal reports later changes only; a buff already
        // running would otherwise stay unmarked.
        HandleBuffChanged();
        _buffChanged = buffManager->OnBuffChange.connect(
            eng::bind(this, &MiniEventGiftMilestoneBlock::HandleBuffChanged));
    }
    SetNodePoints();
}

// ---- Levels ----

void MiniEventGiftMilestoneBlock::SetNodePoints() {
    // An empty list is the sign for "no path to show": ShowBlock then blanks the bar, and
    // SetUpAnimation does nothing.
    _nodePoints.clear();
    if (_miniEventManager == nullptr || !_miniEventManager->HasRewardPath()) return;
    for (int i = 0; i < Managers::MiniEventManager::PATH_LENGTH; ++i)
        _nodePoints.push_back(_miniEventManager->GetPointsForIndex(i));
    // The extra entry gives the state beyond the last real node an index of its own. With three
    // nodes the list has four entries, and _nextRewardIndex == 3 means the maximum level; that is
    // why the code compares against size() - 1.
    _nodePoints.push_back(PAST_LAST_NODE);
}

int MiniEventGiftMilestoneBlock::MappedTotal() const {
    if (_miniEventManager == nullptr) return 0;
    // Before completion the cycle on show is the first: past its last node is past every level.
    return _miniEventManager->GetPoints(_miniEventManager->IsMiniEventCompleted());
}

// The points at which a level begins, which is the threshold before it; level 0 begins at 0. With
// thresholds 100 and 250, level 1 starts at 100. The index may be at most the list's size, as
// there is no upper check.
int MiniEventGiftMilestoneBlock::LevelStart(int index) const {
    return index <= 0 ? 0 : _nodePoints[static_cast<std::size_t>(index - 1)];
}

void MiniEventGiftMilestoneBlock::ShowPoints(int points) {
    _currentPointsDisplayed = points;
    if (eng::RichLabel* text = CurrentPoints.get()) text->text = std::to_string(points);
}

// Rebuilds the level state from the current total without animating, so points that came in while
// the block was hidden are caught up here.
void MiniEventGiftMilestoneBlock::ShowBlock() {
    sceneObject().setActive(true);
    eng::Slider* slider = ProcessSlider.get();
    // Clears any scale that the pop in SetUpAnimation may have left on the bar.
    if (slider != nullptr) slider->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
    // The thresholds of the event and cycle on show now.
    SetNodePoints();
    if (_nodePoints.empty()) {
        if (slider != nullptr) slider->setValue(0.0f);
        for (const eng::Ref<eng::RichLabel>* text : {&CurrentPoints, &NextRewardPoints})
            if (eng::RichLabel* label = text->get()) label->text.clear();
        return;
    }
    // The next reward is the first threshold strictly above the total, so a total equal to a
    // threshold has already earned it. With thresholds 100 and 250 and a total of 120, the index
    // is 1, the level starts at 100 and is 150 long, the label shows 20 and the bar stands at 20 /
    // 150, about 0.13.
    const int total = MappedTotal();
    const auto next =
        std::find_if(_nodePoints.begin(), _nodePoints.end(), [total](int p) { return total < p; });
    _nextRewardIndex = static_cast<int>(next - _nodePoints.begin());
    if (_nextRewardIndex >= static_cast<int>(_nodePoints.size()) - 1) {
        // If the total reached even the closing entry, find_if returned the end, an index one too
        // high; this brings it back to the maximum level.
        _nextRewardIndex = static_cast<int>(_nodePoints.size()) - 1;
        SetupForMaxLevel();
    } else {
        const int start = LevelStart(_nextRewardIndex);
        const int size = _nodePoints[static_cast<std::size_t>(_nextRewardIndex)] - start;
        const int gained = total - start < 0 ? total : total - start;
        ShowPoints(gained);
        if (eng::RichLabel* text = NextRewardPoints.get()) text->text = std::to_string(size);
        // SetUpAnimation measures the next change from this value, so it has to match what was
        // just put on the bar.
        _latestPointsTarget = gained;
        if (slider != nullptr)
            slider->setValue(size > 0 ? static_cast<float>(gained) / static_cast<float>(size) : 1.0f);
        SetupPointsIcon();
        UpdateNextRewardIcon(_nextRewardIndex);
    }
    // Activating this object is not enough to make it active in the scene when a parent is off,
    // hence the test.
    if (isActiveAndEnabled()) SetProgressBarSprite();
}

void MiniEventGiftMilestoneBlock::HideBlock() {
    // Emptied first: completing the playing one would start the next.
    _animationQueue.clear();
    if (_animation.isActive()) _animation.kill(true);
    _animation = {};
    sceneObject().setActive(false);
}

void MiniEventGiftMilestoneBlock::SetProgressBarSprite() {
    eng::Image* fill = _progressBarFill.get();
    // Both sprites must be assigned before either is used; with one missing the fill keeps the
    // sprite it has.
    if (fill == nullptr || !_originalRewardPathSprite || !_prestigeRewardPathSprite ||
        _miniEventManager == nullptr)
        return;
    fill->sprite =
        _miniEventManager->IsMiniEventCompleted() ? _prestigeRewardPathSprite : _originalRewardPathSprite;
}

// ---- Sequences ----

bool MiniEventGiftMilestoneBlock::IsPlaying() const {
    return _animation.isActive();
}

void MiniEventGiftMilestoneBlock::SetSpeed(float speed) {
    _animation.setSpeed(speed);
}

// With the scale routine on, a sequence waits even when nothing is playing, until
// HandlePointsReachedDestination starts it. Otherwise an idle block plays it at once.
void MiniEventGiftMilestoneBlock::Enqueue(eng::Sequence sequence) {
    if (IsPlaying() || enableScaleRoutine) {
        _animationQueue.push_back(std::move(sequence));
        return;
    }
    _animation = std::move(sequence);
    _animation.play();
}

// The signal's two values are ignored because SetUpAnimation reads the total afresh. A hidden
// block can skip the change, as ShowBlock recomputes everything.
void MiniEventGiftMilestoneBlock::HandlePointsChanged(int, int) {
    if (isActiveAndEnabled()) SetUpAnimation();
}

void MiniEventGiftMilestoneBlock::HandlePointsReachedDestination() {
    eng::logWarning("HandlePointsReachedDestination");
    // While a sequence plays, its own completion takes the next from the queue, so starting
    // another here would replace the running one.
    if (!IsPlaying()) PlayNextAnimation();
}

void MiniEventGiftMilestoneBlock::PlayNextAnimation() {
    if (_animationQueue.empty()) return;
    _animation = std::move(_animationQueue.front());
    // Removed before playing, so the speed callbacks count only the sequences still waiting.
    _animationQueue.pop_front();
    _animation.play();
}

// Animates from the last target to the current total, one level per call, and calls itself again
// after a level-up. With thresholds 100, 250 and 500, at level 1 with 20 shown, a total of 300
// first counts 20 to 150 and levels up; the second call counts 0 to 50 in level 2 and stops there.
void MiniEventGiftMilestoneBlock::SetUpAnimation() {
    if (_nodePoints.empty()) return;
    if (_nextRewardIndex >= static_cast<int>(_nodePoints.size()) - 1) {
        SetupForMaxLevel();
        return;
    }
    const int total = MappedTotal();
    const int start = LevelStart(_nextRewardIndex);
    const int size = _nodePoints[static_cast<std::size_t>(_nextRewardIndex)] - start;
    // A total below the level's start belongs to a restarted cycle and is taken as it is: start
    // 250 and total 30 give 30, not -220.
    const int gained = total - start < 0 ? total : total - start;
    // The count stops at the level's end; the surplus is left to the next call.
    const int end = std::min(gained, size);
    // Compares with the last queued target, not the number on screen, so a repeated signal does
    // not queue the same change twice. It also ends the recursion when a total lands exactly on a
    // threshold, since 0 equals the fresh target of 0.
    if (end == _latestPointsTarget) return;

    // The callbacks may run long after this call, so they hold a reference and test it each time
    // in case the block has gone.
    const eng::Ref<MiniEventGiftMilestoneBlock> self(this);
    eng::Sequence sequence = eng::Sequence::create();
    // Held until Enqueue or PlayNextAnimation plays it, because sequences ahead of it may still be
    // running.
    sequence.pause();
    sequence.setTarget(sceneObject());
    const eng::Ref<eng::SceneObject> sliderObject =
        ProcessSlider ? eng::Ref<eng::SceneObject>(ProcessSlider.get()->sceneObject())
                      : eng::Ref<eng::SceneObject>();
    if (enableScaleRoutine && sliderObject) {
        sequence.appendCallback([self] {
            if (MiniEventGiftMilestoneBlock* block = self.get())
                block->SetSpeed(1.0f + 0.4f * static_cast<float>(block->_animationQueue.size()));
        });
        sequence.append(eng::Tween::scale(sliderObject, {1.0f, 1.0f, 1.0f}, 0.1f));
        const float pop = scalePopScalar;
        eng::logWarning("update bar scalar: (" + std::to_string(pop) + ", " + std::to_string(pop) + ", " +
                        std::to_string(pop) + ")");
        // The punch takes an offset, not a final scale, so a pop of 1.2 is passed as 0.2. The
        // short scale to 1 before it gives the punch a known starting size.
        eng::Tween punch = eng::Tween::punchScale(sliderObject, {pop - 1.0f, pop - 1.0f, pop - 1.0f},
                                                  _scaleDuration, 0, 0.0f);
        punch.setEase(eng::Ease::InOutQuad);
        sequence.append(punch);
    }
    // A longer queue plays faster.
    sequence.appendCallback([self] {
        // The queue is measured when the callback runs, not when the sequence is built: three
        // waiting sequences give a speed of 1 + 2 * 3 = 7.
        if (MiniEventGiftMilestoneBlock* block = self.get())
            block->SetSpeed(1.0f + 2.0f * static_cast<float>(block->_animationQueue.size()));
    });
    const int from = _latestPointsTarget;
    // The time is the share of the target still to cover, at most one second: 20 to 150 takes
    // about 0.87 s. A start above the end, as after a cycle restart, clamps to 0, and an end of 0
    // is kept out of the division.
    const float seconds =
        end > 0 ? std::clamp(1.0f - static_cast<float>(from) / static_cast<float>(end), 0.0f, 1.0f) : 0.0f;
    const float value = size > 0 ? static_cast<float>(gained) / static_cast<float>(size) : 1.0f;
    const eng::Ref<eng::Slider> slider = ProcessSlider;
    eng::Tween fill = eng::Tween::to([slider] { return slider ? slider.get()->value() : 0.0f; },
                                     [slider](float v) {
                                         if (eng::Slider* found = slider.get()) found->setValue(v);
                                     },
                                     value, seconds);
    fill.setEase(eng::Ease::OutQuad).setTarget(sceneObject());
    sequence.append(fill);
    eng::Tween count = eng::Tween::to([from] { return static_cast<float>(from); },
                                      [self](float v) {
                                          if (MiniEventGiftMilestoneBlock* block = self.get())
                                              block->ShowPoints(static_cast<int>(v));
                                      },
                                      static_cast<float>(end), seconds);
    count.setEase(eng::Ease::OutQuad).setTarget(sceneObject());
    // Joined with the same duration and ease as the fill, so number and bar move together.
    sequence.join(count);
    // Must come before TryLevelUp, which resets the target to 0 on a level-up.
    _latestPointsTarget = end;
    const bool levelledUp = TryLevelUp(sequence, total);
    sequence.onComplete([self] {
        if (MiniEventGiftMilestoneBlock* block = self.get()) block->PlayNextAnimation();
    });
    // Queued before the recursive call so the levels play in the order they were gained.
    Enqueue(std::move(sequence));
    if (levelledUp) SetUpAnimation();
}

// Appends the level-up steps to the sequence and moves the level state on at once; returns whether
// it did, which tells SetUpAnimation to continue with the rest of the total.
bool MiniEventGiftMilestoneBlock::TryLevelUp(eng::Sequence& sequence, int total) {
    const int last = static_cast<int>(_nodePoints.size()) - 1;
    if (_nextRewardIndex >= last) return false;
    const int threshold = _nodePoints[static_cast<std::size_t>(_nextRewardIndex)];
    // A total below the level's start means a new cycle began: that is a level-up too.
    if (total < threshold && (_nextRewardIndex == 0 || total >= LevelStart(_nextRewardIndex))) return false;
    const eng::Ref<MiniEventGiftMilestoneBlock> self(this);
    // Drops the catch-up speed so that the level-up pause runs at its normal length.
    sequence.appendCallback([self] {
        if (MiniEventGiftMilestoneBlock* block = self.get()) block->SetSpeed(1.0f);
    });
    if (_levelUpUIParticlePrefab && _levelUpParticleParent)
        sequence.appendCallback([self] {
            MiniEventGiftMilestoneBlock* block = self.get();
            eng::SceneObject* parent = block != nullptr ? block->_levelUpParticleParent.get() : nullptr;
            if (parent == nullptr) return;
            block->_levelUpUIParticlePrefab.build(parent->createChild(block->_levelUpUIParticlePrefab.name));
            ++block->_levelUpParticles;
        });
    sequence.appendInterval(LEVEL_UP_WAITING_TIME);
    const eng::Ref<eng::Slider> slider = ProcessSlider;
    eng::Tween empty = eng::Tween::to([slider] { return slider ? slider.get()->value() : 0.0f; },
                                      [slider](float v) {
                                          if (eng::Slider* found = slider.get()) found->setValue(v);
                                      },
                                      0.0f, 0.01f);
    empty.setTarget(sceneObject());
    sequence.append(empty);

    _latestPointsTarget = 0;
    ++_nextRewardIndex;
    // Only a completed event wraps round to level 0. Before completion the index stays at the last
    // entry, and the next SetUpAnimation shows the maximum level.
    if (_miniEventManager != nullptr && _miniEventManager->IsMiniEventCompleted() &&
        _nextRewardIndex >= last) {
        // The new cycle's thresholds, from its first node.
        SetNodePoints();
        _nextRewardIndex = 0;
    }
    // Index and size text are captured by value because the recursion may advance the members
    // before this callback runs. The size is cast to int before the subtraction, so an empty list
    // gives -1 instead of wrapping to a huge number.
    const int entered = _nextRewardIndex;
    const std::string size =
        entered < static_cast<int>(_nodePoints.size()) - 1
            ? std::to_string(_nodePoints[static_cast<std::size_t>(entered)] - LevelStart(entered))
            : Localise("MAX_LEVEL");
    sequence.appendCallback([self, size, entered] {
        MiniEventGiftMilestoneBlock* block = self.get();
        if (block == nullptr) return;
        block->ShowPoints(0);
        if (eng::RichLabel* text = block->NextRewardPoints.get()) text->text = size;
        block->UpdateNextRewardIcon(entered);
    });
    return true;
}

// Fills the bar and writes the maximum text in both labels. The changes sit in a callback so that
// levels still queued are seen first.
void MiniEventGiftMilestoneBlock::SetupForMaxLevel() {
    eng::logWarning("Update bar: SetupForMaxLevel");
    const eng::Ref<MiniEventGiftMilestoneBlock> self(this);
    eng::Sequence sequence = eng::Sequence::create();
    sequence.pause();
    sequence.setTarget(sceneObject());
    sequence.appendCallback([self] {
        MiniEventGiftMilestoneBlock* block = self.get();
        if (block == nullptr) return;
        if (eng::Slider* slider = block->ProcessSlider.get()) slider->setValue(1.0f);
        const std::string max = block->Localise("MAX_LEVEL");
        for (const eng::Ref<eng::RichLabel>* text : {&block->CurrentPoints, &block->NextRewardPoints})
            if (eng::RichLabel* label = text->get()) label->text = max;
    });
    // Does not use Enqueue, so an idle block shows the maximum at once even with the scale routine
    // on.
    if (IsPlaying()) {
        _animationQueue.push_back(std::move(sequence));
        return;
    }
    _animation = std::move(sequence);
    _animation.play();
}

// ---- Icons and buff ----

void MiniEventGiftMilestoneBlock::HandleBuffChanged() {
    eng::SceneObject* display = _activeBuffDisplay.get();
    if (display == nullptr || _miniEventManager == nullptr) return;
    display->setActive(_miniEventManager->Submanager().GetBuffIfActive() != nullptr);
}

void MiniEventGiftMilestoneBlock::SetupPointsIcon() {
    // These checks also cover LoadPointsIcon, which dereferences the loader and the manager
    // without testing them.
    if (_assetLoader == nullptr || !PointsIcon || _miniEventManager == nullptr) return;
    Quorrel::Awaiting::Forget(startTask(LoadPointsIcon()));
}

eng::Task<> MiniEventGiftMilestoneBlock::LoadPointsIcon() {
    std::shared_ptr<eng::Sprite> sprite =
        co_await MiniEventPointsSprite::Load(*_assetLoader, MiniEventPointsSprite::IconName(*_miniEventManager),
                                             "MiniEventGiftMilestoneBlock", "points icon", destroyToken());
    // The image is looked up again after the wait, as it may have gone meanwhile; an empty sprite
    // leaves the old icon in place.
    if (eng::Image* image = PointsIcon.get(); image != nullptr && sprite) image->sprite = std::move(sprite);
}

void MiniEventGiftMilestoneBlock::UpdateNextRewardIcon(int index) {
    // An index beyond the reward list, as the maximum level can be, leaves the current icon
    // untouched.
    if (_miniEventManager == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= _miniEventManager->RewardNodeList().size())
        return;
    // Clears what the previous reward left behind, its egg and its tint, before the new sprite
    // arrives.
    if (eng::Image* egg = NextRewardEggIcon.get()) egg->sceneObject().setActive(false);
    if (eng::Image* icon = NextRewardIcon.get()) icon->color = COLOR_ACHIEVED;
    if (_assetLoader == nullptr) return;
    // Each request takes a new number. If request 4 finishes after request 5 was made, its number
    // no longer matches and its sprites are dropped.
    Quorrel::Awaiting::Forget(startTask(LoadNextRewardIcon(index, ++_iconLoad)));
}

eng::Task<> MiniEventGiftMilestoneBlock::LoadNextRewardIcon(int index, std::uint32_t load) {
    // The node is read only before the first wait, so the reference is not used after the
    // coroutine has been suspended.
    const auto& node = _miniEventManager->RewardNodeList()[static_cast<std::size_t>(index)];
    const MiniEventRewardPathNode::Gifts gifts =
        MiniEventRewardPathNode::AnalyseGifts(node.giftContents, _reference);
    // Only the latest icon asked for is set.
    const auto set = [this, load](const eng::Ref<eng::Image>& image, std::shared_ptr<eng::Sprite> sprite) {
        if (eng::Image* found = image.get(); found != nullptr && sprite && load == _iconLoad)
            found->sprite = std::move(sprite);
    };
    try {
        // An egg takes precedence over a decoration, and a reward with neither shows the generic
        // present.
        if (!gifts.egg.empty()) {
            set(NextRewardIcon,
                co_await _assetLoader->GetSmallButterflySprite(gifts.species, destroyToken()));
            // When details are hidden until discovery, the tint tells whether the species is
            // owned: level 0 already counts, and a negative level means none.
            if (_miniEventManager->HideSpeciesDetailsUntilDiscovered() && _collectionManager != nullptr)
                if (eng::Image* icon = NextRewardIcon.get())
                    icon->color = _collectionManager->GetHighestLevelOwnedSpeciesByID(gifts.species) >= 0
                                      ? COLOR_ACHIEVED
                                      : COLOR_UNACHIEVED;
            if (NextRewardEggIcon) {
                set(NextRewardEggIcon,
                    co_await _assetLoader->GetMiniEventEggSprite(gifts.species, destroyToken()));
                // Switched on only after its sprite has loaded, and only if no newer reward has
                // been asked for.
                if (eng::Image* egg = NextRewardEggIcon.get(); egg != nullptr && load == _iconLoad)
                    egg->sceneObject().setActive(true);
            }
        } else if (!gifts.decoration.empty()) {
            set(NextRewardIcon, co_await _assetLoader->GetDecorationSprite(gifts.decoration, destroyToken()));
            if (_miniEventManager->HideDecorDetailsUntilDiscovered() && _decorationManager != nullptr)
                if (eng::Image* icon = NextRewardIcon.get())
                    icon->color = _decorationManager->GetIsDecorOwned(gifts.decoration) ? COLOR_ACHIEVED
                                                                                        : COLOR_UNACHIEVED;
        } else {
            set(NextRewardIcon, co_await _assetLoader->GetShopSprite("ShopPresent", destroyToken()));
        }
    } catch (const eng::OperationCanceledException&) {
        // Cancellation is passed on so that it ends the task instead of being logged as a failed
        // load.
        throw;
    } catch (const std::exception& error) {
        // Any other failure costs only the picture: whatever was set before it stays, and points
        // and levels are unaffected.
        eng::logWarning("[MiniEventGiftMilestoneBlock] The next reward's icon did not load: " +
                        std::string(error.what()));
    }
}

// Without a provider the key itself is shown, so the labels would read MAX_LEVEL.
std::string MiniEventGiftMilestoneBlock::Localise(const std::string& key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

}  // namespace VerrinGamePlatform::UI

#pragma once
// The milestone block of the mini-event menu: the points gained in the current level of the reward path
// against what the level needs, a slider, the next node's reward and the event-points icon, and a mark
// while a points buff runs. New points play as queued tween sequences: the slider and the counting
// number fill, and a node passed adds a level-up (particles, a pause, the slider emptied, the next
// level's size) after which the block goes on into the next level. The longer the queue, the faster the
// fills play. Past the last node it shows "MAX_LEVEL"; once the event is completed the points count in
// the new cycle from the first node, with that cycle's thresholds.
//
// Points are the total mapped to the cycle on show once the event is completed, the raw total before
// (so the stretch past the last node reads as the last level's end). Showing the block reads the
// thresholds again, so a cached menu never keeps the last event's or cycle's; without a reward path the
// block shows an empty slider and no numbers and plays nothing. Hiding it completes the playing
// sequence at once and empties the queue. Main thread only.
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Sequence.h"
#include "engine/UI/Color.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
class Slider;
class Sprite;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class BuffManager;
class CollectionManager;
class IDecorationManager;
class MiniEventManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class MiniEventGiftMilestoneBlock : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr float LEVEL_UP_WAITING_TIME = 0.2f;
    static constexpr float _scaleDuration = 0.6f;
    // Stands for the stretch past the last node.
    static constexpr int PAST_LAST_NODE = std::numeric_limits<int>::max();

    // Our layout of the block under the parent.
    static MiniEventGiftMilestoneBlock& Build(eng::SceneObject& parent, const std::string& name);

    eng::Ref<eng::RichLabel> CurrentPoints;
    eng::Ref<eng::Image> PointsIcon;
    eng::Ref<eng::RichLabel> NextRewardPoints;
    eng::Ref<eng::Image> NextRewardIcon;
    eng::Ref<eng::Image> NextRewardEggIcon;
    eng::Ref<eng::Slider> ProcessSlider;
    Installers::ObjectTemplate _levelUpUIParticlePrefab;
    eng::Ref<eng::SceneObject> _levelUpParticleParent;
    eng::Ref<eng::Image> _progressBarFill;
    std::shared_ptr<eng::Sprite> _originalRewardPathSprite, _prestigeRewardPathSprite;
    eng::Ref<eng::SceneObject> _activeBuffDisplay;

    // Sequences wait for the flying points and start with a scale pop.
    bool enableScaleRoutine = false;
    float scalePopScalar = 1.2f;
    eng::Color COLOR_ACHIEVED{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color COLOR_UNACHIEVED{47.0f / 255.0f, 51.0f / 255.0f, 30.0f / 255.0f, 222.0f / 255.0f};

    using Inject =
        eng::Deps<eng::Optional<Managers::MiniEventManager>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<Data::Reference>,
                  eng::Optional<Managers::CollectionManager>, eng::Optional<Managers::IDecorationManager>,
                  eng::Optional<Managers::BuffManager>>;
    void Init(Managers::MiniEventManager* miniEventManager, ILocalisationProvider* localisationProvider,
              Sprites::AssetLoader* assetLoader, Data::Reference* reference,
              Managers::CollectionManager* collectionManager, Managers::IDecorationManager* decorationManager,
              Managers::BuffManager* buffManager);

    void ShowBlock();
    void HideBlock();
    void HandlePointsChanged(int basePoints, int buffPoints);
    void HandlePointsReachedDestination();
    void HandleBuffChanged();

    void SetNodePoints();
    void SetupForMaxLevel();
    void SetProgressBarSprite();
    void PlayNextAnimation();
    void SetUpAnimation();
    void SetupPointsIcon();
    void UpdateNextRewardIcon(int index);

    const std::vector<int>& NodePoints() const { return _nodePoints; }
    int NextRewardIndex() const { return _nextRewardIndex; }
    int CurrentPointsDisplayed() const { return _currentPointsDisplayed; }
    int LatestPointsTarget() const { return _latestPointsTarget; }
    const eng::Sequence& Playing() const { return _animation; }
    std::size_t Queued() const { return _animationQueue.size(); }
    // Level-up particles made so far.
    int LevelUpParticles() const { return _levelUpParticles; }

private:
    // The points as the levels count them.
    int MappedTotal() const;
    int LevelStart(int index) const;
    bool TryLevelUp(eng::Sequence& sequence, int total);
    bool IsPlaying() const;
    void Enqueue(eng::Sequence sequence);
    void SetSpeed(float speed);
    void ShowPoints(int points);
    eng::Task<> LoadNextRewardIcon(int index, std::uint32_t load);
    eng::Task<> LoadPointsIcon();
    std::string Localise(const std::string& key) const;

    Managers::MiniEventManager* _miniEventManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Data::Reference* _reference = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;
    Managers::IDecorationManager* _decorationManager = nullptr;
    Managers::BuffManager* _buffManager = nullptr;

    std::vector<int> _nodePoints;
    int _nextRewardIndex = 0;
    int _currentPointsDisplayed = 0;
    int _latestPointsTarget = 0;
    eng::Sequence _animation;
    std::deque<eng::Sequence> _animationQueue;
    int _levelUpParticles = 0;
    std::uint32_t _iconLoad = 0;
    eng::Connection _pointsChanged, _buffChanged;
};

}  // namespace VerrinGamePlatform::UI

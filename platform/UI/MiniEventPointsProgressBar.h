#pragma once
// The small bar over the mini event's stand in the garden (the event entity holds it): the progress
// towards the next node of the reward path as a slider and "gained / needed" in the level. New points
// fill it a fixed delay after they arrive, so a harvest's flying points land first; waiting rewards swap
// it for a wiggling indicator with their count; a tap on it opens the reward page. It changes no state.
//
// The total shown is mapped to the cycle on show once, by the manager; the index of the next node is
// the manager's for the same total. Between passing the last node and the event counting as completed
// the slider stays full (the grand prize waits) while the numbers are the new level's. Without a
// running event or a reward path the bar shows at full alpha, unchanged, and does not fade.
// Notifications that come while it is disabled are missed; the next enabling starts from the saved
// total. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"

namespace eng {
class Group;
class Image;
class RichLabel;
class SceneObject;
class Slider;
}  // namespace eng
namespace Quorrel::Groundwell {
class TouchManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class MiniEventManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class MiniEventPointsProgressBar : public eng::Component {
public:
    static constexpr float BAR_ANIMATION_TIME = 1.0f;
    static constexpr float REWARD_BAR_SHOW_DURATION = 5.0f;
    static constexpr float GROUP_FADE_TIME = 0.4f;

    // Builds the bar under the parent with its widgets: the progress group (slider, text, points icon)
    // and the reward indicator (count and touch area).
    static MiniEventPointsProgressBar& Build(eng::SceneObject& parent);

    eng::Ref<eng::Group> _progressGroup;
    eng::Ref<eng::Slider> _progressSlider;
    eng::Ref<eng::RichLabel> _progressText;
    eng::Ref<eng::Image> _pointsImage;
    eng::Ref<eng::Group> _rewardGroup;
    eng::Ref<eng::RichLabel> _rewardAttentionText;
    eng::Ref<eng::SceneObject> _rewardCollider;
    float _animationDelay = 3.1f;
    // The slider value standing for no progress in a level.
    float _progressBarMinValue = 0.0f;
    // Never fades on its own and ignores taps on the stand.
    bool _rewardBarIsPersistent = false;

    using Inject = eng::Deps<eng::Optional<Managers::MiniEventManager>,
                             eng::Optional<Quorrel::Groundwell::Localisation::ILocalisationProvider>,
                             eng::Optional<Quorrel::Groundwell::TouchManager>,
                             eng::Optional<StaticInterfaceLayer>, eng::Optional<Sprites::AssetLoader>>;
    void Init(Managers::MiniEventManager* miniEventManager,
              Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider,
              Quorrel::Groundwell::TouchManager* touchManager, StaticInterfaceLayer* staticInterfaceLayer,
              Sprites::AssetLoader* assetLoader);

    // The event entity's tap on the stand.
    void OnEntityTapped();
    bool OnTouchDown(eng::Vector2 position);
    bool OnTouchUp(eng::Vector2 position);

    void OnPointsChanged(int basePoints, int buffPoints);
    void OnRewardClaimed(const std::vector<std::string>& rewards, bool last);
    void OnEventCompleted();

    void ShowProgressBar();
    void StartRewardWiggle();
    void UpdatePoints();
    void FadeToRewards();
    void AnimateProgress();
    void SetupPointsIcon();
    // The total in the cycle on show.
    int NormalizePoints(int points) const;
    // The index of the next node not reached by the total; -1 past every node.
    int FindRewardLevel(int points) const;

    int CurrentPoints() const { return _currentPoints; }
    int TargetPoints() const { return _targetPoints; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    void Enable();
    bool RecordsExist() const;
    void StopRoutine(std::optional<eng::RoutineHandle>& routine);
    void StopAllRoutines();
    std::string Localise(const std::string& key) const;
    eng::Routine DelayedPoints(int delta);
    eng::Routine Fill();
    eng::Routine DelayedFade();
    eng::Routine SwapToRewards();
    eng::Routine Wiggle();
    eng::Task<> LoadPointsIcon();

    Managers::MiniEventManager* _miniEventManager = nullptr;
    Quorrel::Groundwell::Localisation::ILocalisationProvider* _localisationProvider = nullptr;
    eng::Ref<Quorrel::Groundwell::TouchManager> _touchManager;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Sprites::AssetLoader* _assetLoader = nullptr;

    eng::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
    int _pointsCache = 0;
    int _currentPoints = 0;
    int _targetPoints = 0;
    std::optional<eng::RoutineHandle> _animationRoutine, _fadeRoutine, _wiggleRoutine,
        _rewardBarDelayedFadeRoutine;
    eng::Connection _pointsChanged, _rewardClaimed, _eventCompleted;
    bool _touchesRegistered = false;
};

}  // namespace VerrinGamePlatform::UI

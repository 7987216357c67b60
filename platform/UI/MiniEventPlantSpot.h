#pragma once
// One plant spot of the garden event's page. It draws what the spot's view holds: empty (a hint to plant,
// hidden while the garden has something more pressing), growing in four stages with the time left, or
// ripe with "READY_TO_HARVEST" and a pulse. A redraw from empty into growing is the planting moment (a
// bounce); one into ripe bounces and then pulses. A tap on a ripe plant harvests it through the view
// (the garden rules give the points), then the points fly to the page's counter.
//
// The page redraws it every 0.5 s with one time stamp for all spots; the spot changes no game state but
// the harvest. While a harvest plays, or the sparkles it started live, it takes no tap, so two quick taps
// harvest once. The sparkles never end by themselves: the spot stops them after SPARKLE_SECONDS. A spot
// without a view, or with a seed type outside 0 to 4, draws empty and reports -1 time left.
//
// Its waits are routines and tweens of its own, so they stop with it. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Color.h"
#include "engine/UI/Rect.h"

namespace eng {
class ClipPlayer;
class Image;
class ParticleSystem;
class RichLabel;
class SceneObject;
class UiRect;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class MiniEventGardenSubmanager;
class MiniEventManager;
class MiniEventPlantViewData;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class MiniEventPlantSpot : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr int GROWING_STAGE_NUM = 4;
    static constexpr int READY_STAGE = GROWING_STAGE_NUM + 1;
    static constexpr float READY_LABEL_SCALE = 1.4f;
    static constexpr float SPARKLE_SECONDS = 1.0f;
    static constexpr float HARVEST_FLIGHT_SECONDS = 0.5f;
    // The distance from the camera at which pointer and spots meet in the world.
    static constexpr float POINTER_PLANE_DISTANCE = 10.0f;

    eng::Ref<eng::Image> Glow;
    eng::Ref<eng::ClipPlayer> HerbAnim;
    eng::Ref<eng::ClipPlayer> PointsFlyingUpAnim;
    eng::Ref<eng::ClipPlayer> GrowingEffectAnim;
    eng::Ref<eng::ClipPlayer> PlantActiveAnim;
    eng::Ref<eng::ClipPlayer> PointsScaleAnim;
    eng::Ref<eng::SceneObject> FlyingPointsDest;
    eng::Ref<eng::SceneObject> PlantTransform;
    eng::Ref<eng::RichLabel> LabelPlanting;
    eng::Ref<eng::SceneObject> _pointsDisplay;
    eng::Ref<eng::RichLabel> LabelRewardPoints;
    // "Stage{stage}_{Seed}" for the four growing stages and the ripe one of each seed type.
    std::vector<eng::Ref<eng::SceneObject>> HerbStages;
    float pointsAnimOffsetY = 60.0f;
    eng::Ref<eng::SceneObject> EntityRayCastTarget;
    eng::Ref<eng::ParticleSystem> sparkles;
    bool _hidePlantSeedText = false;
    bool _playSeedPlantedSequence = true;
    bool _playReadyToHarvestSequence = true;
    // In-out exponential.
    eng::EaseFunction _pointsEasing;
    // By seed type; may be empty.
    std::vector<eng::Color> SeedRarityColours;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, Managers::MiniEventGardenSubmanager&,
                             eng::Optional<Managers::MiniEventManager>>;
    void Init(ILocalisationProvider* localisationProvider, Managers::MiniEventGardenSubmanager& gardenManager,
              Managers::MiniEventManager* miniEventManager);

    // Null: no view (the spot draws empty).
    void ShowSpot(Managers::MiniEventPlantViewData* plantViewData);
    void HideSpot() { ResetSpot(); }
    void CountingDown(std::int64_t currentTimeStamp);
    // -1 without a view (or with a seed type outside the five); else the seconds to ripeness, at least 0.
    int GetRipeLeftTime(std::int64_t currentTimeStamp) const;
    // The spot's rectangle in the world the pointer is read in; kept until the rectangle changes size.
    eng::Rect GetBounds();
    // The centre of the spot's rectangle in that world.
    eng::Vector3 WorldPosition() const;
    eng::Color GetSeedColourForRarity(int rarityIndex) const;
    void OnClicked();
    void FireParticles();
    void HandleOnHurriedAnimations();
    void TryPlayOnPlantBonusPointsAnim(int points, int buffPoints);
    void ToggleTouches(bool active);

    bool EmptySpot() const { return _showingStage < 1; }
    int ShowingStage() const { return _showingStage; }
    bool Harvesting() const { return !_playingHarvestAnimClip.empty(); }
    bool SparklesLive() const;
    float PlantScale() const;

    // "+N" and "N(+B)" as the points label shows them.
    static std::string PointsText(int points, int buffPoints);
    // A screen point in the world of the main camera (the screen itself without one).
    static eng::Vector3 ScreenToWorld(eng::Vector2 screen);
    static eng::Rect WorldRectOf(const eng::UiRect& rect);

    // Our layout: the stage pictures of every seed type, the glow, the labels, the clips and the tap
    // target, under the parent at the anchor.
    static MiniEventPlantSpot& Build(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor);

protected:
    void onCreate() override;

private:
    Managers::MiniEventPlantViewData* View() const;
    bool HasValidView() const;
    void ShowStage(int stage);
    void ResetSpot();
    void StopGrowingEffects();
    void StartLoop(const eng::Ref<eng::ClipPlayer>& player);
    void PlaySeedPlantedSequence(bool thenPulse);
    void PlayReadyToHarvestSequence();
    void ScaleSequence(float from, float mid, float to, float firstSeconds, float secondSeconds,
                       eng::Ease firstEase, eng::Ease secondEase, int after);
    void StopScale();
    void SetPoints(int points, int buffPoints, int seedType);
    void ShowPointsDisplay(bool shown);
    eng::Routine ScaleRoutine(float from, float mid, float to, float firstSeconds, float secondSeconds,
                              eng::Ease firstEase, eng::Ease secondEase, int after);
    eng::Routine HarvestingAnimation(float flyToDestDuration);
    eng::Routine BonusPointsAnimation(int points, int buffPoints);
    eng::Routine FlyPoints(float seconds);
    eng::Routine StopSparklesLater();
    std::string StageName(int stage) const;
    std::string Text(const char* key) const;

    ILocalisationProvider* _localisationProvider = nullptr;
    Managers::MiniEventGardenSubmanager* _gardenManager = nullptr;
    Managers::MiniEventManager* _miniEventManager = nullptr;
    // The spot's view is found again at each use through the rules, which rebuild their views at an
    // event's start.
    int _spotIndex = -1;
    int _seedRipeTime = 0;
    int _showingStage = -1;
    std::string _playingHarvestAnimClip;
    eng::RoutineHandle _scaleRoutine;
    eng::RoutineHandle _sparkleStop;
    eng::RoutineHandle _pointsRoutine;
    eng::Vector2 _boundsSize{-1.0f, -1.0f};
    eng::Rect _selfBounds;
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// A score label that guards one map layer of cover sprites hiding a feature area until the player's
// score reaches the area's threshold: the frog's ("ScoreUnlockLayer_1"), the mission bird's
// ("ScoreUnlockLayer_2"), the snail's ("ScoreUnlockLayer_3") and the mini event's ("ScoreUnlockLayer_4",
// open only while a mini event runs, its covers fading out over 1.5 s and back when the event ends). The
// thresholds are the misc values "frogUnlckScr", "cycMssnUnlckScr", "snailUnlckScr" and
// "miniEvntUnlckScr". The layer's "expansionWallMarker" children fence the area off for movement; only
// the mission area takes its fence down when it opens. Nothing is saved: the state comes from the score at
// every start.
//
// A component made by its kind's template factory inside its layer; its subscriptions are scoped
// connections or handle-bound, its fades run on the shared runner and hold the entity by handle. Main
// thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class RichLabel;
class SpriteRenderer;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class ExpansionManager;
class MiniEventManager;
class RewardVideoManager;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Entities {

class ScoreUnlockedExpansionEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<ScoreUnlockedExpansionEntity> {};
    using RewardVideoManager = VerrinGamePlatform::Managers::RewardVideoManager;
    using ExpansionManager = VerrinGamePlatform::Managers::ExpansionManager;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using MiniEventManager = VerrinGamePlatform::Managers::MiniEventManager;
    using Step = void (ScoreUnlockedExpansionEntity::*)();

    // One guarded layer: its threshold (below 0: never free), its steps and whether its label shows.
    struct LockedLayer {
        int threshold = 0;
        Step unlock = nullptr;
        Step tap = nullptr;
        Step lock = nullptr;
        bool showLabel = false;
    };

    static constexpr float CoverFadeSeconds = 1.5f;
    static constexpr const char* WallMarkerName = "expansionWallMarker";
    static constexpr const char* MiniEventLayerName = "ScoreUnlockLayer_4";

    // The shipped template: the entity with its label backing and its label.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // Without the videos, the expansions, the rooms or the mini events, the areas that need them stay as
    // they are.
    using Inject = EntityDeps<eng::Optional<RewardVideoManager>, eng::Optional<ExpansionManager>,
                              eng::Optional<RoomManager>, eng::Optional<MiniEventManager>>;
    template <class... Base>
    void Init(RewardVideoManager* rewardVideos, ExpansionManager* expansions, RoomManager* rooms,
              MiniEventManager* miniEvents, Base&&... base) {
        InitOwn(rewardVideos, expansions, rooms, miniEvents);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(RewardVideoManager* rewardVideos, ExpansionManager* expansions, RoomManager* rooms,
                 MiniEventManager* miniEvents);

    std::string parentLayerName;
    eng::Ref<eng::SceneObject> expansionLayer;
    std::vector<eng::Ref<eng::SpriteRenderer>> expansionCovers;
    int unlockScore = 0;
    Step unlockMethod = nullptr;
    Step lockMethod = nullptr;
    Step onTapMethod = nullptr;
    bool unlocked = false;
    bool _showScoreUnlockLabel = false;
    eng::Ref<eng::RichLabel> scoreLabel;
    std::map<std::string, LockedLayer> scoreLockedExpansions;

    // Frees the area when the score has reached a non-negative threshold, else locks it again.
    void CheckExpansionState();
    void OnScoreChange(int newPlayerScore);
    bool OnTouchDown(eng::Vector2 position);
    bool OnTouchUp(eng::Vector2 position);
    void SetExpansionCovers();
    void GenerateCollisionPolygon(eng::SceneObject& layer);
    void SetUnlockScoreLabel(int scoreThreshold);
    void SetExpansionCoversAlpha(float alpha);

    void UnlockFrog();
    void OnTapFrog();
    void UnlockMissionBird();
    void UnlockSnail();
    void UnlockMiniEventEntity();
    void LockMiniEventEntity();
    void OnMiniEventStartedHandle(bool startedThisSession);
    void OnMiniEventEndedHandle();

protected:
    void onStart() override;

private:
    void SetMiniEventRow(int threshold);
    void ApplyOwnRow();
    void HideLayer();
    void RevealSnailArea();
    void StopFades();

    RewardVideoManager* _rewardVideoManager = nullptr;
    ExpansionManager* _expansions = nullptr;
    RoomManager* _rooms = nullptr;
    MiniEventManager* _miniEvents = nullptr;
    std::vector<eng::RoutineHandle> _fades;
    eng::Connection _scoreConnection;
    eng::Connection _miniEventStarted;
    eng::Connection _miniEventEnded;
    eng::Connection _videoAvailable;
    eng::Connection _videoManagerInitialised;
};

}  // namespace Glissom::Entities

#pragma once
// The snail: the garden's way in to the rewarded videos. It sits untappable in its score-gated area until
// the area has opened (the message "OnAdCreatureUnlocked") while a video is available; then it is revealed
// (its hit box on, moved 21 units toward the camera) and a tap opens the video menu, at most once per tap
// cooldown. Revealed in the run in which the videos were first unlocked, the camera pans to it and it says
// one of its lines ("SNAIL_TEXT_{n}", never 4). Each later video notice finds it revealed already: the
// reveal and its move happen once per game scene. Nothing is saved.
//
// A component made by its kind's template factory; its subscriptions are scoped connections or
// handle-bound, its timers hold it by handle. Main thread only.
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class BoxShape2;
}
namespace VerrinGamePlatform::Managers {
class RewardVideoManager;
}
namespace VerrinGamePlatform::UI {
class SpeechBubble;
}

class SnailEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<SnailEntity> {};
    using RewardVideoManager = VerrinGamePlatform::Managers::RewardVideoManager;

    static constexpr eng::Vector3 SPEECH_BUBBLE_OFFSET{-5.05f, 4.2f, 0.0f};
    static constexpr float SPEECH_BUBBLE_CLOSE_DELAY = 5.0f;
    static constexpr float SNAIL_PAN_DELAY = 5.0f;
    static constexpr float READY_DELAY = 0.2f;
    static constexpr float REVEAL_DEPTH = 21.0f;

    // The shipped template: the entity with its hit box.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // Without the video manager the snail is never revealed.
    using Inject = Glissom::Entities::EntityDeps<eng::Optional<RewardVideoManager>>;
    template <class... Base>
    void Init(RewardVideoManager* rewardVideoManager, Base&&... base) {
        _rewardVideoManager = rewardVideoManager;
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;

    bool _firstUnlock = false;
    bool _clickSpamProtection = false;
    float _clickCooldown = 1.5f;
    bool miscEnabled = true;
    std::string _animationName = "Snail";
    eng::Ref<eng::BoxShape2> _hitBox;

    bool OnTouchDown(eng::Vector2 point);
    bool OnTouchUp(eng::Vector2 point);
    void OnEntityUnlocked();
    void EntityReady();
    void EntityUnReady();
    void AnnounceVideoReady();
    // The rewarded videos were unlocked in this run: the next reveal is the first appearance.
    void OnVideosUnlocked() { _firstUnlock = true; }
    void HandleClickCooldown();
    void ShowSpeechBubble();
    void RemoveSpeechBubble();
    bool CanShowSpeechBubble() const;
    bool IsRevealed() const { return _revealed; }
    // The line's number for a draw from 1 to 8: 4 becomes 5.
    static int SpeechLineFor(int draw) { return draw == 4 ? 5 : draw; }

protected:
    void onStart() override;

private:
    void StartListening();
    void Reveal();

    RewardVideoManager* _rewardVideoManager = nullptr;
    eng::Ref<VerrinGamePlatform::UI::SpeechBubble> _speechBubble;
    bool _revealed = false;
    bool _readyPending = false;
    eng::Connection _unlockedConnection;
    eng::Connection _availableOnce;
    eng::Connection _available;
    eng::Connection _unavailable;
};

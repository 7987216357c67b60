#pragma once
// The face of the running mini event in the garden, worn by the event entity: the hooks the entity calls
// when it puts the character on, is tapped, hurried or introduced, and asks for its speech bubbles, its
// current speaker and its camera targets. Every hook has a neutral answer here; the game's characters
// override what they change. The rays (the attention glow shown while the event has news) fade here for
// every character.
//
// A component on a child of the entity's object, its collaborators handed on by the entity; the rays'
// fade is a tween on the rays' own renderer. Main thread only.
#include <string>
#include <vector>

#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform/UI/SpeechBubble.h"

namespace eng {
class SceneObject;
class SpriteRenderer;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace VerrinGamePlatform::Managers {
class MiniEventGardenSubmanager;
class MiniEventManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::Entities {

class IGameEntityAnimator;
class MiniEventEntity;

class MiniEventCharacter : public eng::Component {
public:
    using ExpandDirection = UI::SpeechBubble::SpeechBubbleExpandDirection;

    // One speaker's bubble: where it hangs on the character and how it is laid out.
    struct SpeechBubbleSettings {
        eng::Vector3 offset;
        bool horizontal = false;
        bool flipX = false;
        bool flipY = false;
        ExpandDirection expandDirection = ExpandDirection::Both;
    };

    eng::Ref<eng::SceneObject> _animationNode;
    eng::Ref<eng::SpriteRenderer> _rays;

    // Any may be missing; the entity hands on what it has.
    void Init(Managers::MiniEventManager* miniEventManager,
              Managers::MiniEventGardenSubmanager* gardenSubmanager, IGameEntityAnimator* gameEntityAnimator,
              Quorrel::Audio::IAudioController* audioController);

    // The entity wearing the character, set by Setup; none before.
    MiniEventEntity* Entity() const;

    virtual std::string AnimationName() const { return "MiniEventCharacter"; }
    virtual eng::SceneObject* AnimationNode() const;
    virtual bool SpeechBubbleIsHorizontal() const { return false; }
    virtual eng::Vector3 SpeechBubbleOffset() const { return {-4.5f, 2.0f, -80.0f}; }
    virtual ExpandDirection SpeechBubbleExpandDirection() const { return ExpandDirection::Both; }
    // Seconds a bubble stays open unless persistent.
    virtual float SpeechBubbleCloseDelay() const { return 8.5f; }

    virtual void Setup(MiniEventEntity& entity);
    // Fades the rays to 1 (active) or 0 over 1 s; nothing when they already stand there.
    virtual void SetRaysActive(bool active);
    virtual void OnTouchUp() {}
    virtual void OnIntroduce() {}
    virtual void OnActivate() {}
    virtual void OnHurry() {}
    virtual void ForceRandomEmote() {}
    virtual bool ShouldXFlipSpeechBubble() const { return false; }
    virtual bool ShouldYFlipSpeechBubble() const { return false; }
    virtual bool ShowSpeechBubbleWIthUI() const { return false; }
    virtual bool SetSpeechBubbleSortingOrder() const { return false; }
    virtual int SpeechBubbleSortingOrder() const { return 0; }
    // One entry per speaker; the base has one, from the properties above.
    virtual std::vector<SpeechBubbleSettings> GetSpeechBubbleSettings() const;
    // The speaker of tap and work speech; -1 is nobody.
    virtual int GetCurrentSpeaker() const { return -1; }
    virtual int GetCurrentSpeaker(bool /*seedPlanted*/, bool /*freeSeedPackClaimed*/) const { return -1; }
    virtual void OnRefreshSpeech(bool /*visible*/, int /*speaker*/, bool /*reactToSpeech*/) {}
    virtual void CheckEntityTimer() {}
    virtual bool KeepCustomerCanvasOnLoseSpotlight() const { return false; }
    virtual bool TalkOnTap() const { return true; }
    // The entity's local position 3.5 left, at the characters' camera depth; the alternate is the same.
    virtual eng::Vector3 GetCharacterDefaultPanPoint() const;
    virtual eng::Vector3 GetCharacterAlternatePanPoint() const { return GetCharacterDefaultPanPoint(); }
    virtual bool ShouldFlipSpeechBubble() const { return false; }
    virtual bool DisableCustomerCanvasInteractionOnLoseSpotlight() const { return false; }
    virtual float GetCustomerCanvasFadeAlpha() const { return 0.0f; }
    virtual bool UseDailySpeech() const { return true; }

protected:
    void onStart() override;

    Managers::MiniEventManager* _miniEventManager = nullptr;
    Managers::MiniEventGardenSubmanager* _gardenSubmanager = nullptr;
    IGameEntityAnimator* _gameEntityAnimator = nullptr;
    Quorrel::Audio::IAudioController* _audioController = nullptr;

private:
    eng::Ref<MiniEventEntity> _entity;
};

}  // namespace VerrinGamePlatform::Entities

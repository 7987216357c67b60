#pragma once
// The wisp mother, the character of the wisp events: she floats gently beside the event entity, grows
// pregnant while the wisp rules' mother cooldown runs (not pregnant for its first thousandth, right
// after a birth), is ready to give birth when it has run out (an attention reticle, a wider aura), and
// gives birth to the queued wisps when the ready entity is tapped: the baby inside her shrinks away, the
// wisps fly in, a burst, and her state is read again once the birth animation ends. Taps while she waits
// emote (only while pregnant) and hide the HUD's hideable icons until the next blocker press.
//
// A component on the character's object under the event entity, made by the entity's template and
// injected with the entity; her scales, floating and delays are her own routines and her handlers are
// bound by handle, so nothing outlives her. Main thread only.
#include <map>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "platform/Effects/IReticleTemplate.h"
#include "platform/Entities/MiniEventCharacter.h"

namespace VerrinGamePlatform::Managers {
class MiniEventWispSubmanager;
}
namespace VerrinGamePlatform::UI {
class TopLeftButtonsLayerTemplate;
}
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class MiniEventWispCharacter : public VerrinGamePlatform::Entities::MiniEventCharacter {
public:
    using IReticleTemplate = VerrinGamePlatform::Effects::IReticleTemplate;
    using TopLeftButtonsLayerTemplate = VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate;
    using MiniEventWispSubmanager = VerrinGamePlatform::Managers::MiniEventWispSubmanager;

    enum class State : int { NOT_PREGNANT = 0, PREGNANT = 1, READY_TO_GIVE_BIRTH = 2 };
    // At most this share of the cooldown left reads pregnant.
    static constexpr float PREGNANCY_PERCENTAGE = 0.999f;

    // Animation keys to the rig's animation names.
    static const std::map<std::string, std::string>& anim();

    // ---- Set up in the layout ----
    // The baby inside her: scale 0 while not pregnant, 1 otherwise.
    eng::Ref<eng::SceneObject> _wispBaby;
    eng::Ref<eng::SceneObject> _aura;

    // Any may be missing: without the rules she never leaves NOT_PREGNANT's look and gives birth to
    // nothing; without the factory she has no reticle.
    using Inject =
        eng::Deps<eng::Optional<Managers::GameParticleManager>, eng::Optional<IReticleTemplate::Factory>,
                  eng::Optional<TopLeftButtonsLayerTemplate>, eng::Optional<MiniEventWispSubmanager>>;
    void Init(Managers::GameParticleManager* gameParticleManager, IReticleTemplate::Factory* reticleFactory,
              TopLeftButtonsLayerTemplate* topLeftButtons, MiniEventWispSubmanager* wispSubmanager);

    // Adds her to the object with her baby and aura; the entity's template maker.
    static MiniEventWispCharacter& Build(eng::SceneObject& object);

    std::string AnimationName() const override { return "WispMother"; }
    eng::Vector3 SpeechBubbleOffset() const override { return {-4.88f, 5.12f, -90.0f}; }
    bool TalkOnTap() const override { return false; }
    void Setup(VerrinGamePlatform::Entities::MiniEventEntity& entity) override;
    void OnTouchUp() override;
    void OnIntroduce() override;
    void OnActivate() override;
    void OnHurry() override;
    void ForceRandomEmote() override;
    // 3 left of her at her own height, at the characters' camera depth; the alternate (the customer page's
    // view) 8 right of that, nearer. Both follow her, so the camera stays over the garden wherever the
    // event's entity stands.
    eng::Vector3 GetCharacterDefaultPanPoint() const override;
    eng::Vector3 GetCharacterAlternatePanPoint() const override;

    // The state her rules' mother timer gives now.
    State CheckState() const;
    // Shows the state when it changed, or always when forced.
    void UpdateState(bool force);
    void Emote(int kind);
    void Birth();

    State CurrentState() const { return _state; }
    bool Emoting() const { return _emoting; }
    bool Birthing() const { return _birthing; }
    IReticleTemplate* Reticle() const { return _reticleAttention.get(); }
    eng::Vector3 StartPosition() const { return _startPosition; }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    // Scales the transform linearly from where it stands, ending the scale still running on it.
    void ScaleTo(const eng::Ref<eng::SceneObject>& transform, eng::Vector3 to, float duration,
                 std::function<void()> onComplete = {});
    void ShowReticle(bool visible, bool instant);
    bool CustomerEvent() const;
    eng::Routine Float();
    eng::Routine BirthAura(float length);
    void OnBabyGone();
    void OnEmoteEnded() { _emoting = false; }
    void OnBirthEnded();
    void RestoreHideableIcons();

    Managers::GameParticleManager* _gameParticleManager = nullptr;
    IReticleTemplate::Factory* _reticleFactory = nullptr;
    TopLeftButtonsLayerTemplate* _topLeftButtons = nullptr;
    MiniEventWispSubmanager* _wispSubmanager = nullptr;

    eng::Vector3 _startPosition;
    eng::RoutineHandle _floatRoutine;
    bool _emoting = false;
    bool _birthing = false;
    State _state = State::NOT_PREGNANT;
    std::map<const eng::SceneObject*, eng::RoutineHandle> _scaleRoutines;
    eng::Ref<IReticleTemplate> _reticleAttention;
};

}  // namespace Glissom::Entities

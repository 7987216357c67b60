// The bee-fly's looks: its key table, the fullness variants, the idle animations chosen by weight on a
// timer, the fullness animations, the hover bob and the facing and fly loop while it is moved.
#include <cmath>
#include <vector>

#include "audio/IAudioController.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/MathExtensions.h"
#include "game/Entities/BeeFlyEntity.h"
#include "game/Entities/FlightDisplay.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/CoroutineUtils.h"
#include "platform/Utilities/MathUtils.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Utilities::CoroutineUtils;

// The map is built once, on the first call, and later calls return a reference to the same object,
// so the reference stays usable between calls.
const std::map<std::string, std::string>& BeeFlyEntity::AnimationTable() {
    static const std::map<std::string, std::string> table{
        {"HOVER", "Idle_idle"},
        {"HOVER_MID", "IdleMid_idlemid"},
        {"HOVER_FULL", "IdleFull_idlefull"},
        {"HOVER_TO_HOVER_MID", "IdleMid_idletoidlemid"},
        {"HOVER_MID_TO_HOVER_FULL", "IdleFull_idlemidtoidlefull"},
        {"ROAM", "Roam_roam"},
        {"ROAM_MID", "RoamMid_roammid"},
        {"ROAM_TO_ROAM_MID", "RoamMid_roamtoroammid"},
        {"EAT", "IdleEat_idleeat"},
        {"EAT_MID", "IdleMidEat_idlemideat"},
        {"SMILE", "IdleSmile_idlesmile"},
        {"HOVER_TO_SMILE", "IdleSmile_idletoidlesmile"},
        {"LAUGH", "IdleLaugh_idlelaugh"},
        {"LAUGH_MID", "IdleMidLaugh_idlemidlaugh"},
        {"HOVER_MID_TO_LAUGH_MID", "IdleMidLaugh_idlemidtoidlemidlaugh"},
        {"POP", "Pop_pop"},
        {"STRETCH", "IdleStretch_idlestretch"},
        {"DANCE", "IdleDance_idledance"},
        {"WINK", "IdleWink_idlewink"},
        {"GIGGLE", "IdleGiggleBelly_idlegigglebelly"},
        {"SHAKE", "IdleShake_idleshake"},
        {"SNEEZE", "IdleSneeze_idlesneeze"},
    };
    return table;
}

// ---- Variants ----

std::string BeeFlyEntity::GetHoverAnimation() const {
    // A bee-fly that is not empty gets the mid variant here, a full one included. HOVER_FULL is
    // played by PlayMidToFullAnimation, and the next sequence that ends in this key moves on to
    // HOVER_MID.
    return IsEmpty() ? "HOVER" : "HOVER_MID";
}

std::string BeeFlyEntity::GetFlyAnimation() const {
    return IsEmpty() ? "ROAM" : "ROAM_MID";
}

std::string BeeFlyEntity::GetEatAnimation() const {
    return IsEmpty() ? "EAT" : "EAT_MID";
}

std::string BeeFlyEntity::GetLaughAnimation() const {
    return IsEmpty() ? "LAUGH" : "LAUGH_MID";
}

std::optional<std::string> BeeFlyEntity::GetHoverToLaughAnimation() const {
    // The empty bee-fly has no lead-in, and nullopt tells Laugh to start the laugh directly.
    if (IsEmpty()) return std::nullopt;
    return std::string("HOVER_MID_TO_LAUGH_MID");
}

std::string BeeFlyEntity::CurrentAction() const {
    // The animator answers with a mapped name such as "Idle_idle", not with a key such as "HOVER".
    // Comparisons therefore go through CurrentIs, which maps each key first.
    return _gameEntityAnimator->GetAnimationCurrentName(*this, 0);
}

bool BeeFlyEntity::CurrentIs(std::initializer_list<const char*> keys) const {
    const std::string current = CurrentAction();
    for (const char* key : keys)
        if (current == anim.at(key)) return true;
    return false;
}

// Each step is a key and its loop count; a loop count of 0 plays the key once backwards.
void BeeFlyEntity::Run(const Sequence& sequence) {
    std::vector<AnimationCommand> commands;
    // A count of -1 passes through unchanged. The sequences here put it in their last step, on the
    // loop the bee-fly settles into.
    for (const auto& [key, loop] : sequence)
        commands.emplace_back(this, _animationName, anim.at(key), loop == 0 ? 1 : loop, false,
                              loop == 0 ? -1.0f : 1.0f);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

// ---- Sequences ----

void BeeFlyEntity::PlayAnimation(const std::string& key) {
    // The closing hover variant is chosen when the sequence is queued, not when the key has
    // finished. A change of fullness in between shows once another sequence is run.
    Run({{key, 1}, {GetHoverAnimation(), -1}});
}

void BeeFlyEntity::PlayHoverAnimation() {
    Run({{GetHoverAnimation(), -1}});
}

void BeeFlyEntity::PlayFlyAnimation() {
    Run({{GetFlyAnimation(), -1}});
}

void BeeFlyEntity::PlayEmptyToMidAnimation() {
    // A bee-fly in its empty fly loop changes over in flight. Any other current animation, idle
    // ones included, goes through the hover transition.
    if (CurrentIs({"ROAM"}))
        Run({{"ROAM_TO_ROAM_MID", 1}, {"ROAM_MID", -1}});
    else
        Run({{"HOVER_TO_HOVER_MID", 1}, {"HOVER_MID", -1}});
}

void BeeFlyEntity::PlayMidToFullAnimation() {
    Run({{"HOVER_MID_TO_HOVER_FULL", 1}, {"HOVER_FULL", -1}});
}

void BeeFlyEntity::PlayIdle(const char* key, const char* audioEvent) {
    _audioController->PlayAudioEvent(audioEvent);
    PlayAnimation(key);
}

void BeeFlyEntity::Stretch() {
    PlayIdle("STRETCH", "Beefly/Beefly_Stretching");
}
void BeeFlyEntity::Dance() {
    PlayIdle("DANCE", "Beefly/Beefly_Dance");
}
void BeeFlyEntity::Wink() {
    PlayIdle("WINK", "Beefly/Beefly_Wink");
}
void BeeFlyEntity::Giggle() {
    PlayIdle("GIGGLE", "Beefly/Beefly_Giggle");
}
void BeeFlyEntity::Shake() {
    PlayIdle("SHAKE", "Beefly/Beefly_Shake");
}
void BeeFlyEntity::Sneeze() {
    PlayIdle("SNEEZE", "Beefly/Beefly_Sneeze");
}

void BeeFlyEntity::Laugh() {
    _audioController->PlayAudioEvent("Beefly/Beefly_Laugh");
    // When not empty this plays HOVER_MID_TO_LAUGH_MID, LAUGH_MID once, the same lead-in backwards
    // and then HOVER_MID, so the pose joins up at both ends.
    if (const auto into = GetHoverToLaughAnimation())
        Run({{*into, 1}, {GetLaughAnimation(), 1}, {*into, 0}, {GetHoverAnimation(), -1}});
    else
        Run({{GetLaughAnimation(), 1}, {GetHoverAnimation(), -1}});
}

void BeeFlyEntity::Smile() {
    Run({{"HOVER_TO_SMILE", 1}, {"SMILE", 1}, {"HOVER_TO_SMILE", 0}, {GetHoverAnimation(), -1}});
}

// ---- Idle variety ----

void BeeFlyEntity::PlaySecondaryAnimation() {
    // The old timer is stopped before a new one is stored, so two timers never run side by side.
    // The new one starts even if no animation can play this time, which keeps the cycle going.
    StopSecondaryAnimRoutine();
    _secondaryAnimRoutine = startRoutine(SecondaryAnimRoutine(
        static_cast<float>(eng::Rng::shared().range(MIN_DELAY_SECONDARY_ANIM, MAX_DELAY_SECONDARY_ANIM))));
    SecondaryAnimation();
}

void BeeFlyEntity::StopSecondaryAnimRoutine() {
    if (_secondaryAnimRoutine.valid()) stopRoutine(_secondaryAnimRoutine);
    _secondaryAnimRoutine = {};
}

eng::Routine BeeFlyEntity::SecondaryAnimRoutine(float wait) {
    co_yield eng::WaitForSeconds{wait};
    // The handle is cleared first because PlaySecondaryAnimation stops whatever routine the handle
    // names, and at this point that would be the very routine that is running.
    _secondaryAnimRoutine = {};
    PlaySecondaryAnimation();
}

std::vector<std::pair<void (BeeFlyEntity::*)(), float>> BeeFlyEntity::SecondaryAnimationCandidates() const {
    std::vector<std::pair<void (BeeFlyEntity::*)(), float>> candidates;
    // Idle variety may interrupt just these four loops. During anything else the list stays empty
    // and this turn passes without an animation.
    if (!CurrentIs({"HOVER", "HOVER_MID", "ROAM", "ROAM_MID"})) return candidates;
    candidates.emplace_back(&BeeFlyEntity::Laugh, 30.0f);
    // The checks narrow the choice step by step. A bee-fly with nectar can only laugh, an empty
    // one can also smile, and the six remaining idles need it to be empty, hovering and adult.
    if (!IsEmpty()) return candidates;
    candidates.emplace_back(&BeeFlyEntity::Smile, 30.0f);
    if (!IsHovering() || !IsAdult()) return candidates;
    for (const auto& candidate :
         {std::pair{&BeeFlyEntity::Stretch, 10.0f}, std::pair{&BeeFlyEntity::Dance, 8.0f},
          std::pair{&BeeFlyEntity::Wink, 15.0f}, std::pair{&BeeFlyEntity::Giggle, 20.0f},
          std::pair{&BeeFlyEntity::Shake, 20.0f}, std::pair{&BeeFlyEntity::Sneeze, 10.0f}})
        candidates.emplace_back(candidate);
    return candidates;
}

void BeeFlyEntity::SecondaryAnimation() {
    const auto candidates = SecondaryAnimationCandidates();
    if (candidates.empty()) return;
    float total = 0.0f;
    for (const auto& candidate : candidates) total += candidate.second;
    // The weights need not add up to 100, since the draw is scaled to their sum. With all eight
    // candidates the total is 143; a draw of 65 passes the running sums 30 and 60 and stops at 70,
    // which is Stretch.
    const float r = eng::Rng::shared().range(0.0f, total);
    float sum = 0.0f;
    for (const auto& [play, weight] : candidates) {
        sum += weight;
        if (sum > r) {
            (this->*play)();
            return;
        }
    }
    // A draw of exactly the total passes every running sum: the last candidate plays.
    (this->*candidates.back().first)();
}

// ---- Hover bob ----

void BeeFlyEntity::PlayHoverRoutine() {
    // An empty name means that nothing is playing yet. During another animation, such as a laugh,
    // neither the loop nor a bob already under way is touched, but the idle timer below restarts
    // in every case.
    if (CurrentAction().empty() || CurrentIs({"ROAM", "ROAM_MID", "HOVER", "HOVER_MID"})) {
        StopHoverRoutine();
        PlayHoverAnimation();
        const eng::Vector3 at = sceneObject().transform().localPosition();
        // This is the anchor of the bob. It is taken after the old bob has stopped and before the
        // new one starts, because BobRoutine measures its targets from it.
        _hoverStartPosition = {at.x, at.y};
        _hoverRoutine = startRoutine(BobRoutine());
    }
    // The idle timer starts again: its first run comes after the shortest delay.
    StopSecondaryAnimRoutine();
    _secondaryAnimRoutine = startRoutine(SecondaryAnimRoutine(static_cast<float>(MIN_DELAY_SECONDARY_ANIM)));
}

void BeeFlyEntity::StopHoverRoutine() {
    if (_hoverRoutine.valid()) stopRoutine(_hoverRoutine);
    _hoverRoutine = {};
}

eng::Routine BeeFlyEntity::BobRoutine() {
    using Box = VerrinGamePlatform::Utilities::MathUtils::Box;
    // The loop has no exit of its own; StopHoverRoutine ends it.
    for (;;) {
        const eng::Vector3 p = sceneObject().transform().localPosition();
        const float length = eng::Rng::shared().range(0.25f, 0.5f);
        // Targets are offsets from the anchor, not from the current position, so the bob cannot
        // drift away step by step. Angles near 90 degrees lie above the anchor and those near 270
        // below it, both at the same drawn length.
        const eng::Vector2 up =
            _hoverStartPosition + Quorrel::Extensions::MathExtensions::GetPointInDirection(
                                      length, static_cast<float>(eng::Rng::shared().range(70, 110)));
        const eng::Vector2 down =
            _hoverStartPosition + Quorrel::Extensions::MathExtensions::GetPointInDirection(
                                      length, static_cast<float>(eng::Rng::shared().range(250, 290)));
        std::optional<Box> box;
        if (const eng::BoxShape2* shape = hitBox.get()) box = Box{shape->size, shape->offset};
        const bool upIn = !_rooms->PostionOutOfBounds({up.x, up.y, p.z}, box, false);
        const bool downIn = !_rooms->PostionOutOfBounds({down.x, down.y, p.z}, box, false);
        // If just one target is within bounds, it wins. If both or neither are, the side decides:
        // with the anchor at y 2.0, a bee-fly at 1.6 goes up, and one at 2.0 or higher goes down.
        // The first move from the anchor is thus normally downwards.
        const bool goUp = upIn != downIn ? upIn : p.y < _hoverStartPosition.y;
        eng::Routine move =
            CoroutineUtils::MoveToPosition(eng::Ref<eng::SceneObject>(&sceneObject()), 1.0f, {p.x, p.y},
                                           goUp ? up : down, {}, &::Easing::Sinusoidal::InOut);
        co_yield std::move(move);
    }
}

// ---- Facing ----

void BeeFlyEntity::UpdateMovingInfo(eng::Vector2 movingVector, float speed) {
    // The bob stops before the early returns, so even a call without a usable vector or speed ends
    // it. Otherwise the bob and the movement would both set the position.
    StopHoverRoutine();
    // The squared length is compared, so vectors shorter than about 0.00001 count as no movement.
    // They give no meaningful direction to face.
    if (movingVector.x * movingVector.x + movingVector.y * movingVector.y < 1e-10f) return;
    if (eng::approxEqual(speed, -1.0f) || eng::approxEqual(speed, 0.0f)) return;
    SwitchDisplayFlying(movingVector);
}

void BeeFlyEntity::SwitchDisplayFlying(eng::Vector2 movingVector) {
    constexpr float toDegrees = 180.0f / FlightDisplay::Pi;
    SwitchDisplayForMovementVector(std::atan2(movingVector.y, movingVector.x) * toDegrees);
    const std::string last = currAnimName;
    // The hover loops and the idles named here give way to the fly loop. A laugh or smile plays
    // on, and a fly loop that is already running is not restarted.
    if (CurrentIs({"HOVER", "HOVER_MID", "DANCE", "GIGGLE", "SHAKE", "SNEEZE"}) ||
        (CurrentIs({"HOVER_TO_HOVER_MID"}) && last == anim.at("STRETCH")) || last == anim.at("WINK"))
        PlayFlyAnimation();
}

void BeeFlyEntity::SwitchDisplayForMovementVector(float dirAngle) {
    eng::SceneObject* node = animationNode.get();
    if (node == nullptr) return;
    // The angle from atan2 lies between -180 and 180, and this brings it into 0 up to 360. For
    // example, -135 becomes 225, which counts as left.
    const float a = std::fmod(dirAngle + 360.0f, 360.0f);
    const float scaleX = node->transform().localScale().x;
    // A positive x scale goes with facing left. At 225 degrees a scale of -1 is flipped and a
    // scale of 1 is kept, so repeated calls in one direction do not flip back and forth. Exactly
    // 90 or 270 keeps the present facing.
    if ((a > 90.0f && a < 270.0f && scaleX < 0.0f) || ((a < 90.0f || a > 270.0f) && scaleX > 0.0f))
        FlipScaleX();
}

void BeeFlyEntity::FlipScaleX() {
    FlightDisplay::FlipScaleX(*this);
}

}  // namespace Glissom::Entities

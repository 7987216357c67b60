/*
 * Runs one timed move of a reward object between two world positions as a frame-by-frame routine,
 * with a full-screen blocker switched on for the same span. A single routine handle ties the calls
 * together: a new play or a cleanup stops the routine it names, and the routine empties it when it
 * finishes. The panel builder wires the parts by reference, and each use checks its reference
 * first, so a part that is absent is skipped.
 */
#include "platform/UI/CalendarView/MenuCalendarOverPanelAnim.h"

#include <algorithm>
#include <utility>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"

namespace VerrinGamePlatform::UI {

void MenuCalendarOverPanelAnim::onCreate() {
    Cleanup();
}

void MenuCalendarOverPanelAnim::onDisable() {
    Cleanup();
}

// Stopping the routine skips the rest of its body, including the hiding at its end, so both
// objects are hidden here. It can be called repeatedly, or before the references are set.
void MenuCalendarOverPanelAnim::Cleanup() {
    if (_rise.valid()) stopRoutine(_rise);
    _rise = {};
    _playing = false;
    if (eng::SceneObject* reward = RewardObj.get()) reward->setActive(false);
    if (eng::SceneObject* block = BlockObj.get()) block->setActive(false);
}

// An inactive overlay starts nothing and drops the end action, so a caller must not rely on that
// action always running. A play that replaces another drops the earlier end action too.
void MenuCalendarOverPanelAnim::PlayReward(eng::Vector3 startPos, eng::Vector3 endPos,
                                           std::function<void()> onAnimEndAction) {
    if (!sceneObject().activeInHierarchy()) return;
    if (_rise.valid()) stopRoutine(_rise);
    _rise = startRoutine(Rise(startPos, endPos, std::move(onAnimEndAction)));
}

eng::Routine MenuCalendarOverPanelAnim::Rise(eng::Vector3 startPos, eng::Vector3 endPos,
                                             std::function<void()> onAnimEndAction) {
    _playing = true;
    eng::SceneObject* reward = RewardObj.get();
    if (reward != nullptr) {
        reward->transform().setPosition(startPos);
        reward->setActive(true);
    }
    if (eng::SceneObject* block = BlockObj.get()) block->setActive(true);
    // The constant is the fallback; a clip state found on the player supplies the length instead,
    // keeping the move in step with the animation.
    float length = REWARD_CLIP_SECONDS;
    if (eng::ClipPlayer* clip = RewardAnimation.get()) {
        clip->play(REWARD_CLIP);
        if (const eng::ClipPlayerState* state = clip->state(REWARD_CLIP)) length = state->length;
    }
    // Each pass waits a frame before moving. With a length of 1 second and frames of 0.25, the
    // shares are 0.25, 0.5, 0.75 and 1; a late frame reaching 1.1 is clamped to 1. A length of
    // zero skips the loop.
    for (float elapsed = 0.0f; elapsed < length;) {
        co_yield nullptr;
        elapsed += eng::engine().time().delta;
        const float share = length > 0.0f ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1.0f;
        // The reference is read again after each wait, because the object may have been destroyed
        // between frames.
        if (eng::SceneObject* shown = RewardObj.get())
            shown->transform().setPosition(startPos + (endPos - startPos) * share);
    }
    if (eng::SceneObject* shown = RewardObj.get()) {
        shown->transform().setPosition(endPos);
        shown->setActive(false);
    }
    if (eng::SceneObject* block = BlockObj.get()) block->setActive(false);
    _playing = false;
    // The handle and flag are cleared before the action, so an action that starts another play
    // does not stop the routine it is being called from.
    _rise = {};
    if (onAnimEndAction) onAnimEndAction();
}

MenuCalendarOverPanelAnim& MenuCalendarOverPanelAnim::BuildPanel(eng::SceneObject& parent) {
    eng::SceneObject& panel =
        eng::UiBuilder::makeRect(parent, "OverPanelAnim", {0.5f, 0.5f}, {1000.0f, 1800.0f});
    eng::SceneObject& block = eng::UiBuilder::makeRect(panel, "BlockObj", {0.5f, 0.5f}, {4000.0f, 4000.0f});
    // Fully transparent, but it keeps its raycast target, unlike the reward and labels, which turn
    // theirs off.
    block.addComponent<eng::Image>().color.a = 0.0f;
    eng::SceneObject& reward =
        eng::UiBuilder::makeRect(panel, "RewardAnimObj", {0.5f, 0.5f}, {300.0f, 200.0f});
    reward.addComponent<eng::Image>().raycastTarget = false;
    auto& clip = reward.addComponent<eng::ClipPlayer>();
    clip.addClip(REWARD_CLIP, REWARD_CLIP_SECONDS);
    const auto label = [&reward](const char* name, eng::Vector2 anchor) {
        auto& made =
            eng::UiBuilder::makeRect(reward, name, anchor, {200.0f, 60.0f}).addComponent<eng::RichLabel>();
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    // Made last, so it finds its parts when it hides them at once.
    eng::Ref<eng::RichLabel> sc = label("SCLabel", {0.5f, 0.7f});
    eng::Ref<eng::RichLabel> hc1 = label("HC1Label", {0.3f, 0.3f});
    eng::Ref<eng::RichLabel> hc2 = label("HC2Label", {0.7f, 0.3f});
    auto& overlay = panel.addComponent<MenuCalendarOverPanelAnim>();
    overlay.RewardObj = reward;
    overlay.BlockObj = block;
    overlay.RewardAnimation = clip;
    overlay.SCLabel = sc;
    overlay.HC1Label = hc1;
    overlay.HC2Label = hc2;
    // The references are assigned only after the component is added, so this call is the one that
    // can hide the reward and blocker.
    overlay.Cleanup();
    return overlay;
}

}  // namespace VerrinGamePlatform::UI

/*
 * Builds a friends-list row in code, switches its parts to match a gift state, and runs two timed
 * effects on it. The SetAs methods each set both gift icons and the "me" mark, so they can follow
 * one another in any order; a part whose reference is empty is passed over. StartCooldownCountdown
 * keeps a handle so that a countdown can be replaced or stopped, while a flying point has none. A
 * click goes from the button through OnButtonPressed to the subscribers with the row's userID.
 */
#include "platform/UI/SocialMenuFriendContainerTemplate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Extensions/TimeSpanExtension.h"

namespace VerrinGamePlatform::UI {

namespace {

void ShowRowPart(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

// Works on the image's own object, not its container, and changes only the alpha, so the image's
// tint stays.
void ShowRowImage(const eng::Ref<eng::Image>& image, bool shown, float alpha) {
    if (eng::Image* found = image.get()) {
        found->sceneObject().setActive(shown);
        found->color.a = alpha;
    }
}

// In-out exponential easing of u in 0..1.
float RowInOutExpo(float u) {
    // The curve itself misses its ends, giving about 0.0005 at 0, so both are set apart.
    if (u <= 0.0f) return 0.0f;
    if (u >= 1.0f) return 1.0f;
    // Slow, fast, slow: 0.25 gives 2^-5 / 2 = 0.015625, 0.5 gives 0.5 and 0.75 gives 0.984375.
    return u < 0.5f ? std::pow(2.0f, 20.0f * u - 10.0f) / 2.0f
                    : (2.0f - std::pow(2.0f, -20.0f * u + 10.0f)) / 2.0f;
}

}  // namespace

SocialMenuFriendContainerTemplate& SocialMenuFriendContainerTemplate::TemplateMaker::Create() {
    eng::SceneObject& copy = eng::engine().createObject(TemplateName);
    BuildTemplate(copy);
    // BuildTemplate puts the component on the child Row, not on the copy itself, so it is looked
    // up below.
    return *copy.getComponentInChildren<SocialMenuFriendContainerTemplate>(true);
}

void SocialMenuFriendContainerTemplate::BuildTemplate(eng::SceneObject& object) {
    eng::SceneObject& row = eng::UiBuilder::makeRect(object, "Row", {0.5f, 0.5f}, {860.0f, 140.0f});
    auto& container = row.addComponent<SocialMenuFriendContainerTemplate>();
    container.buttonRoot = object;
    row.addComponent<eng::Image>();
    container.button = row.addComponent<eng::Button>();
    container.backingSelected =
        eng::UiBuilder::makeRect(row, "BackingSelected", {0.5f, 0.5f}, {860.0f, 140.0f});
    container.backingNotSelected =
        eng::UiBuilder::makeRect(row, "BackingNotSelected", {0.5f, 0.5f}, {860.0f, 140.0f});
    eng::SceneObject& avatarRoot = eng::UiBuilder::makeRect(row, "Avatar", {0.1f, 0.5f}, {120.0f, 120.0f});
    container.avatarBacking = avatarRoot.addComponent<eng::Image>();
    container.avatar = eng::UiBuilder::makeRect(avatarRoot, "Picture", {0.5f, 0.5f}, {110.0f, 110.0f})
                           .addComponent<eng::Image>();
    container.avatarFrame = eng::UiBuilder::makeRect(avatarRoot, "Frame", {0.5f, 0.5f}, {120.0f, 120.0f})
                                .addComponent<eng::Image>();
    container.friendName = eng::UiBuilder::makeRichLabel(row, "Name", {0.45f, 0.65f}, {400.0f, 60.0f});
    container.friendScore = eng::UiBuilder::makeRichLabel(row, "Score", {0.45f, 0.3f}, {400.0f, 50.0f});
    // The closed nut, the opened nut and the "me" mark all sit at 0.85 of the width, so whoever
    // shows one has to hide the other two, as the SetAs methods do.
    eng::SceneObject& nut = eng::UiBuilder::makeRect(row, "NutContainer", {0.85f, 0.5f}, {100.0f, 100.0f});
    container.nutContainer = nut;
    container.nutImage =
        eng::UiBuilder::makeRect(nut, "Nut", {0.5f, 0.5f}, {100.0f, 100.0f}).addComponent<eng::Image>();
    eng::SceneObject& opened =
        eng::UiBuilder::makeRect(row, "NutContainerOpened", {0.85f, 0.5f}, {100.0f, 100.0f});
    container.nutContainerOpened = opened;
    container.nutImageOpened = eng::UiBuilder::makeRect(opened, "NutOpened", {0.5f, 0.5f}, {100.0f, 100.0f})
                                   .addComponent<eng::Image>();
    container.giftAnimation = eng::UiBuilder::makeRect(row, "GiftAnimation", {0.85f, 0.5f}, {100.0f, 100.0f});
    container.giftParticles = eng::UiBuilder::makeRect(row, "GiftParticles", {0.85f, 0.5f}, {100.0f, 100.0f});
    container.cooldownTimer =
        eng::UiBuilder::makeRichLabel(row, "CooldownTimer", {0.7f, 0.5f}, {200.0f, 50.0f});
    // Shown only while a countdown runs.
    container.cooldownTimer->sceneObject().setActive(false);
    container.meContainer = eng::UiBuilder::makeRect(row, "MeContainer", {0.85f, 0.5f}, {100.0f, 100.0f});
    eng::SceneObject& point = eng::UiBuilder::makeRect(row, "RewardPoint", {0.85f, 0.5f}, {80.0f, 80.0f});
    container.rewardPointContainer = point;
    container.rewardPointLabel = eng::UiBuilder::makeRichLabel(point, "Label", {0.5f, 0.5f}, {80.0f, 50.0f});
    // The handler holds a reference that can turn empty rather than a bare pointer, so a click
    // after the component has gone does nothing.
    const eng::Ref<SocialMenuFriendContainerTemplate> held(&container);
    container.button->onClick += [held] {
        if (SocialMenuFriendContainerTemplate* shown = held.get()) shown->OnButtonPressed();
    };
}

// PlayGiftEffect turns the particles on and nothing else in this class turns them off, so enabling
// the row is what clears them; a point left showing by a cut-off flight goes too.
void SocialMenuFriendContainerTemplate::onEnable() {
    ShowRowPart(giftParticles, false);
    ShowRowPart(rewardPointContainer, false);
}

void SocialMenuFriendContainerTemplate::SetName(const std::string& name, const std::string& score) {
    if (eng::RichLabel* label = friendName.get()) label->text = name;
    if (eng::RichLabel* label = friendScore.get()) label->text = score;
}

void SocialMenuFriendContainerTemplate::SetPicture(std::shared_ptr<eng::Sprite> avatarBack,
                                                   std::shared_ptr<eng::Sprite> avatarFront) {
    if (eng::Image* image = avatarBacking.get()) image->sprite = std::move(avatarBack);
    if (eng::Image* image = avatar.get()) image->sprite = std::move(avatarFront);
}

void SocialMenuFriendContainerTemplate::SetSelected(bool selected) {
    ShowRowPart(backingSelected, selected);
    ShowRowPart(backingNotSelected, !selected);
}

// userID has to be set by whoever fills the row; until then subscribers receive an empty string.
void SocialMenuFriendContainerTemplate::OnButtonPressed() {
    onButtonPressed(userID);
}

void SocialMenuFriendContainerTemplate::ShowIcon(bool shown, float alpha) {
    ShowRowPart(nutContainer, shown);
    ShowRowImage(nutImage, shown, alpha);
}

void SocialMenuFriendContainerTemplate::ShowOpenedIcon(bool shown) {
    ShowRowPart(nutContainerOpened, shown);
    ShowRowImage(nutImageOpened, shown, 1.0f);
}

void SocialMenuFriendContainerTemplate::HideMarks() {
    ShowRowPart(meContainer, false);
}

void SocialMenuFriendContainerTemplate::SetAsMe() {
    ShowIcon(false, 1.0f);
    ShowOpenedIcon(false);
    SetCooldownActive(false);
    ShowRowPart(meContainer, true);
}

void SocialMenuFriendContainerTemplate::SetAsProcessing() {
    CurrentGiftState = GiftState::processing;
    ShowIcon(false, 1.0f);
    ShowOpenedIcon(false);
    SetCooldownActive(false);
    HideMarks();
}

// The timer label is left as it is, so a countdown already running stays visible through the
// change; the states without a cooldown hide it.
void SocialMenuFriendContainerTemplate::SetAsOnCooldown() {
    CurrentGiftState = GiftState::onCooldown;
    ShowIcon(true, 1.0f);
    ShowOpenedIcon(false);
    HideMarks();
}

// Shares onCooldown with SetAsOnCooldown: only the icon tells an opened gift from a waiting one,
// and code that reads CurrentGiftState sees no difference.
void SocialMenuFriendContainerTemplate::SetAsGiftOpened() {
    CurrentGiftState = GiftState::onCooldown;
    ShowIcon(false, 1.0f);
    ShowOpenedIcon(true);
    HideMarks();
}

void SocialMenuFriendContainerTemplate::SetAsNotReceived() {
    CurrentGiftState = GiftState::notReceived;
    // Half alpha sets this state's icon apart from the cooldown's, which uses the same image at
    // full.
    ShowIcon(true, 0.5f);
    ShowOpenedIcon(false);
    SetCooldownActive(false);
    HideMarks();
}

void SocialMenuFriendContainerTemplate::SetAsNoPendingGift() {
    CurrentGiftState = GiftState::noPendingGift;
    ShowIcon(false, 1.0f);
    ShowOpenedIcon(false);
    SetCooldownActive(false);
    HideMarks();
}

// Only hides or shows the label: a running countdown goes on writing to it until
// StopCooldownCountdown or its end.
void SocialMenuFriendContainerTemplate::SetCooldownActive(bool active) {
    if (eng::RichLabel* label = cooldownTimer.get()) label->sceneObject().setActive(active);
}

void SocialMenuFriendContainerTemplate::SetCooldownTimer(const std::string& text) {
    if (eng::RichLabel* label = cooldownTimer.get()) label->text = text;
}

void SocialMenuFriendContainerTemplate::StartCooldownCountdown(std::int64_t cooldownTime) {
    if (!sceneObject().activeInHierarchy() || cooldownTimer.get() == nullptr) return;
    SetCooldownActive(true);
    // The earlier countdown must stop first, or two routines would write to one label and the
    // first to finish would hide it.
    StopCooldownCountdown();
    _countdown = startRoutine(Countdown(cooldownTime));
}

void SocialMenuFriendContainerTemplate::StopCooldownCountdown() {
    if (_countdown) stopRoutine(*_countdown);
    _countdown.reset();
}

// From 3 the label reads 2, 1 and 0 seconds, a second each, and goes after 3 s in all. Zero or
// less skips the loop and hides the label straight away.
eng::Routine SocialMenuFriendContainerTemplate::Countdown(std::int64_t remaining) {
    while (remaining > 0) {
        --remaining;
        SetCooldownTimer(Quorrel::Extensions::TimeSpanExtension::ToShortString(
            eng::TimeSpan::FromSeconds(static_cast<double>(remaining))));
        eng::WaitForSeconds second{1.0f};
        co_yield std::move(second);
    }
    SetCooldownActive(false);
    // Drops the handle of a routine that is ending, so a later stop does not act on it.
    _countdown.reset();
}

bool SocialMenuFriendContainerTemplate::HasOpenedGiftImage() const {
    return nutImageOpened.get() != nullptr && nutContainerOpened.get() != nullptr;
}

void SocialMenuFriendContainerTemplate::PlayGiftEffect() {
    ShowRowPart(giftAnimation, true);
    ShowRowPart(giftParticles, true);
}

bool SocialMenuFriendContainerTemplate::CheckHasRewardPointEffect() const {
    return rewardPointContainer.get() != nullptr;
}

void SocialMenuFriendContainerTemplate::PlayRewardPointEffect(eng::Vector3 destination, int pointAmount,
                                                              bool addPlusToRewardPoints,
                                                              std::function<void()> onArrival) {
    if (!CheckHasRewardPointEffect()) return;
    // A gift answered after the menu closed: no point flies, and what the arrival brings up to date
    // comes at once (it shows only on an open menu).
    if (!sceneObject().activeInHierarchy()) {
        if (onArrival) onArrival();
        return;
    }
    if (eng::RichLabel* label = rewardPointLabel.get())
        label->text = (addPlusToRewardPoints ? "+" : "") + std::to_string(pointAmount);
    ShowRowPart(rewardPointContainer, true);
    startRoutine(FlyPoint(destination, std::move(onArrival)));
}

// At the default 2 s the point has covered about 1.6% of the way after 0.5 s, half after 1 s and
// about 98.4% after 1.5 s. A duration of zero or less skips the loop, so it arrives at once
// without being moved.
eng::Routine SocialMenuFriendContainerTemplate::FlyPoint(eng::Vector3 destination,
                                                         std::function<void()> onArrival) {
    eng::SceneObject* point = rewardPointContainer.get();
    if (point == nullptr) co_return;
    destination.z = 0.0f;
    const eng::Vector3 start = point->transform().position();
    float t = 0.0f;
    while (t < rewardPointFlyDuration) {
        const float e = RowInOutExpo(rewardPointFlyDuration > 0.0f ? t / rewardPointFlyDuration : 1.0f);
        point->transform().setPosition(start + (destination - start) * e);
        co_yield nullptr;
        // Looked up again after each frame, since the point may have been destroyed in between;
        // then the flight ends without onArrival.
        point = rewardPointContainer.get();
        if (point == nullptr) co_return;
        t += eng::engine().time().delta;
    }
    // Hidden before it is moved back, and set to its parent's origin, from where the next flight
    // starts.
    point->setActive(false);
    point->transform().setLocalPosition({});
    if (onArrival) onArrival();
}

}  // namespace VerrinGamePlatform::UI

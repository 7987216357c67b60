// The reveal panel built by code: the full-screen backing, the pack's tap area with the skeletal pack
// and the two plain pack looks, the gift with its two images, the light column and glow, three sparkle
// emitters, the texts, the close button and the contents' area with five icon templates (more are cloned
// from the first when a reward needs one).
#include <string>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/MiniEventOpenPackAnim.h"
#include "platform/UI/RewardIconUITemplate.h"
#include "platform/UI/SkeletalPackAnimator.h"

namespace VerrinGamePlatform::UI {

namespace {

// RevealIconTemplate receives 0 to 4, so the templates are named RewardIcon0 to RewardIcon4 and
// stand in RewardIconList in that order.
constexpr int kIconTemplates = 5;

// The picture gets no sprite here, only its size and a centred anchor. It is taken out of raycasts
// so that a tap passes through it to the button it decorates.
eng::Image& RevealPicture(eng::SceneObject& parent, const std::string& name, eng::Vector2 size) {
    auto& image = eng::UiBuilder::makeRect(parent, name, {0.5f, 0.5f}, size).addComponent<eng::Image>();
    image.raycastTarget = false;
    return image;
}

// Like the pictures, a caption must not take taps. The text is left empty here and the anchor is a
// fraction of the parent's size.
eng::RichLabel& RevealCaption(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    auto& label =
        eng::UiBuilder::makeRect(parent, name, anchor, {600.0f, 80.0f}).addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    return label;
}

// The template keeps references to its own children, so whoever fills it needs no lookup by name.
// Both ray pictures are twice the icon's size, 200 against 100, so they reach past it on every
// side.
RewardIconUITemplate& RevealIconTemplate(eng::SceneObject& parent, int index) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, "RewardIcon" + std::to_string(index),
                                                        {0.5f, 0.0f}, {100.0f, 100.0f});
    auto& icon = object.addComponent<RewardIconUITemplate>();
    icon.rays = RevealPicture(object, "Rays", {200.0f, 200.0f});
    icon.secondaryRays = RevealPicture(object, "SecondaryRays", {200.0f, 200.0f});
    icon.icon = RevealPicture(object, "Icon", {100.0f, 100.0f});
    icon.label = RevealCaption(object, "Label", {0.5f, 0.5f});
    // A template rests hidden, so one that a showing has no reward for stays out of sight.
    object.setActive(false);
    return icon;
}

}  // namespace

// Builds the tree from the top down and stores each widget in the panel's field as it is made. The
// result is complete but hidden.
MiniEventOpenPackAnim& MiniEventOpenPackAnim::Build(eng::SceneObject& parent) {
    eng::SceneObject& root =
        eng::UiBuilder::makeRect(parent, "OpenPackAnimPanel", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    auto& panel = root.addComponent<MiniEventOpenPackAnim>();

    eng::SceneObject& backing =
        eng::UiBuilder::makeRect(root, "BackingButton", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    backing.addComponent<eng::Image>();
    panel.BackingButton = backing.addComponent<eng::Button>();

    panel.LightGlow = RevealPicture(root, "LightGlow", {900.0f, 900.0f});
    panel.LightGlow.get()->sceneObject().setActive(false);
    panel.LightColumn = RevealPicture(root, "LightColumn", {400.0f, 1400.0f});
    panel.LightColumn.get()->sceneObject().setActive(false);

    eng::SceneObject& tap = eng::UiBuilder::makeRect(root, "TapButton", {0.5f, 0.5f}, {500.0f, 600.0f});
    tap.transform().setLocalPosition({0.0f, -200.0f, 0.0f});
    // The tap area's own image is fully transparent. Unlike the pictures it keeps its raycast
    // setting, as it stands for the area to be tapped.
    tap.addComponent<eng::Image>().color.a = 0.0f;
    panel.TapButton = tap.addComponent<eng::Button>();
    panel.PackAnim = tap.addComponent<eng::ClipPlayer>();
    // The clip names are read from the panel's own sets, so these must be filled by the time
    // addComponent returns. Nine clips are registered, three per look, and later playback has to
    // use the same names.
    for (const AnimSet* set : {&panel._animPackA, &panel._animPackB, &panel._animGift}) {
        panel.PackAnim.get()->addClip(set->IDLE, 1.0f, true);
        panel.PackAnim.get()->addClip(set->OPENING, 0.5f);
        panel.PackAnim.get()->addClip(set->CLOSING, 0.25f);
    }
    // Both plain looks fill the tap area and start hidden. The name decides which field receives
    // the object.
    for (const char* name : {"PackA", "PackB"}) {
        eng::Image& look = RevealPicture(tap, name, {500.0f, 600.0f});
        look.sceneObject().setActive(false);
        (std::string(name) == "PackA" ? panel.PackA : panel.PackB) = look.sceneObject();
    }
    eng::SceneObject& skeletal =
        eng::UiBuilder::makeRect(tap, "SkeletalPack", {0.5f, 0.5f}, {500.0f, 600.0f});
    // The skeleton is given its data before the animator is pointed at it, so the animator never
    // refers to an empty skeleton.
    auto& skeleton = skeletal.addComponent<eng::Skeleton>();
    skeleton.setData(SkeletalPackAnimator::DefaultSkeleton());
    auto& animator = skeletal.addComponent<SkeletalPackAnimator>();
    animator.skeletonAnimation = skeleton;
    animator.AnimationNameList = SkeletalPackAnimator::DefaultAnimationNames();
    skeletal.setActive(false);
    panel._skeletalPackAnimationHandler = animator;
    eng::SceneObject& gift = eng::UiBuilder::makeRect(tap, "Gift", {0.5f, 0.5f}, {500.0f, 600.0f});
    // Both gift images stay active themselves and only their parent is hidden. Whoever shows the
    // gift must also choose between them, or both appear.
    panel.OpenGift = RevealPicture(gift, "OpenGift", {500.0f, 600.0f}).sceneObject();
    panel.ClosedGift = RevealPicture(gift, "ClosedGiftImage", {500.0f, 600.0f}).sceneObject();
    gift.setActive(false);
    panel.Gift = gift;

    // The array holds the addresses of the three fields, so index 0 fills sparkles1 with the
    // object named Sparkles1.
    eng::Ref<eng::ParticleSystem>* emitters[] = {&panel.sparkles1, &panel.sparkles2, &panel.sparkles3};
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject& emitter =
            eng::UiBuilder::makeRect(root, "Sparkles" + std::to_string(i + 1), {0.5f, 0.5f}, {10.0f, 10.0f});
        *emitters[i] = emitter.addComponent<eng::ParticleSystem>();
        emitter.setActive(false);
    }

    eng::SceneObject& slots = eng::UiBuilder::makeRect(root, "ContentSlots", {0.5f, 0.5f}, {900.0f, 1000.0f});
    panel.ContentSlots = *slots.getComponent<eng::UiRect>();
    for (int i = 0; i < kIconTemplates; ++i) panel.RewardIconList.push_back(RevealIconTemplate(slots, i));
    // Overrides the field's default of false, so a panel built by code uses the circle and not the
    // rows.
    panel.circularContentDisplay = true;

    panel.TapText = RevealCaption(root, "TapText", {0.5f, 0.12f});
    panel.packCountDisplayText = RevealCaption(root, "PackCount", {0.7f, 0.3f});
    eng::SceneObject& close = eng::UiBuilder::makeRect(root, "CloseButton", {0.93f, 0.97f}, {120.0f, 120.0f});
    close.addComponent<eng::Image>();
    // The click handler holds a reference it can test instead of a bare pointer, so a tap after
    // the panel is gone does nothing.
    const eng::Ref<MiniEventOpenPackAnim> held(&panel);
    close.addComponent<eng::Button>().onClick += [held] {
        if (MiniEventOpenPackAnim* shown = held.get()) shown->HandleOnClosePanelButtonPressed();
    };
    close.setActive(false);
    panel.closeMenuButtonObject = close;

    // Hidden last, with all children in place. The two captions are not switched off themselves,
    // so they appear as soon as the root does.
    root.setActive(false);
    return panel;
}

}  // namespace VerrinGamePlatform::UI

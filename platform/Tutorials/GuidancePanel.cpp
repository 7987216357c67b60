/*
 * Shows a tutorial step's banner and moves its pointers onto live targets. SetTasks stores the
 * step's priority list and RefreshTarget resolves it through the registry, then again whenever the
 * registry signals a change, until ResetPanel empties the list. The banner runs apart from the
 * tasks: ShowBanner switches it on or off, with _bannerShowing as the state that decides whether a
 * call does anything. Init has to come before the pointers can work, as RefreshTarget does nothing
 * without a registry. Scene parts are held as Refs and checked at use, so a panel lacking some of
 * them still runs.
 */
#include "platform/Tutorials/GuidancePanel.h"

#include "engine/Animation/ClipPlayer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Tutorials/BannerCanvas.h"
#include "platform/Tutorials/GuidanceTarget.h"
#include "platform/Tutorials/GuidanceTargetInScene.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/GuidanceWidgetRoutine.h"

namespace VerrinGamePlatform::Tutorials {

namespace {

// Builds one pointer as a child with rect, image and widget. The image is no raycast target, so a
// pointer lying over a button does not take the tap meant for it. The object starts inactive and
// stays hidden until something activates it.
template <class W>
W& MakeWidget(eng::SceneObject& canvas, const char* name, eng::Vector2 size) {
    eng::SceneObject& object = canvas.createChild(name);
    object.addComponent<eng::UiRect>().setSizeDelta(size);
    auto& image = object.addComponent<eng::Image>();
    image.raycastTarget = false;
    auto& widget = object.addComponent<W>();
    widget._image = image;
    widget.flashSprite = true;
    object.setActive(false);
    return widget;
}

}  // namespace

// Wires by code the fields that ShowBanner and RefreshTarget read. The pointers and the banner get
// separate canvases, each overriding its sorting, so their orders can change independently.
// GuidanceRoutineAlternate is left empty, which makes SetAlternateGuidanceRoutineObject do nothing
// on a panel built here.
GuidancePanel& GuidancePanel::BuildDefault(eng::SceneObject& parent) {
    eng::SceneObject& root = parent.createChild("GuidancePanel");
    root.addComponent<eng::UiRect>();
    auto& panel = root.addComponent<GuidancePanel>();

    eng::SceneObject& widgets = root.createChild("WidgetCanvas");
    widgets.addComponent<eng::UiRect>();
    auto& widgetCanvas = widgets.addComponent<eng::Canvas>();
    widgetCanvas.overrideSorting = true;
    panel.WidgetCanvas = widgetCanvas;
    panel.GuidanceTap = MakeWidget<GuidanceWidget>(widgets, "GuidanceTap", {200.0f, 200.0f});
    panel.GuidanceDrag = MakeWidget<GuidanceWidget>(widgets, "GuidanceDrag", {200.0f, 200.0f});
    panel.GuidanceArrow = MakeWidget<GuidanceWidget>(widgets, "GuidanceArrow", {120.0f, 160.0f});
    auto& routine = MakeWidget<GuidanceWidgetRoutine>(widgets, "GuidanceRoutine", {200.0f, 60.0f});
    routine.OriginalRotation = {1.0f, 0.0f};
    routine.ScaleMode = GuidanceWidget::ScaleModes::FrozenY;
    panel.GuidanceRoutine = routine;

    eng::SceneObject& bannerHolder = root.createChild("BannerCanvas");
    bannerHolder.addComponent<eng::UiRect>();
    auto& bannerCanvas = bannerHolder.addComponent<eng::Canvas>();
    bannerCanvas.overrideSorting = true;
    panel.BannerCanvas = bannerCanvas;
    auto& group = bannerHolder.addComponent<eng::Group>();
    // The namespace is needed because the member BannerCanvas hides the class of the same name.
    auto& fader = bannerHolder.addComponent<Tutorials::BannerCanvas>();
    fader.canvasGroup = group;
    panel.bannerClass = fader;
    eng::SceneObject& banner = bannerHolder.createChild("Banner");
    banner.addComponent<eng::UiRect>().setSizeDelta({1000.0f, 300.0f});
    banner.addComponent<eng::Group>();
    panel.BannerObject = banner;
    auto& clips = banner.addComponent<eng::ClipPlayer>();
    clips.addClip("BannerInit", 0.0f);
    // ShowBanner builds the same names from a prefix and NameOf, for example "BannerFlyIntoMidUp";
    // a new position needs its two clips added here.
    for (BannerPositions pos : {BannerPositions::MidUp, BannerPositions::Mid, BannerPositions::MidBottom}) {
        clips.addClip("BannerFlyInto" + std::string(NameOf(pos)), 0.5f);
        clips.addClip("BannerFlyOut" + std::string(NameOf(pos)), 0.5f);
    }
    panel.BannerAnimation = clips;
    panel.BannerText = banner.createChild("Text").addComponent<eng::RichLabel>();
    panel.BannerNumber = banner.createChild("Number").addComponent<eng::RichLabel>();
    // The order must match OwlIconIndexes, because ShowBanner compares the enum's number with the
    // index in OwlIcons.
    for (const char* owl : {"OwlPointOut", "OwlIntroduce", "OwlHappy"}) {
        eng::SceneObject& icon = banner.createChild(owl);
        icon.addComponent<eng::Image>();
        icon.setActive(false);
        panel.OwlIcons.emplace_back(icon);
    }
    return panel;
}

// The registry must outlive its use here, since only its address is kept. ResetPanel leaves no
// tasks, so registry changes have no effect until SetTasks. The banner then starts from its
// initial clip, marked as not showing and letting touches through.
void GuidancePanel::Init(GuidanceTargetManager& guidanceTargetManager) {
    _guidanceTargetManager = &guidanceTargetManager;
    _registryChanged = guidanceTargetManager.OnRegistryChanged.connect([this] { RefreshTarget(); });
    ResetPanel();
    if (eng::ClipPlayer* clips = BannerAnimation.get()) clips->play("BannerInit");
    _bannerShowing = false;
    SetRaycastBlocking(false);
}

void GuidancePanel::onDestroy() {
    // Dropping the connection here keeps the registry from calling the lambda, which captures
    // this, on a destroyed panel.
    _registryChanged = {};
}

void GuidancePanel::ResetWidgets() {
    for (GuidanceWidget* widget :
         {static_cast<GuidanceWidget*>(GuidanceTap.get()), GuidanceDrag.get(),
          static_cast<GuidanceWidget*>(GuidanceRoutine.get()),
          static_cast<GuidanceWidget*>(GuidanceRoutineAlternate.get()), GuidanceArrow.get()})
        if (widget != nullptr) widget->ResetWidget();
}

// Clearing the tasks comes first, so a later registry change cannot bring the pointers back. The
// banner's text and _bannerShowing are left alone; hiding it takes a ShowBanner call with empty
// text.
void GuidancePanel::ResetPanel() {
    _guidanceTasks.clear();
    if (eng::ClipPlayer* clips = BannerAnimation.get()) clips->sceneObject().setActive(true);
    ResetWidgets();
}

void GuidancePanel::SetTasks(std::vector<GuidanceTask> guidanceTasks) {
    if (Constants::VerrinConstants::DisableAllHudElements()) return;
    _guidanceTasks = std::move(guidanceTasks);
    RefreshTarget();
}

// Walks the list in order, skipping names without a live target. Arrow and the two interactive
// actions take effect and let the walk go on; tap, drag and routine end it. With (A, Arrow), (B,
// Tap), (C, Drag) all live, the arrow follows A, the tap follows B and C is not reached; if B is
// missing, the drag pointer follows C. With no tasks it returns before the reset, so the pointers
// stay as they are.
void GuidancePanel::RefreshTarget() {
    if (_guidanceTasks.empty() || _guidanceTargetManager == nullptr) return;
    ResetWidgets();
    GuidanceTarget* followed = nullptr;
    for (const GuidanceTask& task : _guidanceTasks) {
        GuidanceTarget* target = _guidanceTargetManager->TryGetGuidanceTarget(task.GuidanceTargetName);
        if (target == nullptr) continue;
        GuidanceWidget* widget = nullptr;
        switch (task.GuidanceAction) {
            case GuidanceActions::Arrow:
                if (GuidanceWidget* arrow = GuidanceArrow.get()) arrow->FollowTarget(*target);
                continue;
            case GuidanceActions::DisableInteractive:
                target->SetInteractive(false);
                continue;
            case GuidanceActions::EnableInteractive:
                target->SetInteractive(true);
                continue;
            case GuidanceActions::Drag:
                widget = GuidanceDrag.get();
                break;
            case GuidanceActions::Routine:
                widget = GuidanceRoutine.get();
                break;
            case GuidanceActions::Tap:
            default:
                widget = GuidanceTap.get();
                break;
        }
        if (widget != nullptr) widget->FollowTarget(*target);
        followed = target;
        break;
    }
    // Only a tap, drag or routine target sets the canvas order; an arrow alone leaves it. By
    // default world targets get -2 and interface targets 1.
    if (followed == nullptr) return;
    if (eng::Canvas* canvas = WidgetCanvas.get())
        canvas->sortingOrder =
            dynamic_cast<GuidanceTargetInScene*>(followed) != nullptr ? SortOrderInScene : SortOrderInUI;
}

// Acts only on a change of state: empty text hides a showing banner, and other text shows a hidden
// one. Text passed while a banner is up does not replace it, so a caller must first hide the
// banner with empty text.
void GuidancePanel::ShowBanner(const std::string& text, int currentIndex, int maxCount,
                               OwlIconIndexes owlIconIndex, int sortOrder, BannerPositions pos) {
    if (Constants::VerrinConstants::DisableAllHudElements()) return;
    eng::ClipPlayer* clips = BannerAnimation.get();
    Tutorials::BannerCanvas* fader = bannerClass.get();
    if (text.empty() && _bannerShowing) {
        if (clips != nullptr) clips->stop();
        if (eng::Canvas* canvas = BannerCanvas.get()) canvas->sortingOrder = sortOrder;
        _bannerShowing = false;
        if (fader != nullptr) {
            // The callback runs from the fade and may come after the clip player is gone, so it
            // captures a Ref and checks it instead of keeping the raw pointer.
            eng::Ref<eng::ClipPlayer> player = BannerAnimation;
            fader->FadeCanvasGroup(false, [player] {
                if (eng::ClipPlayer* still = player.get()) still->play("BannerInit");
            });
        } else if (clips != nullptr) {
            clips->play("BannerFlyOut" + std::string(NameOf(pos)));
        }
    } else if (!text.empty() && !_bannerShowing) {
        if (clips != nullptr) {
            clips->stop();
            clips->play("BannerFlyInto" + std::string(NameOf(pos)));
        }
        if (eng::Canvas* canvas = BannerCanvas.get()) canvas->sortingOrder = sortOrder;
        // The fly-in ends where its position says; at the middle it would cover what the step pans to.
        if (eng::SceneObject* banner = BannerObject.get())
            if (auto* rect = banner->getComponent<eng::UiRect>()) rect->setAnchoredPosition({0.0f, BannerHeight(pos)});
        if (eng::RichLabel* label = BannerText.get()) label->text = text;
        // Steps count from 1: index 2 of 5 gives "2/5", while 0 or less leaves the number blank.
        if (eng::RichLabel* number = BannerNumber.get())
            number->text =
                currentIndex >= 1 ? std::to_string(currentIndex) + "/" + std::to_string(maxCount) : "";
        for (std::size_t i = 0; i < OwlIcons.size(); ++i)
            if (eng::SceneObject* owl = OwlIcons[i].get())
                owl->setActive(static_cast<int>(i) == static_cast<int>(owlIconIndex));
        _bannerShowing = true;
        if (fader != nullptr) fader->FadeCanvasGroup(true);
    }
    // Follows the state at once, so a banner being hidden stops taking touches without waiting for
    // its fade to end.
    SetRaycastBlocking(_bannerShowing);
}

float GuidancePanel::BannerHeight(BannerPositions pos) {
    switch (pos) {
        case BannerPositions::MidUp:
            return BannerOffset;
        case BannerPositions::MidBottom:
            return -BannerOffset;
        case BannerPositions::Mid:
            break;
    }
    // Mid, and a value outside the enum, rest at the middle.
    return 0.0f;
}

void GuidancePanel::SetRaycastBlocking(bool blocking) {
    eng::SceneObject* banner = BannerObject.get();
    eng::Group* group = banner != nullptr ? banner->getComponent<eng::Group>() : nullptr;
    if (group == nullptr) return;
    group->interactable = blocking;
    group->blocksRaycasts = blocking;
}

void GuidancePanel::SetGuidanceRoutineMinimumRatio(float ratio) {
    if (GuidanceWidgetRoutine* routine = GuidanceRoutine.get()) routine->minXYRatio = ratio;
}

void GuidancePanel::SetGuidanceScaleMode(GuidanceWidget::ScaleModes mode) {
    if (GuidanceWidgetRoutine* routine = GuidanceRoutine.get()) routine->ScaleMode = mode;
}

// The swap is one way, as the former reference is overwritten. Minimum ratio and scale mode are
// written to whichever widget is current, so set them after the swap if the alternate is to have
// them.
void GuidancePanel::SetAlternateGuidanceRoutineObject() {
    if (GuidanceRoutineAlternate) GuidanceRoutine = GuidanceRoutineAlternate;
}

}  // namespace VerrinGamePlatform::Tutorials

/*
 * Fades a view's blocker in step with its animator, for BasicView itself and for dialogs that call
 * the static helpers. There are two entrances: StartView begins at once, while EnterAfterLayout
 * prepares the view and leaves the rest to EnterNextFrame one frame later. FadeOutWithView is the
 * common exit.
 */
#include "platform/UI/BasicView.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/TaskCancelAwaiter.h"
#include "engine/Tasks/WhenAll.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

void BasicView::onStart() {
    UIViewVGP::onStart();
    StartView();
}

void BasicView::StartView() {
    eng::Image* shade = blocker.get();
    if (shade == nullptr || !Animator) return;
    // Must be read before the next line clears it: a blocker at 0.6 is stored as 0.6, set to 0 and
    // faded back to 0.6.
    _initialBlockerAlpha = shade->color.a;
    shade->color.a = 0.0f;
    shade->sceneObject().setActive(true);
    FadeBlockerIn(*this, _initialBlockerAlpha, _blockerEaseIn);
    Animator.get()->AnimateIn();
}

void BasicView::FadeBlockerIn(UIViewVGP& view, float alpha, eng::Ease blockerEase) {
    eng::Image* shade = view.blocker.get();
    UIAnimator* animator = view.Animator.get();
    if (shade == nullptr || animator == nullptr) return;
    eng::Tween::fade(eng::Ref<eng::Graphic>(shade), alpha, animator->GetAnimationInDuration())
        .setEase(blockerEase);
}

void BasicView::RefreshRootLayout(UIViewVGP& view) {
    if (eng::SceneObject* root = view.rootContainer.get())
        if (eng::UiRect* rect = root->getComponent<eng::UiRect>()) rect->refreshLayout();
}

// An ordinary function, not a coroutine, so the preparation happens during the call and no frame
// shows the dialog in place early. The alpha then passes by value, so the routine keeps no
// reference into the view across its wait.
eng::Routine BasicView::EnterAfterLayout(UIViewVGP& view, float& initialBlockerAlpha, eng::Ease blockerEase) {
    eng::Image* shade = view.blocker.get();
    if (shade != nullptr && view.Animator) {
        // Off screen until the layout has settled.
        view.Animator.get()->SetToInitialSizeOrPosition(false);
        initialBlockerAlpha = shade->color.a;
        shade->color.a = 0.0f;
        shade->sceneObject().setActive(true);
    }
    return EnterNextFrame(eng::Ref<UIViewVGP>(&view), initialBlockerAlpha, blockerEase);
}

eng::Routine BasicView::EnterNextFrame(eng::Ref<UIViewVGP> held, float alpha, eng::Ease blockerEase) {
    // The texts set up before the start are laid out in this frame; the dialog comes in on the next.
    co_yield nullptr;
    // The view may have been destroyed during the frame, so it is looked up again.
    UIViewVGP* view = held.get();
    if (view == nullptr) co_return;
    RefreshRootLayout(*view);
    if (view->blocker && view->Animator) {
        FadeBlockerIn(*view, alpha, blockerEase);
        view->Animator.get()->AnimateIn();
    }
}

eng::Task<> BasicView::FadeOutWithView(UIViewVGP& view, eng::Ease blockerEase) {
    // Copied out of the view, which is not touched again once the waiting starts.
    eng::Ref<eng::Image> shade = view.blocker;
    eng::Ref<UIAnimator> animator = view.Animator;
    if (!shade || !animator) co_return;
    eng::Tween fade =
        eng::Tween::fade(eng::Ref<eng::Graphic>(shade.get()), 0.0f, animator.get()->GetAnimationOutDuration())
            .setEase(blockerEase);
    // Called before the fade is awaited, so the two overlap; the awaits below then last as long as
    // the longer one.
    eng::Task<> out = animator.get()->AnimateOutAsync();
    co_await fade.completion();
    co_await out;
    // Only now, as hiding it earlier would cut the fade short.
    if (eng::Image* still = shade.get()) still->sceneObject().setActive(false);
}

eng::Task<> BasicView::CleanupSelf() {
    return startTask(FadeOutWithView(*this, _blockerEaseOut));
}

}  // namespace VerrinGamePlatform::UI

#pragma once
// A view whose blocker fades in with its in-animation and out with its out-animation: once, when it
// first starts, the blocker goes from 0 to the alpha the scene gave it while the animator brings the
// view in; its clean-up fades the blocker to 0 while the view goes out, then hides the blocker. Without
// both a blocker and an animator it does neither. Main thread only.
#include "engine/Scene/Routine.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Ease.h"
#include "platform/UI/UIViewVGP.h"

namespace VerrinGamePlatform::UI {

class BasicView : public UIViewVGP {
public:
    float _initialBlockerAlpha = 0.0f;
    eng::Ease _blockerEaseIn = eng::Ease::OutCubic;
    eng::Ease _blockerEaseOut = eng::Ease::InCubic;

    eng::Task<> CleanupSelf() override;

    // The blocker fade and the out-animation together, awaited, then the blocker hidden; shared by the
    // views that fade their blocker.
    static eng::Task<> FadeOutWithView(UIViewVGP& view, eng::Ease blockerEase);
    // The blocker from 0 to its alpha over the in-animation's time, not awaited.
    static void FadeBlockerIn(UIViewVGP& view, float alpha, eng::Ease blockerEase);
    // Lays the root container out again at once.
    static void RefreshRootLayout(UIViewVGP& view);
    // The entrance of a dialog whose texts are set as it starts, shared by the dialogs: with a blocker and
    // an animator, the animator at its start, the blocker's alpha kept in initialBlockerAlpha and the
    // blocker shown transparent; then, a frame later, the root laid out again and the blocker faded in
    // with the in-animation. The returned routine is the view's to start.
    static eng::Routine EnterAfterLayout(UIViewVGP& view, float& initialBlockerAlpha, eng::Ease blockerEase);

protected:
    void onStart() override;
    // Run once as the view first starts: the blocker fade-in and the in-animation.
    virtual void StartView();

private:
    static eng::Routine EnterNextFrame(eng::Ref<UIViewVGP> view, float alpha, eng::Ease blockerEase);
};

}  // namespace VerrinGamePlatform::UI

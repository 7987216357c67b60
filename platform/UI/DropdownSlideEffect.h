#pragma once
// Slides a sort-by list down out of its header and back up, by its own height, with a sine ease. Where
// the list rests up is read at the first frame. The slides are routines of this component. Main thread
// only.
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

class DropdownSlideEffect : public eng::Component {
public:
    eng::Ref<eng::UiRect> sortByList;
    float slideTime = 0.5f;
    eng::Vector2 sortByListOriginalSize;
    eng::Vector2 sortByListUpPosition;
    eng::Vector2 sortByListDownPosition;

    void HandleToggle(bool active);
    void SlideDown();
    void SlideUp();

protected:
    void onStart() override;

private:
    void Slide(eng::Vector2 from, eng::Vector2 to, bool deactivateAfter);
    void DeactivateAfterAnimation();
};

}  // namespace VerrinGamePlatform::UI

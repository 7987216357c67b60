#pragma once
// Lays an icon and a text out side by side in their container, as the cost of a button shows: with the
// icon shown, the text takes what it needs of the container's width less the icon and the spacing, and
// the pair is centred; without the icon the text takes the whole width, centred. The three rectangles are
// anchored at their centres. Main thread only.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

class IconTextSpacer : public eng::Component {
public:
    // None: the rectangle on the spacer's own object.
    eng::Ref<eng::UiRect> _container;
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::RichLabel> _text;
    float _spacing = 10.0f;

    void UpdateSpacing();
};

}  // namespace VerrinGamePlatform::UI

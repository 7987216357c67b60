#pragma once
// An interface picture: the sprite it shows (shared; none shows nothing), how it is drawn, a tint,
// whether it takes pointer hits, how much of it is filled (a radial or bar fill; 0 to 1, clamped when
// set) and the padding of its hit area (left, bottom, right, top, in its rectangle's units; positive values
// shrink the area, negative grow it). Plain data.
#include <memory>

#include "engine/Fwd.h"
#include "engine/Maths/Vector4.h"
#include "engine/UI/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    // How the sprite is drawn into the rectangle: stretched, by its nine slices (the sprite's border),
    // tiled, or filled to the fill amount.
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool raycastTarget = true;
    Vector4 raycastPadding;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = !(amount > 0.0f) ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace eng

#pragma once
// How a canvas scales with the screen: a constant factor, or scaled to a reference resolution, blending
// between matching its width (0) and its height (1) in log space. Plain data; a change re-lays the
// canvas's rectangles.
#include "engine/Maths/Vector2.h"
#include "engine/Scene/Component.h"

namespace eng {

enum class CanvasScaleMode { Constant, ToReference };

class CanvasScaler : public Component {
public:
    CanvasScaleMode scaleMode() const { return mode_; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    float match() const { return match_; }
    // The factor in Constant mode.
    float constantScale() const { return constantScale_; }
    void setScaleMode(CanvasScaleMode mode);
    void setReferenceResolution(Vector2 resolution);
    void setMatch(float match);
    void setConstantScale(float scale);

    // The factor for the current screen.
    float scaleFactor() const;

private:
    void relayout();

    CanvasScaleMode mode_ = CanvasScaleMode::Constant;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

}  // namespace eng

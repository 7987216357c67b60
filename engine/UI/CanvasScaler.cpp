/*
 * Works out the factor on each call from the mode, reference and current display, so only a
 * changed setting needs to ask the canvas beside it for a new layout.
 */
#include "engine/UI/CanvasScaler.h"

#include <cmath>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"

namespace eng {

void CanvasScaler::setScaleMode(CanvasScaleMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    relayout();
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
    if (resolution == referenceResolution_) return;
    referenceResolution_ = resolution;
    relayout();
}

void CanvasScaler::setMatch(float match) {
    if (match == match_) return;
    match_ = match;
    relayout();
}

void CanvasScaler::setConstantScale(float scale) {
    if (scale == constantScale_) return;
    constantScale_ = scale;
    relayout();
}

float CanvasScaler::scaleFactor() const {
    if (mode_ == CanvasScaleMode::Constant) return constantScale_;
    // A reference without area cannot scale: keep the pixels as they are.
    if (!(referenceResolution_.x > 0.0f) || !(referenceResolution_.y > 0.0f)) return 1.0f;
    const Display& screen = display();
    // A width or height of zero would have a logarithm of minus infinity.
    if (screen.width() <= 0 || screen.height() <= 0) return 1.0f;
    const float logWidth = std::log2(static_cast<float>(screen.width()) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(screen.height()) / referenceResolution_.y);
    // With a reference of 1080 by 1920 and a 2160 by 1920 screen the logarithms are 1 and 0; a
    // match of 0.5 blends them to 0.5, giving 2^0.5, about 1.41. A match outside 0 to 1
    // extrapolates.
    const float blend = logWidth + (logHeight - logWidth) * match_;
    return std::exp2(blend);
}

void CanvasScaler::relayout() {
    if (Canvas* canvas = sceneObject().getComponent<Canvas>()) canvas->refreshLayout();
}

}  // namespace eng

/*
 * Writes the given alpha, unclamped, straight into the target's color, with one overload per
 * drawable type so that the argument's static type picks the right one at compile time.
 */
#include "extensions/Extensions/GraphicExtensions.h"

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"

void GraphicExtensions::SetAlpha(eng::Image& graphic, float alpha) {
    graphic.color.a = alpha;
}

void GraphicExtensions::SetAlpha(eng::Label& graphic, float alpha) {
    graphic.color.a = alpha;
}

void GraphicExtensions::SetAlpha(eng::RichLabel& graphic, float alpha) {
    graphic.color.a = alpha;
}

void GraphicExtensions::SetAlpha(eng::SpriteRenderer& renderer, float alpha) {
    renderer.color.a = alpha;
}

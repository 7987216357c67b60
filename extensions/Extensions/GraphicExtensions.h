#pragma once
// Fading: changes only the opacity of an interface graphic or a world sprite, keeping red, green and blue.
// The target must be there; nothing here tests for a missing one. Stateless.
namespace eng {
class Image;
class Label;
class RichLabel;
class SpriteRenderer;
}  // namespace eng

class GraphicExtensions {
public:
    static void SetAlpha(eng::Image& graphic, float alpha);
    static void SetAlpha(eng::Label& graphic, float alpha);
    static void SetAlpha(eng::RichLabel& graphic, float alpha);
    static void SetAlpha(eng::SpriteRenderer& renderer, float alpha);
};

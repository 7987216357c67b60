#pragma once
// The shipped object templates of the world and interface widgets the scene's installer binds: each a
// root object with the widget's own object below it, its parts wired. Their look (sprites, fonts,
// sizes) is art that a scene may replace with templates of its own. Stateless.
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::Installers {

class WidgetTemplates {
public:
    // "Toast": a label and a progress bar (backing, fill, and the anchor scaled on x).
    static ObjectTemplate Toast();
    // "RewardIcon": the icon, the rays and the label.
    static ObjectTemplate RewardIcon();
    // "SpeechBubble": the horizontal and the vertical layout, each a bubble sprite and a label.
    static ObjectTemplate SpeechBubble();
    // "ReticleUI": the inner, outer and target circles on interface rectangles, and the button.
    static ObjectTemplate ReticleUI();
};

}  // namespace VerrinGamePlatform::Installers

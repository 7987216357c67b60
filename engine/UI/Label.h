#pragma once
// The engine's legacy interface text, as plain data: text, colour, a plain font record, size and the
// rich-text flag, measured by TextLayout. Holds its font record shared. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/UI/Graphic.h"

namespace eng {

class LegacyFont;

class Label : public Graphic {
public:
    Label() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    std::shared_ptr<LegacyFont> font;
    int fontSize = 14;
    bool richText = true;
    // Takes pointer hits (GraphicRaycaster).
    bool raycastTarget = true;

    float preferredWidth() const;
    float preferredHeight() const;
    int lineCount() const;
};

}  // namespace eng

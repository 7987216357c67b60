#pragma once
// Measures of a world-space text label's laid-out lines; each operation lays the label's current text out
// first. Stateless; main thread only.
namespace eng {
class RichLabel;
}  // namespace eng

namespace VerrinGamePlatform::Utilities {

class LabelUtils {
public:
    static int LineCount(const eng::RichLabel& label);
    // The sum of the lines' heights; 0 for an empty text.
    static float TotalLineHeight(const eng::RichLabel& label);
    // The first line's height, or 0 without lines.
    static float LineHeight(const eng::RichLabel& label);
};

}  // namespace VerrinGamePlatform::Utilities

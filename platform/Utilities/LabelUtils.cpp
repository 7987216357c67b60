#include "platform/Utilities/LabelUtils.h"

#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::Utilities {

int LabelUtils::LineCount(const eng::RichLabel& label) {
    return label.getTextInfo().lineCount;
}

float LabelUtils::TotalLineHeight(const eng::RichLabel& label) {
    float total = 0.0f;
    // The count is taken again before each line, as the label may lay itself out anew.
    for (int i = 0; i < LineCount(label); ++i) {
        const eng::TextInfo info = label.getTextInfo();
        if (i >= static_cast<int>(info.lineInfo.size())) break;
        total += info.lineInfo[static_cast<std::size_t>(i)].lineHeight;
    }
    return total;
}

float LabelUtils::LineHeight(const eng::RichLabel& label) {
    const eng::TextInfo info = label.getTextInfo();
    return info.lineInfo.empty() ? 0.0f : info.lineInfo.front().lineHeight;
}

}  // namespace VerrinGamePlatform::Utilities

/*
 * Writes the mission time, price strings and difficulty stars, with Discounted choosing the markup
 * for both the time and the price.
 */
#include "platform/UI/SwitchMissionDialogView.h"

#include <cstddef>

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

// The italic style ignores the earlier value; the other strikes it through, or returns the actual
// text unmarked when the earlier one is empty.
std::string SwitchMissionDialogView::Discounted(const std::string& before, const std::string& actual) const {
    if (_useItalicDiscountStyle) return "<i><color=" + _discountTextColour + ">" + actual + "</color></i>";
    return before.empty() ? actual : "<s>" + before + "</s> " + actual;
}

void SwitchMissionDialogView::SetMissionTimeText(const std::string& actual, const std::optional<std::string>& before) {
    eng::RichLabel* label = timeLabel.get();
    if (label == nullptr) return;
    label->text = before ? Discounted(*before, actual) : actual;
}

std::vector<std::string> SwitchMissionDialogView::ProcessCostStrings(int originalCost, int actualCost,
                                                                     const std::string& suffix) const {
    const std::string actual = std::to_string(actualCost);
    if (originalCost == actualCost) return {actual, suffix};
    // The suffix has no earlier value, so only the italic style marks it: 50 before and 40 now
    // otherwise gives "<s>50</s> 40" and the bare suffix.
    return {Discounted(std::to_string(originalCost), actual), Discounted("", suffix)};
}

// A level of zero or less hides every star.
void SwitchMissionDialogView::SetDifficulty(int level) {
    for (std::size_t i = 0; i < difficultyStars.size(); ++i)
        if (eng::Image* star = difficultyStars[i].get()) star->sceneObject().setActive(static_cast<int>(i) < level);
}

}  // namespace VerrinGamePlatform::UI

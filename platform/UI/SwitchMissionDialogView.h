#pragma once
// The dialog that switches to another mission: its title, time, difficulty stars, reward (picture and
// name), the price text and the okay and cancel buttons (InterfaceButtons beside their engine buttons).
// A discount shows either as the earlier value struck through before the actual one, or, with the
// italic style, as the actual value alone in italics and the discount colour.
#include <optional>
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/UIViewVGP.h"

namespace VerrinGamePlatform::UI {

class SwitchMissionDialogView : public UIViewVGP {
public:
    eng::Ref<eng::RichLabel> title;
    eng::Ref<eng::RichLabel> timeTitle;
    eng::Ref<eng::RichLabel> difficultyTitle;
    eng::Ref<eng::RichLabel> rewardTitle;
    eng::Ref<eng::Image> rewardIcon;
    eng::Ref<eng::RichLabel> rewardDesc;
    eng::Ref<eng::RichLabel> desc;
    eng::Ref<InterfaceButton> okayButton;
    eng::Ref<InterfaceButton> cancelButton;
    eng::Ref<eng::RichLabel> timeLabel;
    std::vector<eng::Ref<eng::Image>> difficultyStars;
    bool _useItalicDiscountStyle = false;
    std::string _discountTextColour = "#6FD24CFF";

    // The actual time alone without an earlier one, else with the discount markup.
    void SetMissionTimeText(const std::string& actual, const std::optional<std::string>& before);
    // The price text and the suffix, both with the discount markup when the prices differ.
    std::vector<std::string> ProcessCostStrings(int originalCost, int actualCost, const std::string& suffix) const;
    // Shows the first `level` stars and hides the rest.
    void SetDifficulty(int level);

private:
    std::string Discounted(const std::string& before, const std::string& actual) const;
};

}  // namespace VerrinGamePlatform::UI

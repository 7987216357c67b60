#pragma once
// The dialog that switches to another mission (dialog key "SWITCH_MISSION", scene "SwitchMissionDialog"):
// its title, time, difficulty stars, reward (picture and name), the price text and the okay and cancel
// buttons (InterfaceButtons beside their engine buttons); the dialog manager fills it. A discount shows
// either as the earlier value struck through before the actual one, or, with the italic style, as the
// actual value alone in italics and the discount colour. It comes in a frame after its texts are set,
// its blocker fading in with it, and goes out the same way.
//
// BuildScene makes the scene by code. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Color.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Scene;
class SceneObject;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class SwitchMissionDialogView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "SwitchMissionDialog";

    eng::Ref<eng::Image> background;
    eng::Ref<eng::Image> rewardIcon;
    // The difficulty stars, in order.
    std::vector<eng::Ref<eng::Image>> stars;
    eng::Ref<eng::RichLabel> title, timeTitle, timeDesc, difficultyTitle, rewardTitle, rewardDesc, desc;
    eng::Ref<eng::SceneObject> buttonContainer, textContainer;
    eng::Ref<InterfaceButton> okayButton;
    eng::Ref<InterfaceButton> cancelButton;
    bool _useItalicDiscountStyle = false;
    eng::Color _timeDiscountTextColor{111.0f / 255.0f, 210.0f / 255.0f, 76.0f / 255.0f, 1.0f};
    eng::Color _costDiscountTextColor{111.0f / 255.0f, 210.0f / 255.0f, 76.0f / 255.0f, 1.0f};
    eng::Ease _blockerEaseIn = eng::Ease::OutCubic;
    eng::Ease _blockerEaseOut = eng::Ease::InCubic;
    eng::Color _initialMissionTimeTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _initialBlockerAlpha = 0.0f;

    // The actual time alone without an unbuffed one, else with the discount markup.
    void SetMissionTimeText(const std::string& actualMissionTime,
                            const std::optional<std::string>& originalMissionTime);
    // The price text and the suffix, both with the discount markup when the prices differ.
    std::vector<std::string> ProcessCostStrings(int originalCost, int actualCost,
                                                const std::string& suffix) const;
    // Shows star i (from 0) exactly when i < difficulty.
    void SetDifficulty(int difficulty);
    eng::Task<> CleanupSelf() override;

    static SwitchMissionDialogView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;

private:
    // The time's own colour, read once before any discount colours it.
    void KeepTimeColour();
    bool _timeColourKept = false;
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// The calendar menu's reward panel: tomorrow's reward, the login streak and the beetle bank's button
// with its savings; the button opens the bank's explanation, whose confirm opens the shop at the bank.
// The claim's coin flight plays the button's two arrival animations and counts its label up; the hide
// stops them and puts the button back. The menu's root view hands it its services (InitView). Its
// tweens end with their targets. Main thread only.
#include <string>

#include "engine/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Sequence.h"

namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class CalendarManager;
}

namespace VerrinGamePlatform::UI {

class DialogManager;

class MenuCalendarRewardView : public eng::Component {
public:
    using IAudioController = Quorrel::Audio::IAudioController;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    static constexpr const char* BUTTON_AUDIO = "GUI/Button_Activate";
    static constexpr float SECOND_ANIMATION_STEP_TIME = 0.25f;

    eng::Ref<eng::Button> BeetleBankButton;
    eng::Ref<eng::Image> BeetleBankRays;
    eng::Ref<eng::RichLabel> BeetleBankSavingLabel, TomorrowRewardCoins, LoginStreakDays;

    void InitView(Managers::CalendarManager* calendarManager, DialogManager* dialogManager,
                  ILocalisationProvider* localisationProvider, IAudioController* audioController);
    // Tomorrow's reward and the streak; the savings too when asked (the coin flight counts them itself).
    void RefreshView(bool updateSavingLabel);
    void OnHideView();
    void OnOpenBeetleBankDialog();
    void PlayBeetlebankButtonFirstAnimation();
    void PlayBeetlebankButtonSecondAnimation();
    void SetBeetleBankSavingsLabel(int amount);
    // Lets go of the services (the menu's container goes before the panel's scene may).
    void Dispose();
    // How often each arrival animation has played (what tests read).
    int FirstAnimations() const { return _firstAnimations; }
    int SecondAnimations() const { return _secondAnimations; }

    static MenuCalendarRewardView& BuildPanel(eng::SceneObject& parent);

protected:
    void onDestroy() override;

private:
    std::string Saved(const std::string& amount) const;
    Managers::CalendarManager* _calendarManager = nullptr;
    DialogManager* _dialogManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    IAudioController* _audioController = nullptr;
    eng::Sequence _buttonScale, _buttonRotation, _rays;
    int _firstAnimations = 0;
    int _secondAnimations = 0;
};

}  // namespace VerrinGamePlatform::UI

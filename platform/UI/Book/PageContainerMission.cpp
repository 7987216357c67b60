/*
 * Fills one mission row from its stored MissionDetail and reports a press of its switch button.
 * Setup only stores the data and the callback; ManualStart writes title and progress, calls
 * RefreshActiveStatus for icons, dimming and button, and then wires the click. A row handed a new
 * mission therefore keeps showing the old one until ManualStart runs again.
 */
#include "platform/UI/Book/PageContainerMission.h"

#include <cctype>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/Book/BookParts.h"

namespace VerrinGamePlatform::UI {

PageContainerMission& PageContainerMission::Factory::Create(const Data::MissionDetail& missionDetail,
                                                            SwitchMissionAction onSwitchMissionAction) {
    PageContainerMission& row = Create();
    row.Setup(missionDetail, std::move(onSwitchMissionAction));
    return row;
}

void PageContainerMission::BuildTemplate(eng::SceneObject& object) {
    object.addComponent<eng::UiRect>().setSizeDelta({1000.0f, 110.0f});
    auto& row = object.addComponent<PageContainerMission>();
    row.MissionLabel = BookParts::BuildLabel(object, "MissionLabel");
    eng::SceneObject& button =
        eng::UiBuilder::makeRect(object, "SwitchButton", {0.85f, 0.5f}, {180.0f, 80.0f});
    button.addComponent<eng::Image>();
    row.SwitchButton = button.addComponent<eng::Button>();
    row.SwitchButtonText = BookParts::BuildLabel(button, "SwitchButtonText");
    row.UnavailableMissionIcon = object.createChild("UnavailableMissionIcon");
    row.AvailableMissionIcon = object.createChild("AvailableMissionIcon");
    row.ActiveMissionIcon = object.createChild("ActiveMissionIcon");
    row.ActiveMissionDecor = object.createChild("ActiveMissionDecor");
    row.ProgressBarLabel = BookParts::BuildLabel(object, "ProgressBarLabel");
    row.ProgressImage = BookParts::BuildImage(object, "ProgressImage");
    row.Divider = object.createChild("Divider");
}

void PageContainerMission::Init(ILocalisationProvider* localisation, IAudioController* audioController) {
    _localisation = localisation;
    _audioController = audioController;
}

void PageContainerMission::Setup(const Data::MissionDetail& missionDetail,
                                 SwitchMissionAction onSwitchMissionAction) {
    _missionDetail = missionDetail;
    _onSwitchMissionAction = std::move(onSwitchMissionAction);
}

std::string PageContainerMission::Localised(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

int PageContainerMission::MissionNumber(const std::string& missionID) {
    // Walks back from the end over the digits; an id that ends in another character, such as
    // "mission_12b", leaves start at the end and gives 0. The cast is needed because isdigit is
    // undefined for negative char values.
    std::size_t start = missionID.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(missionID[start - 1])) != 0) --start;
    int number = 0;
    // The limit keeps the int from overflowing: a value below 100000000 can take one more digit
    // and stay below a billion. "1234567890" stops at 123456789.
    for (std::size_t i = start; i < missionID.size() && number < 100000000; ++i)
        number = number * 10 + (missionID[i] - '0');
    return number;
}

void PageContainerMission::ManualStart() {
    PageContainer::ManualStart();
    BookParts::SetText(MissionLabel, "#" + std::to_string(MissionNumber(_missionDetail.MissionID)) + " " +
                                         _missionDetail.Title);
    const Data::MissionDetail& mission = _missionDetail;
    // Progress of 3 out of 5 shows "3 / 5"; 5 out of 5, or a maximum of 0, fails the comparison
    // and shows the all-done text.
    BookParts::SetText(ProgressBarLabel,
                       mission.ProcessNum < mission.ProcessMax
                           ? std::to_string(mission.ProcessNum) + " / " + std::to_string(mission.ProcessMax)
                           : Localised("MISSION_ALL_DONE"));
    // The test for a positive maximum avoids a division by zero and gives the full bar that goes
    // with the all-done text; 3 of 5 gives 0.6.
    if (eng::Image* bar = ProgressImage.get())
        bar->setFillAmount(mission.ProcessMax > 0 ? static_cast<float>(mission.ProcessNum) /
                                                        static_cast<float>(mission.ProcessMax)
                                                  : 1.0f);
    RefreshActiveStatus();
    if (eng::Button* button = SwitchButton.get()) {
        // Without this clear, a row started again would run several handlers on one press.
        button->onClick.clear();
        // The handler holds a Ref, not this, so it notices a row that is gone. It reads the
        // mission when pressed, not when wired.
        const eng::Ref<PageContainerMission> self(*this);
        button->onClick.add([self] {
            PageContainerMission* row = self.get();
            if (row == nullptr) return;
            if (row->_audioController != nullptr) row->_audioController->PlayAudioEvent(BUTTON_AUDIO);
            if (row->_onSwitchMissionAction) row->_onSwitchMissionAction(row->_missionDetail.MissionID);
        });
    }
}

void PageContainerMission::RefreshActiveStatus() {
    // Unavailable wins over active, so exactly one of the three state icons is asked to show, even
    // for a locked mission flagged IsActive.
    const bool unavailable = _missionDetail.IsLocked || _missionDetail.IsRestricted;
    const bool active = !unavailable && _missionDetail.IsActive;
    BookParts::Show(UnavailableMissionIcon, unavailable);
    BookParts::Show(AvailableMissionIcon, !unavailable && !active);
    BookParts::Show(ActiveMissionIcon, active);
    BookParts::Show(ActiveMissionDecor, active);
    BookParts::ShowPart(SwitchButton, !active);
    // Full alpha is written back too, because a reused row may still be dimmed from its last
    // mission.
    const float alpha = unavailable ? DISABLE_ALPHA : 1.0f;
    if (eng::Button* button = SwitchButton.get())
        if (eng::Image* image = button->sceneObject().getComponent<eng::Image>()) image->color.a = alpha;
    if (eng::RichLabel* title = MissionLabel.get()) title->color.a = alpha;
    if (eng::Image* bar = ProgressImage.get()) bar->color.a = alpha;
    if (unavailable)
        BookParts::SetText(SwitchButtonText, "-");
    else if (!active)
        BookParts::SetText(SwitchButtonText, Localised("MISSION_SWITCH"));
}

}  // namespace VerrinGamePlatform::UI

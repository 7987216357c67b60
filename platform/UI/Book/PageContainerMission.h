#pragma once
// One mission's row in the book's missions chapter: "#<number> <title>", its progress ("<flown> / <of>",
// or the all-done text with a full bar) and its state: unavailable (locked or restricted, dimmed, "-" on
// its button), active (no button) or available (a switch button). The button asks the section to switch
// the bird's mission to this one. Rows are reused by position across pages.
#include <functional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform/Data/MissionDetail.h"
#include "platform/UI/Book/PageContainer.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::UI {

class PageContainerMission : public PageContainer {
public:
    using SwitchMissionAction = std::function<void(const std::string& missionID)>;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;

    class Factory : public eng::Factory<PageContainerMission> {
    public:
        using eng::Factory<PageContainerMission>::Create;
        PageContainerMission& Create(const Data::MissionDetail& missionDetail,
                                     SwitchMissionAction onSwitchMissionAction);
    };
    static constexpr const char* TemplateName = "PageContainerMission";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr float DISABLE_ALPHA = 0.5f;
    static constexpr const char* BUTTON_AUDIO = "GUI/Button_Activate";

    // ---- The template's parts ----
    eng::Ref<eng::RichLabel> MissionLabel, SwitchButtonText, ProgressBarLabel;
    eng::Ref<eng::Button> SwitchButton;
    eng::Ref<eng::SceneObject> UnavailableMissionIcon, AvailableMissionIcon, ActiveMissionIcon,
        ActiveMissionDecor, Divider;
    eng::Ref<eng::Image> ProgressImage;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<IAudioController>>;
    void Init(ILocalisationProvider* localisation, IAudioController* audioController);

    // The row's mission (copied) and the switch it asks for.
    void Setup(const Data::MissionDetail& missionDetail, SwitchMissionAction onSwitchMissionAction);
    void ManualStart() override;
    void RefreshActiveStatus();
    const Data::MissionDetail& MissionDetail() const { return _missionDetail; }
    // The title's number: the id's trailing digits read as a whole number ("mission_007" and "7" give 7).
    static int MissionNumber(const std::string& missionID);

private:
    std::string Localised(const std::string& key) const;

    ILocalisationProvider* _localisation = nullptr;
    IAudioController* _audioController = nullptr;
    Data::MissionDetail _missionDetail;
    SwitchMissionAction _onSwitchMissionAction;
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// The end-of-event summary (key "MINIEVENT_END_SUMMARY", scene "MenuMiniEventEndSummary"): that the event
// has finished, the medal earned and, for the finished event's type, its statistics. Opened with the end
// record by the interface root (at once, or after the end offer was declined or bought); it shows a copy
// and changes no saved state. Coming from a declined offer, the finished sentence and the first separator
// stay hidden, as the offer said so. Without a medal the medal area and the statistics stay hidden.
// Main thread only.
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Managers/MiniEventEndData.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Image;
class RichLabel;
class Scene;
class SceneObject;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class MiniEventManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class MiniEventSpecialRewardPanel;
class MiniEventTypeSummaryStatsContainer;

class MenuMiniEventEndSummaryView : public UIViewVGP {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr const char* SceneName = "MenuMiniEventEndSummary";

    struct EventTypeStatContainer {
        Data::MiniEventType MiniEventType = Data::MiniEventType::Undefined;
        eng::Ref<MiniEventTypeSummaryStatsContainer> TypeSummaryStatsContainer;
    };

    eng::Ref<eng::RichLabel> _titleText;
    eng::Ref<eng::SceneObject> _decorTop, _decorMiddle, _decorBottom;
    eng::Ref<eng::RichLabel> _eventFinishedText, _congratulationsText, _congratulationsTextEnd, _collectedText,
        _medalTypeText;
    eng::Ref<eng::Image> _medalImage;
    eng::Ref<MiniEventSpecialRewardPanel> _specialRewardPanel;
    eng::Ref<eng::SceneObject> _seperatorOne, _seperatorTwo;
    std::vector<EventTypeStatContainer> _eventTypeStatsContainerLookup;

    using Inject = eng::Deps<eng::Optional<Managers::MiniEventManager>, eng::Optional<ILocalisationProvider>,
                             eng::Optional<Sprites::AssetLoader>>;
    void Init(Managers::MiniEventManager* miniEventManager, ILocalisationProvider* localisation,
              Sprites::AssetLoader* assetLoader);

    void Setup(const Managers::MiniEventEndData& endData);
    void AssignMedalImage();
    void SetUpMiniEventTypeStatsContainer();

    // The record shown.
    const Managers::MiniEventEndData& EndData() const { return _miniEventEndData; }
    // The medal's name as the badge keys and the award sprites spell it, in its own case ("None" for none).
    static std::string MedalName(Enumerations::MiniEventMedalType medal);

    // Builds the menu's scene by code: the view on a canvas with its texts, the medal area, the detail
    // panel and a statistics panel per event type; the scene's container injects the view.
    static MenuMiniEventEndSummaryView& BuildScene(eng::Scene& scene);

private:
    eng::Routine FixLayout();
    std::string Text(const std::string& key, const std::vector<std::string>& strings = {}) const;

    Managers::MiniEventManager* _miniEventManager = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Managers::MiniEventEndData _miniEventEndData;
};

}  // namespace VerrinGamePlatform::UI

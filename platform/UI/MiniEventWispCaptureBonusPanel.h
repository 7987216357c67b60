#pragma once
// The capture-bonus panel a wild wisp baby's status panel opens from its information button: the wisp's
// rarity, the experience and capture chance it brings and, when the event has one, the capture goal's
// progress and reward. The status panel hands in everything it shows; the panel computes nothing. While
// it shows, its blocker covers the screen and the top-left HUD's hideable icons are hidden.
//
// A component of the wisp baby's status layer (Build makes it by code); its reward picture loads as its
// own task, canceled with it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Sprites/Sprite.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
class Slider;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class MiniEventCaptureGoalData;
}
namespace VerrinGamePlatform::Managers {
class MiniEventManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class TopLeftButtonsLayerTemplate;

class MiniEventWispCaptureBonusPanel : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    // What the panel was last opened with.
    struct Details {
        std::string title;
        std::shared_ptr<eng::Sprite> wispSprite;
        std::string captureChanceString;
        std::string experienceString;
        float rewardSpriteScale = 1.0f;
        std::shared_ptr<eng::Sprite> capturePointsSprite;
        std::string rarity;
        bool hasCaptureGoal = false;
        std::optional<std::int32_t> goalProgress, goalTarget;
        std::optional<std::string> goalReward;
    };

    // ---- Set up in the layout; any may be missing ----
    eng::Ref<eng::RichLabel> _titleMainLabel, _titleLabel, _descriptionLabel, _expLabel, _capChanceLabel;
    eng::Ref<eng::Image> _wispRarityImage, _wispRarityShadow, _capturePointsImage;
    eng::Ref<eng::RichLabel> _progressLabel;
    eng::Ref<eng::Slider> _progressBar;
    eng::Ref<eng::RichLabel> _rewardTypeLabel, _rewardCountLabel;
    eng::Ref<eng::Image> _rewardImage;
    eng::Ref<eng::SceneObject> _blocker;

    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>, eng::Optional<ILocalisationProvider>,
                             eng::Optional<Managers::MiniEventManager>,
                             eng::Optional<TopLeftButtonsLayerTemplate>>;
    void Init(Sprites::AssetLoader* assetLoader, ILocalisationProvider* localisation,
              Managers::MiniEventManager* miniEventManager, TopLeftButtonsLayerTemplate* topLeftButtons);

    // captureGoal may be null: the goal part is then left as it stood.
    virtual void ShowPanel(const std::string& title, std::shared_ptr<eng::Sprite> wispSprite,
                           const std::string& captureChanceString, const std::string& experienceString,
                           float rewardSpriteScale, std::shared_ptr<eng::Sprite> capturePointsSprite,
                           const std::string& rarity, const Data::MiniEventCaptureGoalData* captureGoal);
    void HidePanel();
    const Details& Shown() const { return _shown; }
    int TimesShown() const { return _timesShown; }
    bool TextInitialised() const { return _textInitialised; }

    // Builds the panel by code under parent, hidden, with every part and a full-screen blocker.
    static MiniEventWispCaptureBonusPanel& Build(eng::SceneObject& parent);

private:
    std::string Text(const std::string& key) const;

    Sprites::AssetLoader* _assetLoader = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Managers::MiniEventManager* _miniEventManager = nullptr;
    TopLeftButtonsLayerTemplate* _topLeftButtons = nullptr;
    bool _textInitialised = false;
    Details _shown;
    int _timesShown = 0;
};

}  // namespace VerrinGamePlatform::UI

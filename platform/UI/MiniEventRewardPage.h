#pragma once
// The reward page of the mini-event menu (every event type has it): the running event's reward path,
// where the player claims, the special reward block with its detail panel (hidden at each showing and
// hiding), the completed label, a debug button that grants points and, for the wisp events, a restyled
// header. The page changes no reward state itself: its nodes read the reward rules and call their claim
// action.
//
// The page's blocks show only while it shows. While it shows it follows the points (one connection, from its
// showing to its hiding) and redraws the path at each change. A new event rebinds the nodes to the new
// records for the page's life, so a cached menu never shows the last event's path or pictures. Main thread
// only.
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "platform/UI/MiniEventPage.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
class Sprite;
}  // namespace eng
namespace Quorrel::Forgewright {
class BuildConfiguration;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class IDecorationManager;
class MiniEventManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class MiniEventRewardPathBlock;
class MiniEventSpecialRewardBlock;
class MiniEventSpecialRewardPanel;
class StaticInterfaceLayer;

class MiniEventRewardPage : public MiniEventPage {
public:
    using BuildConfiguration = Quorrel::Forgewright::BuildConfiguration;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    // Our layout of the page under the parent: its block with the path, the texts, the completed label,
    // the header's pieces, the special reward block and its panel, and the debug button.
    static MiniEventRewardPage& Build(eng::SceneObject& parent, const std::string& name);

    eng::Ref<MiniEventRewardPathBlock> RewaredPathBlock;
    // The reward species and decoration, and the detail panel their buttons open over the page.
    eng::Ref<MiniEventSpecialRewardBlock> SpecialRewardBlock;
    eng::Ref<MiniEventSpecialRewardPanel> SpecialRewardPanel;
    eng::Ref<eng::Button> ButtonDebugGivePoints;
    eng::Ref<eng::Button> giftMilestoneRewardButton;
    eng::Ref<eng::SceneObject> BlockBacking, TopDecor, TopButtons;
    eng::Ref<eng::RichLabel> mileStoneProgressText, currentPointsText, nextRewardPointsText;
    eng::Ref<eng::SceneObject> completedText;
    eng::Ref<eng::Image> titleDecorationLeft, titleDecorationRight;

    using Inject = eng::Deps<eng::Optional<Managers::MiniEventManager>, eng::Optional<BuildConfiguration>,
                             eng::Optional<ILocalisationProvider>, eng::Optional<Sprites::AssetLoader>,
                             eng::Optional<Data::Reference>, eng::Optional<Managers::PlayerInventory>,
                             eng::Optional<StaticInterfaceLayer>, eng::Optional<Managers::CollectionManager>,
                             eng::Optional<Managers::IDecorationManager>>;
    void Init(Managers::MiniEventManager* miniEventManager, BuildConfiguration* buildConfiguration,
              ILocalisationProvider* localisationProvider, Sprites::AssetLoader* assetLoader,
              Data::Reference* reference, Managers::PlayerInventory* playerInventory,
              StaticInterfaceLayer* staticInterfaceLayer, Managers::CollectionManager* collectionManager,
              Managers::IDecorationManager* decorationManager);

    void ShowPage() override;
    void HidePage() override;
    void SetupPage();
    void RefreshPoints();
    void RefreshPoints(int basePoints, int buffPoints);
    void BindAllNodeData(bool firstStart);
    void DebugGive100Points();

protected:
    void CheckActive() override;
    void onEnable() override;

private:
    bool WispEvent() const;
    void SetUpPanelForWispMiniEvent();
    void HideSpecialRewardPanel();
    eng::Task<> LoadTitleDecoration();

    Managers::MiniEventManager* _miniEventManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    std::shared_ptr<eng::Sprite> _cachedTitleDecorationSprite;
    eng::Connection _eventStarted;
    // From the showing to the hiding.
    eng::Connection _pointsChanged;
};

}  // namespace VerrinGamePlatform::UI

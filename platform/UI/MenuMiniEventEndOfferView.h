#pragma once
// The end-of-event offer (key "MINIEVENT_END_OFFER", scene "MenuMiniEventEndOffer"): that the event has
// finished, how far the points reached into the next milestone, and that milestone's reward (an egg or
// a decoration) for HC. Opened with the end record by the interface root; the record is a copy held as
// long as the view shows it, and nothing saves it.
//
// Buying goes through the mini-event HC purchase: too little HC opens the can't-afford dialog and the
// shop, whose close reopens this offer on the same record; otherwise the confirmation makes the unlock
// button inert, and 0.1 s later the purchase runs once for a record whose offer is still open and whose
// price the player still holds. Whether an egg goes to storage is decided before the purchase places
// it. After the reveal the summary follows (through the egg-in-storage notice when it went there);
// declining opens the summary on the record with its offer still marked. `Setup` makes the unlock
// button interactable again, as the scene is cached. Main thread only.
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Managers/MiniEventEndData.h"
#include "platform/UI/MiniEventHCPurchase.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
class Slider;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class DecorationManager;
class MiniEventManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class InterfaceButton;
class MiniEventOpenPackAnim;
class MiniEventSpecialRewardPanel;
class StaticInterfaceLayer;

class MenuMiniEventEndOfferView : public UIViewVGP {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;

    static constexpr const char* SceneName = "MenuMiniEventEndOffer";
    static constexpr float FILL_FADE_TIME = 0.8f;

    eng::Ref<eng::Image> pointsIcon;
    eng::Ref<eng::Slider> pointsProgress;
    eng::Ref<eng::RichLabel> pointsText;
    eng::Ref<eng::Image> fillFade;
    eng::Ref<InterfaceButton> unlockButton;
    eng::Ref<eng::RichLabel> unlockCostText;
    eng::Ref<eng::RichLabel> eventFinishedText;
    eng::Ref<MiniEventSpecialRewardPanel> specialRewardPanel;
    eng::Ref<MiniEventOpenPackAnim> openPackAnimPanel;
    eng::Ref<eng::Image> rewardIcon, eggIcon;
    eng::Ref<eng::RichLabel> rewardName;
    eng::Ref<eng::Image> abilityIcon;
    // The layout's buttons of the reward's picture and of declining (unlocking is `unlockButton`'s).
    eng::Ref<eng::Button> rewardButton, declineButton;

    using Inject =
        eng::Deps<Managers::MiniEventManager&, eng::Optional<Sprites::AssetLoader>,
                  eng::Optional<IAudioController>, Managers::PlayerInventory&, eng::Optional<IDialogManager>,
                  Data::Reference&, StaticInterfaceLayer&, eng::Optional<ILocalisationProvider>,
                  eng::Optional<Managers::DecorationManager>>;
    void Init(Managers::MiniEventManager& miniEventManager, Sprites::AssetLoader* assetLoader,
              IAudioController* audioController, Managers::PlayerInventory& playerInventory,
              IDialogManager* dialogManager, Data::Reference& reference,
              StaticInterfaceLayer& staticInterfaceLayer, ILocalisationProvider* localisation,
              Managers::DecorationManager* decorationManager);

    void Setup(const Managers::MiniEventEndData& endData);
    void OnRewardClicked();
    void OnUnlockClicked();
    void OnDeclineClicked();

    // The record shown (the updated one after a purchase).
    const Managers::MiniEventEndData& EndData() const { return _miniEventEndData; }
    bool IsRewardDecor() const;
    bool IsRewardEgg() const;
    // The species of an egg reward; empty for any other.
    std::string GetRewardEggSpecies() const;

    // Builds the menu's scene by code: the view on a canvas with its points, reward, buttons, detail
    // panel and reveal panel; the scene's container injects the view.
    static MenuMiniEventEndOfferView& BuildScene(eng::Scene& scene);

protected:
    void onEnable() override;

private:
    eng::Task<> SetupPointsIcon(Data::MiniEventType eventType);
    eng::Task<> SetupReward(std::string rewardID);
    eng::Routine StartFillFade();
    void PlayButtonAudio() const;
    void PurchaseOffer();
    void ShowOpenRewardAnimation(bool sentToStorage);
    void OpenEggSentToStorageDialog();
    void CloseThenOpenSummary();

    Managers::MiniEventManager* _miniEventManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    IAudioController* _audioController = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    IDialogManager* _dialogManager = nullptr;
    Data::Reference* _reference = nullptr;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Managers::DecorationManager* _decorationManager = nullptr;
    MiniEventHCPurchase _purchase;
    Managers::MiniEventEndData _miniEventEndData;
    eng::RoutineHandle _fillFadeRoutine;
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// The species page's summoning panel: for the species' set, rarity and size, the strongest flower the
// player holds or can fuse (a SummonItemDisplay each), a button that fuses those flowers, places them at
// the incubator and flies the camera there, and a top-up offer that sells for hard currency the flowers
// still missing to reach each trait's whole (100 %) flower. Hidden before the frog's tutorial step, for a
// set not yet available and for special sets. Every SetUp rebuilds the panel from the player's flowers.
//
// The top-up spends and gives in one frame, from what the panel shows when the purchase is confirmed:
// the balance is checked again then, so a confirm that can no longer be paid spends nothing. Main thread
// only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"
#include "platform/Enumerations/SummonTrait.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
class UiRect;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace VerrinGamePlatform::Data {
class Reference;
class SpeciesItem;
class SummonFlowerItem;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class EntityManager;
class ForestManager;
class PlayerInventory;
class SummonManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class StaticInterfaceLayer;
class SummonItemDisplay;

class SpeciesPageSummoningArea : public eng::Component {
public:
    using FlowerPtr = std::shared_ptr<Data::SummonFlowerItem>;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using CameraManager = Quorrel::Groundwell::CameraManager;

    class Factory : public eng::Factory<SpeciesPageSummoningArea> {};
    static constexpr const char* TemplateName = "SpeciesPageSummoningArea";
    static void BuildTemplate(eng::SceneObject& object);

    static constexpr const char* UNLOCK_TUTORIAL_STEP = "unlockFrog";
    static constexpr float INCUBATOR_ZOOM = 0.35f;

    // ---- The template's parts ----
    eng::Ref<eng::UiRect> _mainPanel;
    eng::Ref<SummonItemDisplay> _setDisplay, _rarityDisplay, _sizeDisplay;
    eng::Ref<eng::Button> _fusePlaceButton;
    eng::Ref<eng::RichLabel> _fusePlaceButtonText;
    eng::Ref<eng::SceneObject> _topUpParent;
    eng::Ref<eng::Image> _topUpItemMiddle, _topUpItemLeft, _topUpItemRight, _topUpItemBottom;
    eng::Ref<eng::Button> _topUpButton;
    eng::Ref<eng::RichLabel> _topUpCostText;
    eng::Ref<eng::SceneObject> CantSummonPanel;
    eng::Ref<eng::RichLabel> _cantSummonExplanationText;
    eng::Color _summonButtonTextColor{1, 1, 1, 1};
    eng::Color _cantSummonButtonTextColor{0.6f, 0.6f, 0.6f, 1.0f};

    using Inject = eng::Deps<eng::Optional<Data::Reference>, eng::Optional<Managers::PlayerInventory>,
                             eng::Optional<Managers::SummonManager>, eng::Optional<AnalyticsManager>,
                             eng::Optional<CameraManager>, eng::Optional<Managers::EntityManager>,
                             eng::Optional<StaticInterfaceLayer>, eng::Optional<Sprites::AssetLoader>,
                             eng::Optional<ILocalisationProvider>, eng::Optional<Managers::ForestManager>,
                             eng::Optional<IDialogManager>, eng::Optional<Managers::CollectionManager>>;
    void Init(Data::Reference* reference, Managers::PlayerInventory* playerInventory,
              Managers::SummonManager* summonManager, AnalyticsManager* analyticsManager,
              CameraManager* cameraManager, Managers::EntityManager* entityManager,
              StaticInterfaceLayer* staticInterfaceLayer, Sprites::AssetLoader* assetLoader,
              ILocalisationProvider* localisation, Managers::ForestManager* forestManager,
              IDialogManager* dialogManager, Managers::CollectionManager* collectionManager);

    // The panel's parts built in code under the object (the template's); its lines are given the sprite
    // loader as the panel is.
    static void BuildParts(eng::SceneObject& object, SpeciesPageSummoningArea& area);

    void SetUp(std::shared_ptr<Data::SpeciesItem> species);
    void HandleFuseAndPlaceButtonTapped();
    void HandleTopUpButtonTapped();
    void SetUpCantSummonPanel(const std::string& explanationKey);

    // ---- What the panel shows, for whoever reads it ----
    bool CanSummon() const { return _canSummon; }
    bool SummonWillFuse() const { return _summonWillFuse; }
    int TopUpCost() const { return _topUpCost; }
    const std::vector<FlowerPtr>& AllMaxSummonItems() const { return _allMaxSummonItems; }
    const std::vector<FlowerPtr>& TopUpItems() const { return _topUpItems; }

protected:
    virtual bool IsSummonAvailable() { return true; }
    virtual void OpenIncubatorStatusPanel(Entities::GameEntity& /*incubatorEntity*/) {}
    virtual void SummonImmediately(Entities::GameEntity& /*incubatorEntity*/) {}

private:
    struct Trait {
        Enumerations::SummonTrait type;
        std::string value;
        eng::Ref<SummonItemDisplay> display;
    };
    std::vector<Trait> Traits() const;
    // The trait's whole flower; null (logged) when the tables cannot name it.
    FlowerPtr WholeFlower(const Trait& trait);
    bool SetUpSummonItems(const Data::SpeciesItem& species);
    void SetUpSummonButton();
    void SetUpTopUpPanel(const Data::SpeciesItem& species);
    void Show(bool shown);
    void BuyTopUp();
    std::string Text(const std::string& key) const;

    Data::Reference* _reference = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    Managers::SummonManager* _summonManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    CameraManager* _cameraManager = nullptr;
    Managers::EntityManager* _entityManager = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Managers::ForestManager* _forestManager = nullptr;
    IDialogManager* _dialogManager = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;

    std::shared_ptr<Data::SpeciesItem> _species;
    int _topUpCost = 0;
    std::vector<FlowerPtr> _allMaxSummonItems;
    std::vector<FlowerPtr> _topUpItems;
    bool _canSummon = false;
    bool _summonWillFuse = false;
};

}  // namespace VerrinGamePlatform::UI

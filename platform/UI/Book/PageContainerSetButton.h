#pragma once
// One tile of a set page: a species of the set (its small picture, backing, shadow, name, level and
// attention badge) or, on the event set pages, the set's reward decoration. Pressing a species tile
// opens that species' book page. The set page makes tiles through the factory and reuses them for other
// species as pages turn, so every step of a display checks, after each picture load, that the tile
// still shows the species it started with, and starts over (at most three times) when it was reused
// meanwhile. The picture loads are the tile's own tasks, ended when it goes; a picture that does not
// load leaves its image hidden. The looks (material and tint) are kept as data for whoever reads them.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
class Sprite;
class UiRect;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class SpeciesItem;
}
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class IDecorationManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class AttentionBadge;
class ButtonDownStateHandler;
class LevelDisplay;
class MenuBookTemplateView;
class OnOffSpriteSwitcher;
class RarityGraphicTinter;
class Section;

class PageContainerSetButton : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using SpeciesPtr = std::shared_ptr<Data::SpeciesItem>;
    using OpenSpeciesAction = std::function<void(const std::string& speciesID)>;

    class Factory : public eng::Factory<PageContainerSetButton> {
    public:
        using eng::Factory<PageContainerSetButton>::Create;
        PageContainerSetButton& Create(MenuBookTemplateView* menuBookView, Section* section,
                                       SpeciesPtr speciesItem, const std::string& setID);
        PageContainerSetButton& CreateDecorationButton(MenuBookTemplateView* menuBookView, Section* section,
                                                       const std::string& decorationID,
                                                       const std::string& setID);
    };
    static constexpr const char* TemplateName = "PageContainerSetButton";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr float NAME_LABEL_MIN_WIDTH = 112.0f;

    // ---- The template's parts (optional unless said) ----
    eng::Ref<eng::UiRect> rect;
    eng::Ref<eng::Image> speciesIcon;
    eng::Ref<eng::Image> speciesShadow;
    eng::Ref<eng::RichLabel> speciesNameLabel;
    eng::Ref<eng::SceneObject> socialLevelContainer;
    eng::Ref<eng::RichLabel> socialLevelRequirementLabel;
    eng::Ref<eng::SceneObject> AttentionBadge;
    eng::Ref<eng::RichLabel> AttentionBadgeLabel;
    eng::Ref<UI::AttentionBadge> _attentionBadge;
    eng::Ref<eng::SceneObject> Level5;
    eng::Ref<LevelDisplay> _levelDisplay;
    eng::Ref<eng::SceneObject> BackingExtras;
    eng::Ref<eng::Image> BackingOverview1, BackingOverview2;
    eng::Ref<eng::Image> RarityOverlay;
    eng::Ref<RarityGraphicTinter> _lockedIconRarityTinter, _backingRarityTinter;
    eng::Ref<OnOffSpriteSwitcher> _decorBackingSwitcher;
    eng::Color _lockedDecorationIconColour{0.5f, 0.5f, 0.5f, 1.0f};
    eng::Ref<ButtonDownStateHandler> _buttonDownStateHandler;
    bool CustomGridLayout = false;
    bool _showUnlockAnimationForSocialSpecies = false;
    float _fadeInDuration = 0.3f;
    bool _showGlowOnLockedSetSpecies = false;
    float _setLockedAlpha = 0.25f;
    float _setLockedGlowAlpha = 0.25f;
    float _shadowOpacity = 0.8f;

    // The species-page callback of a species tile.
    OpenSpeciesAction OpenSpeciesPage;
    // The tile's top-level object, placed by the set page.
    eng::Ref<eng::SceneObject> Parent;
    // The name label's left and right offsets: a tile narrower than 112 lets its name run wider.
    eng::Vector2 NameLabelOffsets{0.0f, 0.0f};
    // The picture's material name as last set (the book's locked or unlocked one).
    std::string IconMaterial;
    // Display runs started, and those that ran to their end, for whoever watches reuse.
    int DisplaysStarted = 0;
    int DisplaysCompleted = 0;

    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>, eng::Optional<Managers::CollectionManager>,
                             eng::Optional<Managers::PlayerInventory>, eng::Optional<ILocalisationProvider>,
                             eng::Optional<Managers::IDecorationManager>>;
    void Init(Sprites::AssetLoader* assetLoader, Managers::CollectionManager* collectionManager,
              Managers::PlayerInventory* playerInventory, ILocalisationProvider* localisation,
              Managers::IDecorationManager* decorationManager);

    PageContainerSetButton& Setup(MenuBookTemplateView* menuBookView, Section* section,
                                  SpeciesPtr speciesItem, const std::string& setID);
    PageContainerSetButton& SetupDecorationButton(MenuBookTemplateView* menuBookView,
                                                  const std::string& decorationID, const std::string& setID);
    // Shows the tile and starts its display without waiting.
    void ManualStart();
    eng::Task<> SetupSpecies(int retryCount);
    // Fills the picture caches the display will use; shows nothing.
    void PreloadSprite();
    void SetButtonPressed();

    bool IsDecor() const;
    const SpeciesPtr& SpeciesData() const { return _speciesItem; }
    const std::string& SpeciesID() const { return _speciesID; }
    const std::string& DecorationID() const { return _decorationID; }
    const std::string& SetID() const { return _setID; }
    // The badge's number as last set: book stages reached and not claimed.
    int AttentionCount() const { return _attentionCount; }

protected:
    void onDestroy() override;

private:
    // Each answers false when the tile was reused while it loaded (and then changed nothing).
    eng::Task<bool> SetPicture(SpeciesPtr species, bool discovered, bool setUnlocked);
    eng::Task<bool> SetBacking(SpeciesPtr species, bool discovered, bool setUnlocked);
    eng::Task<bool> SetRarityOverlay(SpeciesPtr species, bool discovered);
    eng::Task<> SetupDecoration();
    eng::Task<> Preload(SpeciesPtr species);
    void SetLabelsAndBadges(const Data::SpeciesItem& species, bool discovered);
    // The run is still this button's: it shows the species it started with.
    bool StillShows(const std::string& speciesID) const;
    eng::Task<> Retry(int retryCount);
    MenuBookTemplateView* Book() const;

    Sprites::AssetLoader* _assetLoader = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Managers::IDecorationManager* _decorationManager = nullptr;

    SpeciesPtr _speciesItem;
    std::string _decorationID;
    std::string _setID;
    std::string _speciesID;
    eng::Ref<MenuBookTemplateView> _menuBookView;
    int _attentionCount = 0;
    bool _retryQueued = false;
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// One decoration group in the book's decorations chapter: its one, two or three pieces (owned ones in
// colour), the group's name, scientific text and fact, unlocked piece by piece, and, where the game's book
// settings ask for it, a claim marker over the locked fact while the group waits to be claimed. A claim is
// recorded once by the decoration rules and lowers the tab's badge once. The section reuses its three
// containers by position: a container without a group hides its root.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainer.h"
#include "platform/UI/OnOffSpriteSwitcher.h"
#include "platform/UI/ReticleUITemplate.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
class UiRect;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class DecorationItem;
}
namespace VerrinGamePlatform::Managers {
class DecorationManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class PageContainerDecoration : public PageContainer {
public:
    using DecorList = std::vector<std::shared_ptr<Data::DecorationItem>>;
    using DecrementAttentionBadgeAction = MenuBookTemplateView::DecrementAttentionBadgeAction;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    class Factory : public eng::Factory<PageContainerDecoration> {
    public:
        using eng::Factory<PageContainerDecoration>::Create;
        // `decorItems` null: an empty slot.
        PageContainerDecoration& Create(MenuBookTemplateView* menuBookView,
                                        std::shared_ptr<const DecorList> decorItems,
                                        DecrementAttentionBadgeAction decrementAttentionBadge);
    };
    static constexpr const char* TemplateName = "PageContainerDecoration";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr const char* LOCKED_KEY = "GLISSOMPEDIA_DECORATION_PAGE_UNLOCK";

    // ---- The template's parts and settings ----
    eng::Ref<eng::RichLabel> TitleLabel, SciNameLabel, DescLabel, _lockedText, ScribbleText;
    eng::Ref<eng::SceneObject> _deco1Container, _deco2Container, _deco3Container;
    eng::Ref<eng::Image> _decoSprite1A, _decoSprite2A, _decoSprite2B, _decoSprite3A, _decoSprite3B,
        _decoSprite3C;
    eng::Ref<OnOffSpriteSwitcher> _deco1ASwitcher, _deco2ASwitcher, _deco2BSwitcher, _deco3ASwitcher,
        _deco3BSwitcher, _deco3CSwitcher;
    eng::Ref<eng::SceneObject> Divider, _particleTarget;
    bool _shouldOverrideLockedColour = false;
    eng::Color _lockedDecorationIconColour{1, 1, 1, 1};
    bool _alwaysShowName = false;
    bool _showDescriptionIfAnyUnlocked = false;
    bool _useSeparateLockedText = false;

    using Inject = eng::Deps<eng::Optional<Configuration::VGPGameConfiguration>,
                             eng::Optional<Managers::DecorationManager>, eng::Optional<ILocalisationProvider>,
                             eng::Optional<ReticleUITemplate::Factory>, eng::Optional<Sprites::AssetLoader>>;
    void Init(Configuration::VGPGameConfiguration* gameConfig, Managers::DecorationManager* decorationManager,
              ILocalisationProvider* localisation, ReticleUITemplate::Factory* reticleFactory,
              Sprites::AssetLoader* assetLoader);

    // Re-targets the container; ManualStart shows the group.
    void Setup(MenuBookTemplateView* menuBookView, std::shared_ptr<const DecorList> decorItems);
    void ManualStart() override;
    void SetUpLabels();

    // The group shown, null for an empty slot.
    const DecorList* DecorItems() const { return _decorItems.get(); }
    ReticleUITemplate* Reticle() const { return _reticle.get(); }
    // The marker's press: the group's claim recorded once, the badge lowered, the labels again.
    void ClaimGroup();
    // The material of the look each of the six pictures got last (1A, 2A, 2B, 3A, 3B, 3C).
    const std::array<std::string, 6>& Materials() const { return _materials; }

private:
    struct Slot {
        eng::Ref<eng::Image> PageContainerDecoration::*image;
        eng::Ref<OnOffSpriteSwitcher> PageContainerDecoration::*switcher;
    };
    void SetImages();
    eng::Task<> LoadImage(std::size_t slot, std::shared_ptr<Data::DecorationItem> item,
                          eng::SceneObject* layout, int generation);
    bool Owned(std::size_t index) const;
    std::string Localised(const std::string& key) const;
    std::string GroupID() const;
    void DestroyReticle();

    Configuration::VGPGameConfiguration* _gameConfig = nullptr;
    Managers::DecorationManager* _decorationManager = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    ReticleUITemplate::Factory* _reticleFactory = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    eng::Ref<MenuBookTemplateView> _menuBookView;
    std::shared_ptr<const DecorList> _decorItems;
    DecrementAttentionBadgeAction _decrementAttentionBadge;
    eng::Ref<ReticleUITemplate> _reticle;
    std::array<std::string, 6> _materials;
    int _generation = 0;
};

}  // namespace VerrinGamePlatform::UI

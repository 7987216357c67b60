#pragma once
// The book's set pages as the book's scene makes them: the sets sections, set pages and tiles from their
// templates through their factories in a container, over the collection rules of the rules fixture, a
// sprite loader over in-memory atlases, a text table, a scripted mini-event double and a book view that
// is never started (its swipe state and looks are all a set page reads of it). Tiles take their size
// from their species' size word, since the tests ship no picture sizes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Content/AssetType.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerSet.h"
#include "platform/UI/Book/PageContainerSetButton.h"
#include "platform/UI/Book/PageContainerSetEvent.h"
#include "platform/UI/Book/SectionSets.h"
#include "platform/UI/Book/SectionSetsEvent.h"
#include "platform/UI/ReticleUITemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"
#include "tests/support/RulesFixture.h"
#include "tests/support/SpriteContent.h"
#include "tests/support/TableLocalisationProvider.h"

namespace test {

// What the set pages ask of the mini-event rules, as the test sets it.
class BookMiniEvents : public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    std::string currentSet, nextSet;
    bool active = false;
    int secondsToNext = -1;
    std::optional<std::string> preferredCurrent, preferredNext;
    bool personalised = true;
    bool nextSetInData = false;

    bool IsCurrentMiniEventSet(const std::string& setID) const override { return setID == currentSet; }
    bool IsNextMiniEventSet(const std::string& setID) const override { return setID == nextSet; }
    bool AnyEventActive() const override { return active; }
    int GetTimeUntilNextMiniEvent() const override { return secondsToNext; }
    std::optional<std::string> TryGetPreferredRewardSetForCurrentEvent() const override {
        return preferredCurrent;
    }
    std::optional<std::string> TryGetPreferredRewardSetForNextEvent() const override { return preferredNext; }
    bool AreNextEventRewardsPersonalised() const override { return personalised; }
    bool IsNextEventRewardSetInData() const override { return nextSetInData; }
};

class SetsBookFixture : public RulesFixture {
protected:
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using SectionSets = VerrinGamePlatform::UI::SectionSets;
    using SectionSetsEvent = VerrinGamePlatform::UI::SectionSetsEvent;
    using PageContainerSet = VerrinGamePlatform::UI::PageContainerSet;
    using PageContainerSetButton = VerrinGamePlatform::UI::PageContainerSetButton;
    using MenuBookTemplateView = VerrinGamePlatform::UI::MenuBookTemplateView;
    using PediaBookSection = VerrinGamePlatform::Enumerations::PediaBookSection;

    SetsBookFixture() {
        loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr,
                    nullptr);
        eng::SceneObject& bookObject = engine.createObject("MenuBook");
        bookObject.setActive(false);
        book = &bookObject.addComponent<MenuBookTemplateView>();
        book->LockedMaterial = "locked";
        book->UnlockedMaterial = "unlocked";
        book->LockedColour = {0.2f, 0.2f, 0.2f, 1.0f};
        book->UnLockedColour = {1.0f, 1.0f, 1.0f, 1.0f};
        container.bindInstance<VerrinGamePlatform::Managers::CollectionManager>(rules);
        container.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        container.bindInstance<VerrinGamePlatform::Data::Reference>(reference);
        container.bindInstance<AssetLoader>(loader);
        container.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        container.bindInstance<VerrinGamePlatform::Managers::IMiniEventManager>(bookEvents);
        container.bindInstance<Quorrel::Audio::IAudioController>(audio);
        Bind<PageContainerSetButton>();
        Bind<PageContainerSet>();
        Bind<VerrinGamePlatform::UI::PageContainerSetEvent>();
        Bind<SectionSets>();
        Bind<SectionSetsEvent>();
        VerrinGamePlatform::Installers::BindTemplateFactory<
            VerrinGamePlatform::UI::ReticleUITemplate::Factory>(
            container,
            {"Reticle",
             [](eng::SceneObject& o) { o.addComponent<VerrinGamePlatform::UI::ReticleUITemplate>(); }},
            "Reticle");
    }

    template <class Kind>
    void Bind() {
        VerrinGamePlatform::Installers::BindTemplateFactory<typename Kind::Factory>(
            container, {Kind::TemplateName, &Kind::BuildTemplate}, Kind::TemplateName);
    }

    // Builds the container and the tables (call once the test's rows are in).
    void Start() {
        reference.ManualStart();
        container.build();
    }

    // A section as the book makes one, its tiles sized by size word, laid out again with `configure`.
    template <class Kind = SectionSets>
    Kind& MakeSection(
        const std::function<void(VerrinGamePlatform::UI::SetsLayout::Settings&)>& configure = {}) {
        auto& section = container.resolve<typename Kind::Factory>().Create(
            *book, [this](const std::string& id) { openedSpecies.push_back(id); },
            [this](PediaBookSection kind) { decremented.push_back(kind); });
        section.LayoutSettings()._usePredeterminedButtonSizes = true;
        if (configure) configure(section.LayoutSettings());
        section.RefreshSetLayouts();
        return section;
    }
    // Shows a page of the section as the book does.
    static void Open(VerrinGamePlatform::UI::Section& section, int page) {
        section.SetSectionActivePageIndex(0);
        section.JumpPages(page);
    }

    // A species of the set with its display order and size word.
    std::shared_ptr<SpeciesItem> AddSpecies(const std::string& id, const std::string& set, int order,
                                            const std::string& rarity = "Common",
                                            const std::string& size = "Small") {
        auto species = Species(id, set, rarity, size);
        species->displayOrder = order;
        table<SpeciesItem>().items.push_back(species);
        return species;
    }
    std::shared_ptr<SetDetailsItem> AddSet(const std::string& id, int index, int setType, int order) {
        auto set = MakeSet(id, index, setType);
        set->displayOrder = order;
        table<SetDetailsItem>().items.push_back(set);
        return set;
    }
    void Mature(const std::string& speciesID, int highestLevel = 0, int claimedStage = 0) {
        auto& counters = Counters(speciesID);
        counters.numMatured = 1;
        counters.highestLevelReached = highestLevel;
        counters.pediaClaimStage = claimedStage;
    }

    // The small pictures of a set's species, in an in-memory atlas.
    void AddSetAtlas(const std::string& setID, const std::vector<std::string>& speciesIDs) {
        engine.content().addAsset(SetAtlasAddress(setID), eng::AssetType::Atlas, atlasText(speciesIDs));
    }
    static std::string SetAtlasAddress(const std::string& setID) {
        return VerrinGamePlatform::Constants::VerrinConstants::addresses().at("glissompediaSetsPath") + "/" +
               setID + "/" + setID + ".spriteatlas";
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.tick(0.1);
    }

    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    AssetLoader loader;
    TableLocalisationProvider texts;
    BookMiniEvents bookEvents;
    MenuBookTemplateView* book = nullptr;
    eng::Container container;
    std::vector<std::string> openedSpecies;
    std::vector<PediaBookSection> decremented;
};

}  // namespace test

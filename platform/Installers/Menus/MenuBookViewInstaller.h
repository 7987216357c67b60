#pragma once
// The book scene's installer: binds the book's view (on the scene object the scene sets), the chapter
// title page's factory and the factory of every section kind the game shows, each from its kind's
// template, into the menu scene's container. Each kind's maker goes into the book's section makers,
// which the view takes with its services and runs once per kind as it builds its sections; a maker
// resolves its factory from this container when it runs. Only the scene's builder includes it.
#include <memory>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RemarkableManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Particles/UIParticleEffectFactory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookSectionFactories.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerChapter.h"
#include "platform/UI/Book/PageContainerGoal.h"
#include "platform/UI/Book/PageContainerSet.h"
#include "platform/UI/Book/PageContainerSetButton.h"
#include "platform/UI/Book/PageContainerSetEvent.h"
#include "platform/UI/Book/PageContainerDecoration.h"
#include "platform/UI/Book/PageContainerMission.h"
#include "platform/UI/Book/SectionContents.h"
#include "platform/UI/Book/SectionCreatures.h"
#include "platform/UI/Book/SectionDecorations.h"
#include "platform/UI/Book/SectionMissions.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/Book/SectionGoals.h"
#include "platform/UI/Book/SectionSets.h"
#include "platform/UI/Book/SectionSetsEvent.h"
#include "platform/UI/Book/SectionSpecies.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

class MenuBookViewInstaller : public eng::Installer {
public:
    using PediaBookSection = Enumerations::PediaBookSection;

    eng::Ref<eng::SceneObject> view;

    void InstallBindings(eng::Container& container) override {
        using namespace UI;
        BindTemplateFactory<PageContainerChapter::Factory>(
            container,
            ObjectTemplate{PageContainerChapter::TemplateName, &PageContainerChapter::BuildTemplate},
            PageContainerChapter::TemplateName);
        auto makers = std::make_unique<BookSectionFactories>();
        // The chapters, one line each: the kind's factory and how the book's callbacks reach it.
        BindBookSection<SectionContents>(
            container, *makers, PediaBookSection::Contents,
            [](SectionContents::Factory& factory, MenuBookTemplateView& book) -> Section& {
                return factory.Create(book);
            });
        // The set pages and their tiles, which the two set chapters share.
        BindTemplateFactory<PageContainerSetButton::Factory>(
            container, ObjectTemplate{PageContainerSetButton::TemplateName, &PageContainerSetButton::BuildTemplate},
            PageContainerSetButton::TemplateName);
        BindTemplateFactory<PageContainerSet::Factory>(
            container, ObjectTemplate{PageContainerSet::TemplateName, &PageContainerSet::BuildTemplate},
            PageContainerSet::TemplateName);
        BindTemplateFactory<PageContainerSetEvent::Factory>(
            container, ObjectTemplate{PageContainerSetEvent::TemplateName, &PageContainerSetEvent::BuildTemplate},
            PageContainerSetEvent::TemplateName);
        BindBookSection<SectionSets>(container, *makers, PediaBookSection::Sets,
                                     [](SectionSets::Factory& factory, MenuBookTemplateView& book) -> Section& {
                                         return factory.Create(book, book.OpenSpeciesSection(),
                                                               book.DecrementAttentionBadge());
                                     });
        BindBookSection<SectionSetsEvent>(
            container, *makers, PediaBookSection::EventSets,
            [](SectionSetsEvent::Factory& factory, MenuBookTemplateView& book) -> Section& {
                return factory.Create(book, book.OpenSpeciesSection(), book.DecrementAttentionBadge());
            });
        BindTemplateFactory<SpeciesPageSummoningArea::Factory>(
            container,
            ObjectTemplate{SpeciesPageSummoningArea::TemplateName, &SpeciesPageSummoningArea::BuildTemplate},
            SpeciesPageSummoningArea::TemplateName);
        // The one-species page, made for the species the book shows when it is made.
        BindBookSection<SectionSpecies>(
            container, *makers, PediaBookSection::Species,
            [](SectionSpecies::Factory& factory, MenuBookTemplateView& book) -> Section& {
                return factory.Create(book, book.DecrementAttentionBadge(), book.CurrentSpecies);
            });
        // The chapters of the garden's other inhabitants, each made with the book's badge decrement.
        BindTemplateFactory<PageContainerDecoration::Factory>(
            container, ObjectTemplate{PageContainerDecoration::TemplateName, &PageContainerDecoration::BuildTemplate},
            PageContainerDecoration::TemplateName);
        BindTemplateFactory<PageContainerMission::Factory>(
            container, ObjectTemplate{PageContainerMission::TemplateName, &PageContainerMission::BuildTemplate},
            PageContainerMission::TemplateName);
        BindBookSection<SectionCreatures>(
            container, *makers, PediaBookSection::Creatures,
            [](SectionCreatures::Factory& factory, MenuBookTemplateView& book) -> Section& {
                return factory.Create(book, book.DecrementAttentionBadge());
            });
        BindBookSection<SectionDecorations>(
            container, *makers, PediaBookSection::Decorations,
            [](SectionDecorations::Factory& factory, MenuBookTemplateView& book) -> Section& {
                return factory.Create(book, book.DecrementAttentionBadge());
            });
        BindBookSection<SectionMissions>(
            container, *makers, PediaBookSection::Missions,
            [](SectionMissions::Factory& factory, MenuBookTemplateView& book) -> Section& {
                return factory.Create(book, book.DecrementAttentionBadge());
            });
        // The goals chapter and its rows.
        BindTemplateFactory<PageContainerGoal::Factory>(
            container, ObjectTemplate{PageContainerGoal::TemplateName, &PageContainerGoal::BuildTemplate},
            PageContainerGoal::TemplateName);
        BindBookSection<SectionGoals>(
            container, *makers, PediaBookSection::Goals,
            [](SectionGoals::Factory& factory, MenuBookTemplateView& book) -> Section& {
                return factory.Create(book, book.DecrementAttentionBadge());
            });
        container.bindInstance<BookSectionFactories>(std::move(makers));
        BindMenuView<MenuBookTemplateView>(container, view);
    }

    // Binds a section kind's factory from its template and registers its maker: `create` makes the
    // section from the factory for the book, handing over the callbacks the kind takes.
    template <class Kind, class Create>
    static void BindBookSection(eng::Container& container, UI::BookSectionFactories& makers,
                                PediaBookSection kind, Create create) {
        BindTemplateFactory<typename Kind::Factory>(
            container, ObjectTemplate{Kind::TemplateName, &Kind::BuildTemplate}, Kind::TemplateName);
        eng::Container* scene = &container;
        makers.Set(kind, [scene, create](UI::MenuBookTemplateView& book) -> UI::Section* {
            return &create(scene->resolve<typename Kind::Factory>(), book);
        });
    }
};

}  // namespace VerrinGamePlatform::Installers

/*
 * Binds the game's own managers, world entity kinds and effects into the game scene's container.
 * An entity kind is a record of a key, a template and two plain functions: Kind fills one for an
 * ordinary class, MiniEventKind adjusts one, and DefaultEntityKinds lists them all.
 * InstallBindings goes through that list twice: at once, to bind the template factories, and again
 * when the marker manager is made, to give it the creation functions. An entity's creation
 * therefore runs from the type key through the marker manager and the kind's function to the
 * factory in the container. The effects skip the list and are bound from their own fields.
 */
#include "game/Injection/GameInstaller.h"

#include <memory>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Container.h"
#include "game/Effects/CloudEffect.h"
#include "game/Effects/GemParticle.h"
#include "game/Entities/BeeFlyEntity.h"
#include "game/Entities/BumbleBeeEntity.h"
#include "game/Entities/CarpenterBeeEntity.h"
#include "game/Entities/CaterpillarBedEntity.h"
#include "game/Entities/CaterpillarEntity.h"
#include "game/Entities/CaterpillarLeafEntity.h"
#include "game/Entities/ChaseFairyFullEntity.h"
#include "game/Entities/ChaseFairySingleEntity.h"
#include "game/Entities/ChasePetalEntity.h"
#include "game/Entities/DecorationEntity.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/EntityDepTypes.h"
#include "game/Entities/ExpansionEntity.h"
#include "game/Entities/FrogEntity.h"
#include "game/Entities/FrogFoodEntity.h"
#include "game/Entities/GiftEntity.h"
#include "game/Entities/GrowSpotEntity.h"
#include "game/Entities/HCEntity.h"
#include "game/Entities/HiddenBugEntity.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Entities/LaunchPadEntity.h"
#include "game/Entities/MissionBirdEntity.h"
#include "game/Entities/MissionExecutorEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PickUpFlowerEntity.h"
#include "game/Entities/PollenEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Entities/PupaEntity.h"
#include "game/Entities/ScoreUnlockedExpansionEntity.h"
#include "game/Entities/SnailEntity.h"
#include "game/Managers/GameAbilityManager.h"
#include "game/Managers/GameCalendarManager.h"
// What the calendar's binding takes.
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "Groundwell/Camera/CameraManager.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/UI/MiniEventCustomerPage.h"
#include "game/Entities/MiniEventGardenCharacter.h"
#include "game/Entities/MiniEventWispCharacter.h"
#include "game/Entities/WispBabyEntity.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "game/Managers/GameForestManager.h"
#include "game/Managers/GameGiftManager.h"
#include "game/Managers/GameGoalsManager.h"
#include "game/Managers/GameLeaderBoardManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameNotificationManager.h"
#include "game/Managers/GameParticleManager.h"
#include "game/Managers/GameSpawnManager.h"
#include "platform/Managers/IMiniEventWispSubmanager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Effects/EffectManager.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/AppRatingManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/FacebookManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/MailManager.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform-server/IPlatformServer.h"
#include "services/Zendesk/ZendeskManager.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "platform/Managers/ICalendarManager.h"
#include "platform/Managers/IEntitySpawnManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/IMiniEventGardenSubmanager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IMissionManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/Notifications/NotificationManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DialogManager.h"
#include "services/Ads/MaxAdsInstaller.h"
#include "services/Ads/MaxAdsManager.h"
#include "services/Singular/SingularController.h"

namespace Glissom::Injection {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Installers::BindTemplateFactory;
namespace E = Effects;

namespace {

// A kind whose class names its template factory F (an eng::Factory of the entity's class).
template <class F>
GameInstaller::EntityKind Kind(const char* typeKey, GameInstaller::ObjectTemplate objectTemplate) {
    // A kind is plain data, so lists of kinds can be copied freely. The key is kept as a pointer
    // and its text is not copied: pass a string literal, because the pointer is still used when
    // the marker manager is made, after this function has returned.
    GameInstaller::EntityKind kind;
    kind.typeKey = typeKey;
    kind.objectTemplate = std::move(objectTemplate);
    // The field holds a plain function pointer, so this lambda and the one below must not capture
    // anything. The factory's type comes in through F instead, and the container and template come
    // in as arguments. The type key is passed as the field name, since a listed kind has no field
    // of its own in the installer.
    kind.bind = [](eng::Container& c, const GameInstaller::ObjectTemplate& t, const char* field) {
        BindTemplateFactory<F>(c, t, field);
    };
    // The factory is looked up at each call and not when the kind is listed, because no container
    // exists at that point. Create gives a reference, so the result is never null. Turning its
    // address into a GameEntity pointer compiles only when the entity's class derives from
    // GameEntity and its full definition is included above.
    kind.make = [](eng::Container& c) -> GameEntity* { return &c.resolve<F>().Create(); };
    return kind;
}

// The mini event's entity wears the game's characters; the wisp mother takes the game's services
// besides what the entity hands her.
GameInstaller::EntityKind MiniEventKind() {
    using VerrinGamePlatform::Entities::MiniEventCharacter;
    using VerrinGamePlatform::Entities::MiniEventEntity;
    // Kind supplies the key, the template and the bind function as for the other entities; just
    // the make function is replaced further down. The two functions given to the template let the
    // platform's entity get the game's character classes without the platform naming them.
    GameInstaller::EntityKind kind = Kind<MiniEventEntity::Factory>(
        "TYPE_MINIEVENT",
        MiniEventEntity::Template(
            [](eng::SceneObject& object) -> MiniEventCharacter& {
                // The garden character is a component added straight to the object that the entity
                // passes in.
                return object.addComponent<Entities::MiniEventGardenCharacter>();
            },
            [](eng::SceneObject& object) -> MiniEventCharacter& {
                // The wisp character comes from its own Build function instead of a plain
                // addComponent, so set-up that belongs to the character stays with its class. Both
                // functions return the character as the platform's MiniEventCharacter.
                return Entities::MiniEventWispCharacter::Build(object);
            }));
    // Replaces the make function that Kind set. The concrete entity type is needed here to reach
    // the customer page, which a GameEntity pointer would not offer. Injection follows Create, so
    // nothing that runs inside Create may count on the services injected below.
    kind.make = [](eng::Container& c) -> GameEntity* {
        MiniEventEntity& entity = c.resolve<MiniEventEntity::Factory>().Create();
        // An entity without a wisp mother among its children skips this step and is still
        // returned.
        if (auto* mother = entity.sceneObject().getComponentInChildren<Entities::MiniEventWispCharacter>(true))
            c.inject(*mother);
        // The customer page is optional in the same way and gets its services from the same
        // container.
        if (auto* page = entity.CustomerPage()) c.inject(*page);
        return &entity;
    };
    // The replaced function is also free of captures, so the record stays as easy to copy as the
    // others.
    return kind;
}

}  // namespace

// Makes a new list at each call, and each installer starts with its own copy in entityKinds. The
// order here is the order in which factories are bound and creation functions are set; nothing in
// this class looks a kind up by position. Keep the keys distinct, since the marker manager is
// given one function per key. To add a kind, include its header and append one line with its key,
// factory and template.
std::vector<GameInstaller::EntityKind> GameInstaller::DefaultEntityKinds() {
    std::vector<EntityKind> kinds;
    kinds.push_back(Kind<Entities::CaterpillarEntity::Factory>("TYPE_CATERPILLAR",
                                                               Entities::CaterpillarEntity::Template()));
    kinds.push_back(Kind<Entities::CaterpillarLeafEntity::Factory>("TYPE_CATERPILLARLEAF",
                                                                   Entities::CaterpillarLeafEntity::Template()));
    kinds.push_back(Kind<Entities::GrowSpotEntity::Factory>("TYPE_GROWSPOT", Entities::GrowSpotEntity::Template()));
    kinds.push_back(Kind<Entities::EggEntity::Factory>("TYPE_EGG", Entities::EggEntity::Template()));
    kinds.push_back(Kind<Entities::IncubatorEntity::Factory>("TYPE_INCUBATOR", Entities::IncubatorEntity::Template()));
    kinds.push_back(
        Kind<Entities::CaterpillarBedEntity::Factory>("TYPE_CATERPILLARBED", Entities::CaterpillarBedEntity::Template()));
    kinds.push_back(Kind<Entities::PupaEntity::Factory>("TYPE_PUPA", Entities::PupaEntity::Template()));
    // Keys need not match class names: TYPE_BUTTERFLY is made by MothEntity. Renaming a class is
    // therefore harmless to the key, while changing the key breaks whatever looks the kind up by
    // it, such as the butterfly count in HeadlessGame::ClosingText.
    kinds.push_back(Kind<Entities::MothEntity::Factory>("TYPE_BUTTERFLY", Entities::MothEntity::Template()));
    kinds.push_back(
        Kind<Entities::PollenFlowerEntity::Factory>("TYPE_POLLENFLOWER", Entities::PollenFlowerEntity::Template()));
    kinds.push_back(Kind<Entities::PollenEntity::Factory>("TYPE_POLLEN", Entities::PollenEntity::Template()));
    kinds.push_back(Kind<Entities::PickUpFlowerEntity::Factory>("TYPE_PICKUPICON",
                                                                Entities::PickUpFlowerEntity::Template()));
    kinds.push_back(
        Kind<Entities::BumbleBeeEntity::Factory>("TYPE_BUMBLEBEE", Entities::BumbleBeeEntity::Template()));
    kinds.push_back(Kind<Entities::CarpenterBeeEntity::Factory>("TYPE_CARPENTERBEE",
                                                                Entities::CarpenterBeeEntity::Template()));
    kinds.push_back(Kind<Entities::BeeFlyEntity::Factory>("TYPE_BEEFLY", Entities::BeeFlyEntity::Template()));
    kinds.push_back(Kind<Entities::LaunchPadEntity::Factory>("TYPE_LAUNCHPAD", Entities::LaunchPadEntity::Template()));
    kinds.push_back(Kind<Entities::MissionBirdEntity::Factory>("TYPE_MISSIONBIRD", Entities::MissionBirdEntity::Template()));
    kinds.push_back(Kind<Entities::MissionExecutorEntity::Factory>("TYPE_MISSIONEXECUTOR",
                                                                   Entities::MissionExecutorEntity::Template()));
    kinds.push_back(Kind<Entities::ScoreUnlockedExpansionEntity::Factory>(
        "TYPE_SCOREEXPANSION", Entities::ScoreUnlockedExpansionEntity::Template()));
    // Another key that differs from its class: SnailEntity answers to TYPE_FYBERCREATURE.
    kinds.push_back(Kind<SnailEntity::Factory>("TYPE_FYBERCREATURE", SnailEntity::Template()));
    // Separate from TYPE_SCOREEXPANSION above: the two expansion kinds have their own classes,
    // factories and templates, so a change to one does not reach the other.
    kinds.push_back(Kind<Entities::ExpansionEntity::Factory>("TYPE_EXPANSIONBLOCK",
                                                             Entities::ExpansionEntity::Template()));
    kinds.push_back(Kind<Entities::DecorationEntity::Factory>("TYPE_DECORATIONSLOT",
                                                              Entities::DecorationEntity::Template()));
    kinds.push_back(
        Kind<Entities::ChasePetalEntity::Factory>("TYPE_CHASEPETAL", Entities::ChasePetalEntity::Template()));
    kinds.push_back(Kind<Entities::ChaseFairySingleEntity::Factory>(
        "TYPE_CHASEFAIRYSINGLE", Entities::ChaseFairySingleEntity::Template()));
    kinds.push_back(
        Kind<ChaseFairyFullEntity::Factory>("TYPE_CHASEFAIRYFULL", ChaseFairyFullEntity::Template()));
    kinds.push_back(Kind<Entities::FrogEntity::Factory>("TYPE_FLOWERFROG", Entities::FrogEntity::Template()));
    kinds.push_back(
        Kind<Entities::FrogFoodEntity::Factory>("TYPE_FROGFOOD", Entities::FrogFoodEntity::Template()));
    kinds.push_back(Kind<Entities::GiftEntity::Factory>("TYPE_GIFT", Entities::GiftEntity::Template()));
    // TYPE_GLOWBUG is the key that HCEntity is made under.
    kinds.push_back(Kind<Entities::HCEntity::Factory>("TYPE_GLOWBUG", Entities::HCEntity::Template()));
    kinds.push_back(Kind<Entities::HiddenBugEntity::Factory>("TYPE_HIDDENBUG", Entities::HiddenBugEntity::Template()));
    // The one kind that does not come straight from Kind, because its parts need injection after
    // the entity is made.
    kinds.push_back(MiniEventKind());
    kinds.push_back(Kind<Entities::WispBabyEntity::Factory>("TYPE_WISPBABY", Entities::WispBabyEntity::Template()));
    return kinds;
}

// Reads the template fields and entityKinds as they stand when it runs, so a scene that wants its
// own must set them before the container is built. The isBound checks likewise see just what has
// been bound by then: a replacement for a guarded binding has to be in place earlier. The bindings
// without a check are made in any case.
void GameInstaller::InstallBindings(eng::Container& container) {
    container.bind<Managers::GameParticleManager>();
    // The game's forest and calendar in place of the platform's: whoever asks for the platform class gets
    // the game's.
    if (!container.isBound<VerrinGamePlatform::Managers::ForestManager>())
        container.bind<VerrinGamePlatform::Managers::ForestManager, Managers::GameForestManager>();
    // The first type is the one asked for and the second is the one made. A request for
    // ICalendarManager thus goes through the alias below to CalendarManager and ends at a
    // GameCalendarManager.
    if (!container.isBound<VerrinGamePlatform::Managers::CalendarManager>())
        container.bind<VerrinGamePlatform::Managers::CalendarManager, Managers::GameCalendarManager>();
    // The reminders read the next mini event from the calendar.
    if (!container.isBound<VerrinGamePlatform::Managers::ICalendarManager>())
        container.alias<VerrinGamePlatform::Managers::ICalendarManager, VerrinGamePlatform::Managers::CalendarManager>();
    // The gifts and the game's wrappers of the goals, gifts and leaderboards.
    container.bind<VerrinGamePlatform::Managers::GiftManager>();
    // Bound beside the platform's GiftManager and not in its place, unlike the forest and the
    // calendar. Code that asks for GiftManager gets the platform's object, and the game's
    // additions are reached by asking for GameGiftManager.
    container.bind<Managers::GameGiftManager>();
    if (!container.isBound<VerrinGamePlatform::Managers::MailManager>())
        container.bind<VerrinGamePlatform::Managers::MailManager>();
    container.bind<Managers::GameGoalsManager>();
    // The ability catalogue: every known ability id's callbacks in the platform's registry.
    container.bind<Managers::GameAbilityManager>();
    container.bind<Managers::GameLeaderBoardManager>();
    // World assembly and entity creation: each listed kind's factory, and one creation function per kind
    // for the marker manager. The functions reach the container that owns the manager, so it outlives them.
    for (const EntityKind& kind : entityKinds) kind.bind(container, kind.objectTemplate, kind.typeKey);
    // The lambda keeps its own copy of the list, since it runs when the manager is made and not
    // now. Later changes to entityKinds do not reach it.
    container.bind<Managers::GameMarkerManager>().fromFactory([kinds = entityKinds](eng::Container& c) {
        // The manager gets its creation functions before it is handed over, so whoever receives it
        // can already make the listed kinds.
        auto manager = std::make_unique<Managers::GameMarkerManager>();
        // Just the function pointer is copied into each creation function, not the whole kind with
        // its template. For TYPE_EGG, the stored function calls make(c), which resolves
        // EggEntity::Factory from this container and returns the address of the egg it creates.
        for (const EntityKind& kind : kinds)
            manager->SetKindFactory(kind.typeKey, [&c, make = kind.make] { return make(c); });
        return manager;
    });
    // The outside services that the player's privacy choices reach, the rewarded videos and the rating
    // prompt, unless the scene binds its own.
    if (!container.isBound<Quorrel::Ads::MaxAdsManager>()) {
        // The ads installer is a local that ends with this block. Its settings are shared, so a
        // binding that needs them later has to hold its own shared pointer.
        Quorrel::Ads::MaxAdsInstaller ads;
        ads._settings = std::make_shared<Quorrel::Ads::MaxAdsSettings>();
        // The unit's name has to be set before InstallBindings is called on the next line. The
        // other settings keep their defaults.
        ads._settings->_androidRewardedAdUnitId = RewardedAdUnitId;
        ads.InstallBindings(container);
    }
    if (!container.isBound<Quorrel::Singular::SingularController>())
        container.bind<Quorrel::Singular::SingularController>();
    if (!container.isBound<VerrinGamePlatform::Managers::FacebookManager>())
        container.bind<VerrinGamePlatform::Managers::FacebookManager>();
    // The class and its interface go in together or not at all. A scene that binds its own
    // RewardVideoManager must therefore also bind IRewardVideoManager, whereas the calendar's
    // interface above has a check of its own.
    if (!container.isBound<VerrinGamePlatform::Managers::RewardVideoManager>()) {
        container.bind<VerrinGamePlatform::Managers::RewardVideoManager>();
        container.alias<VerrinGamePlatform::Managers::IRewardVideoManager,
                        VerrinGamePlatform::Managers::RewardVideoManager>();
    }
    if (!container.isBound<VerrinGamePlatform::Managers::AppRatingManager>())
        container.bind<VerrinGamePlatform::Managers::AppRatingManager>();
    // What the spawn pools make, and the reminders left when the player leaves.
    container.bind<Managers::GameSpawnManager>();
    container.bind<Managers::GameNotificationManager>();
    // The effects' factories, each from its field's template.
    BindTemplateFactory<E::GenericSparkle::Factory>(container, genericSparkle, "genericSparkle");
    // The world and UI currency particles are separate classes with separate templates, so one can
    // be restyled without the other. A new effect needs a template field in the header and a line
    // here, and the text in the last argument should follow the field's name.
    BindTemplateFactory<E::CurrencyParticle::Factory>(container, currencyParticle, "currencyParticle");
    BindTemplateFactory<E::CurrencyParticleUI::Factory>(container, currencyParticleUI, "currencyParticleUI");
    BindTemplateFactory<E::GemParticle::Factory>(container, gemParticle, "gemParticle");
    BindTemplateFactory<E::LeafParticle::Factory>(container, leafParticle, "leafParticle");
    BindTemplateFactory<E::DustParticle::Factory>(container, dustParticle, "dustParticle");
    BindTemplateFactory<E::UIParticle::Factory>(container, uiParticle, "uiParticle");
    BindTemplateFactory<E::UISpiralParticle::Factory>(container, uiSpiralParticle, "uiSpiralParticle");
    BindTemplateFactory<E::ExpansionParticle::Factory>(container, expansionParticle, "expansionParticle");
    BindTemplateFactory<E::SpeciesLight::Factory>(container, speciesLight, "speciesLight");
    BindTemplateFactory<E::FuseEffect::Factory>(container, fuseEffect, "fuseEffect");
    BindTemplateFactory<E::BurstEffect::Factory>(container, burstEffect, "burstEffect");
    BindTemplateFactory<E::AoeBurstEffect::Factory>(container, aoeBurstEffect, "aoeBurstEffect");
    BindTemplateFactory<E::BlackOut::Factory>(container, blackOut, "blackOut");
    BindTemplateFactory<E::LightRay::Factory>(container, lightRay, "lightRay");
    BindTemplateFactory<E::FlareEffect::Factory>(container, flareEffect, "flareEffect");
    BindTemplateFactory<E::FlashSparkle::Factory>(container, flashSparkle, "flashSparkle");
    BindTemplateFactory<E::PulsingLight::Factory>(container, pulsingLight, "pulsingLight");
    BindTemplateFactory<E::LabelParticle::Factory>(container, labelParticle, "labelParticle");
    BindTemplateFactory<E::LeafBurstEffect::Factory>(container, leafBurstEffect, "leafBurstEffect");
    BindTemplateFactory<E::FireworkSparkle::Factory>(container, fireworkSparkle, "fireworkSparkle");
    BindTemplateFactory<E::CloudEffect::Factory>(container, cloudEffect, "cloudEffect");
    BindTemplateFactory<E::EventPointsParticle::Factory>(container, eventPointsParticle,
                                                         "eventPointsParticle");
}

}  // namespace Glissom::Injection

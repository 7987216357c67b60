#pragma once
// An entity base on its own scene object, injected with the player inventory fixture's real inventory,
// clock and analytics, the real registry, map and shared runner, the real toast, speech bubble and reward
// icon made from the shipped templates (the icon's sprites from a small loader), and recording doubles of
// the reticle, rooms and rule holders it calls. The clock starts at a fixed stamp and follows the frames. A
// platform fixture.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Effects/IReticleTemplate.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Animation/GameEntityAnimator.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "platform/Installers/WidgetTemplates.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "tests/support/RecordingDialogManager.h"
#include "platform/Managers/IEffectManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IPollenManager.h"
#include "platform/Managers/IRemarkableManager.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/ISummonManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace test {

class RecordingReticle : public VerrinGamePlatform::Effects::IReticleTemplate {
public:
    struct Shown {
        bool visible, instant;
        float delay, scaleDuration, fadeDuration, alphaIn, alphaOut, minScale, maxScale;
        bool operator==(const Shown&) const = default;
    };
    std::optional<ReticleMode> mode;
    eng::SceneObject* parent = nullptr;
    eng::Vector3 offset{9, 9, 9};
    std::vector<Shown> shown;

    void AddReticleToGameObject(eng::SceneObject& to, eng::Vector3 at, ReticleMode as) override {
        parent = &to;
        offset = at;
        mode = as;
        sceneObject().setParent(&to);
    }
    void SetVisible(bool visible, bool instant, float delay, float scaleDuration, float fadeDuration,
                    float alphaIn, float alphaOut, float minScale, float maxScale) override {
        shown.push_back(
            {visible, instant, delay, scaleDuration, fadeDuration, alphaIn, alphaOut, minScale, maxScale});
    }
};

// Makes each product on a new root object and keeps handles to them, newest last.
template <class Interface, class Product>
class RecordingFactory : public Interface::Factory {
public:
    std::vector<eng::Ref<Product>> made;
    Interface& Create() override {
        auto& product = eng::engine().createObject("made").template addComponent<Product>();
        made.emplace_back(product);
        return product;
    }
};

// Makes each product from an object template, as the scene's installer does, the copy a new root
// object; keeps handles to the products, newest last, and gives each to `setUp` first.
template <class Product>
class TemplateFactory : public Product::Factory {
public:
    VerrinGamePlatform::Installers::ObjectTemplate objectTemplate;
    std::function<void(Product&)> setUp;
    std::vector<eng::Ref<Product>> made;

    explicit TemplateFactory(VerrinGamePlatform::Installers::ObjectTemplate from) : objectTemplate(std::move(from)) {}
    Product& Create() override {
        eng::SceneObject& copy = eng::engine().createObject(objectTemplate.name);
        objectTemplate.build(copy);
        Product& product = *copy.getComponentInChildren<Product>(true);
        if (setUp) setUp(product);
        made.emplace_back(product);
        return product;
    }
};

// Rooms by x: below 10 room 1, from 10 on room 2; the nearest room is "g" and that id.
class StripRooms : public VerrinGamePlatform::Managers::IRoomManager {
public:
    mutable int asked = 0;
    std::string GetNearestRoomToPoint(eng::Vector3 point) const override {
        return "g" + std::to_string(GetRoomId({point.x, point.y}));
    }
    int GetRoomId(eng::Vector2 point) const override {
        ++asked;
        return point.x < 10 ? 1 : 2;
    }
    VerrinGamePlatform::Data::SlotDataItem GetSlotData(VerrinGamePlatform::Data::SlotType,
                                                       const std::string&) const override {
        return {};
    }
    std::optional<VerrinGamePlatform::Data::SlotDataItem> GetIncubatorEggSlot() const override {
        return std::nullopt;
    }
    std::vector<VerrinGamePlatform::Data::SlotDataItem> GetSlotsOfTypeFromRoomID(
        const std::string&, VerrinGamePlatform::Data::SlotType, bool) const override {
        return {};
    }
};

// Ability targets by entity; records ends and refreshes as "end:id" and "refresh:id".
class RecordingAbilities : public VerrinGamePlatform::Managers::IAbilityManager {
public:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    std::set<const GameEntity*> targets;
    std::vector<std::string> calls;
    std::optional<std::string> GetAbilityDescription(const std::string&) const override {
        return std::nullopt;
    }
    int GetLevelForAbility(const std::string&) const override { return 0; }
    bool CanBeAbilityTarget(const GameEntity& entity, const GameEntity&) override {
        return targets.count(&entity) > 0;
    }
    bool CanBeAbilityTarget(const GameEntity& entity, const GameEntity&,
                            std::optional<std::string>& abilityID) override {
        abilityID = "HOST_ABILITY";
        return targets.count(&entity) > 0;
    }
    void EndAbility(GameEntity&, const std::string& abilityID) override {
        calls.push_back("end:" + abilityID);
    }
    void RefreshAbility(GameEntity&, const std::string& abilityID) override {
        calls.push_back("refresh:" + abilityID);
    }
};

class ThemingCreatures : public RecordingCreatureManager {
public:
    std::optional<std::string> skin;
    std::optional<std::string> narrativeKey;
    std::optional<std::string> GetCreatureSkinForEvent(const std::string& type) const override {
        return type == "butterfly" ? skin : std::nullopt;
    }
    std::optional<std::string> GetNarrativeKeyForDayOfEvent(const std::string& type) const override {
        return type == "butterfly" ? narrativeKey : std::nullopt;
    }
};

struct NoMovement : VerrinGamePlatform::Entities::IGameEntityMovementController {
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using MigrationType = VerrinGamePlatform::Entities::MigrationType;
    void DragEntity(const std::string&, GameEntity&, float, bool, Action) override {}
    void DragEntityEnded(GameEntity*) override {}
    void MigrateEntity(const std::string&, GameEntity&, float, bool, eng::Vector3, const std::optional<Points>&,
                       Action, bool) override {}
    void MigrateEntity(const std::string&, GameEntity&, float, bool, const Points&, Action, MigrationType) override {}
    void MigrateEntity(const std::string&, GameEntity&, float, bool, eng::Vector3, Action, MigrationType) override {}
    void ForceCancelMovement(const std::string&, GameEntity&) override {}
    bool EntityInOrAwaitingMovement(const std::string&) const override { return false; }
    bool EntityAlreadyInMovement(const std::string&) const override { return false; }
    bool EntityMovementInterruptible(const std::string&) const override { return false; }
    bool MovementInterrupted(const std::string&) const override { return true; }
    int EntityRouteNodes(const std::string&) const override { return 0; }
    int OwnRouteNodes(const VerrinGamePlatform::Entities::GameEntity&) const override { return 0; }
};
struct NoPollen : VerrinGamePlatform::Managers::IPollenManager {
    void CheckPickupWithEntity(VerrinGamePlatform::Entities::GameEntity&) override {}
};
struct NoSummons : VerrinGamePlatform::Managers::ISummonManager {};
struct NoEffects : VerrinGamePlatform::Managers::IEffectManager {
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    VerrinGamePlatform::Effects::DragTrailTemplate& CreateDragTrail(eng::SceneObject&) override {
        throw std::logic_error("no trails here");
    }
    void AddAbilityEffect(GameEntity&, const std::string&, const std::string&, eng::Vector3) override {}
    void AddVisualCooldownGlow(GameEntity&, const std::string&, const std::string&, eng::Vector3) override {}
    void RemoveAbilityEffect(GameEntity&, const std::string&) override {}
    void RemoveVisualCooldownGlow(GameEntity&, const std::string&) override {}
};
struct NoRemarkables : VerrinGamePlatform::Managers::IRemarkableManager {};
struct NoMiniEvent : VerrinGamePlatform::Managers::IMiniEventManager {
    bool IsCurrentMiniEventSet(const std::string&) const override { return false; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
};
struct NoEvents : VerrinGamePlatform::Managers::IEventManager {
    std::optional<std::vector<std::string>> GetEventSetFlowerIDs() const override { return std::nullopt; }
    std::optional<std::string> GetEventTypeForSetID(const std::string&) const override {
        return std::nullopt;
    }
};
struct NoDecorations : VerrinGamePlatform::Managers::IDecorationManager {
    std::optional<std::string> GetDecorSetByID(const std::string&) const override { return std::nullopt; }
    bool GetIsDecorOwned(const std::string&) const override { return false; }
    int GetUnclaimedDecorationRewardCount() const override { return 0; }
};

// An entity that records its completions and theming hooks, and may begin its next wait on completion.
class TestEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    std::vector<std::string>* trace = nullptr;
    int completions = 0;
    std::int32_t nextWait = 0;  // above 0: a new wait of that length begins on completion
    bool transitTarget = false;

    void OnTimerComplete() override {
        ++completions;
        if (trace) trace->push_back("complete");
        if (nextWait > 0) {
            waitTime = nextWait;
            nextWait = 0;
            UpdateTimeStamp();
            StartTimer();
        }
    }
    void HandleOnCreatureThemingEventStarted() override {
        if (trace) trace->push_back("themingStarted");
    }
    void HandleOnCreatureThemingEventEnded() override {
        if (trace) trace->push_back("themingEnded");
    }
    bool CanBeTransitTarget(const GameEntity*) const override { return transitTarget; }
    bool themingActive() const { return _creatureThemingEventIsActive; }
    void setSpendIconPoint(eng::Vector3 point) { _hcRewardIconSpawnPoint = point; }
};

// The entity base's widget factories (the real toast, speech bubble and reward icon from the shipped
// templates, a recording reticle) and its doubles, for a fixture that injects an entity itself.
struct EntityCollaborators {
    TemplateFactory<VerrinGamePlatform::UI::ToastTemplate> toasts{
        VerrinGamePlatform::Installers::WidgetTemplates::Toast()};
    TemplateFactory<VerrinGamePlatform::UI::SpeechBubble> bubbles{
        VerrinGamePlatform::Installers::WidgetTemplates::SpeechBubble()};
    RecordingFactory<VerrinGamePlatform::Effects::IReticleTemplate, RecordingReticle> reticles;
    TemplateFactory<VerrinGamePlatform::UI::RewardIconTemplate> rewardIcons{
        VerrinGamePlatform::Installers::WidgetTemplates::RewardIcon()};
    StripRooms rooms;
    RecordingAbilities abilities;
    VerrinGamePlatform::Animation::GameEntityAnimator animator;
    NoMovement movement;
    NoPollen pollen;
    NoSummons summons;
    NoEffects effects;
    NoRemarkables remarkables;
    NoEvents events;
    NoDecorations decorations;
};

class GameEntityFixture : public PlayerInventoryFixture, protected EntityCollaborators {
protected:
    // The clock's start: an ordinary day in 2026.
    static constexpr std::int64_t kNow = 1'800'000'000;

    GameEntityFixture();
    ~GameEntityFixture() override;

    // A new entity on its own root object, injected; its record is a butterfly of species "S1".
    TestEntity& makeEntity(const std::string& name = "entity");
    // A garden decoration spot (the game's decoration slot entity, given as Spot) on its own object,
    // injected over the given decoration and ability rules, its GUID set and started a frame of `frame`.
    template <class Spot, class DecorationRules, class AbilityRules>
    Spot& makeDecorationSpot(const std::string& guid, DecorationRules& decorationRules,
                             AbilityRules& abilityRules, double frame) {
        eng::SceneObject& object = engine.createObject("DecorationSlot");
        Spot::Template().build(object);
        auto& spot = *object.template getComponent<Spot>();
        spot.Init(&decorationRules, nullptr, &abilityRules, nullptr, nullptr, *map, registry, time, rooms,
                  *runner, localisation, toasts, bubbles, *touches, *interfaceLayer, animator, movement,
                  reticles, rewardIcons, *inventory, expansion, misc, dialogs, pollen, summons, reference,
                  miniEvents, events, decorationRules, abilityRules, effects, collection, remarkables, audio,
                  analytics, theming);
        spot.data.GUID = guid;
        engine.tick(frame);
        return spot;
    }
    // A toast for the entity, with or without a bar. Its bar's own object is off, so every progress
    // shows at once in the anchor's x scale.
    VerrinGamePlatform::UI::ToastTemplate& giveToast(TestEntity& entity, bool hasBar = true);
    std::int64_t now() const { return time.GetCurrentTimestamp(); }
    // Rare flowers ("rarity_3_010" and so on) at the tiers 10, 20, 50 and 100 percent, the reference
    // started again with them.
    void rareFlowers();
    // The "HCSink" events logged so far, each as its parameters' texts.
    std::vector<std::vector<std::string>> sinks() const;

    // The item sprites the reward icons load: "HC" and "Ability", each 2 × 1.
    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    VerrinGamePlatform::Sprites::AssetLoader loader;
    VerrinGamePlatform::Managers::EntityManager registry;
    FakeLocalisationProvider localisation;
    test::RecordingDialogManager dialogs;
    ThemingCreatures theming;
    NoMiniEvent miniEvents;
    VerrinGamePlatform::Managers::MapManager* map = nullptr;
    Gatewise::CoroutineManager* runner = nullptr;
    Quorrel::Groundwell::TouchManager* touches = nullptr;
    VerrinGamePlatform::UI::StaticInterfaceLayer* interfaceLayer = nullptr;
};

}  // namespace test

#pragma once
// A small garden for the incubator and the egg: a code-built map of two open rooms, the incubator's
// marker (its egg slot) in the first, a moss egg slot and a butterfly perch in each, loaded through the
// real map, rooms, registry, marker manager and summon rules. The incubator, eggs and caterpillars are
// made by the marker manager from their kinds' templates; the caterpillar's bed from its own. What the
// entities call of animation is recorded, and a test ends a clip when it wants its callback. The interface
// root has the incubator's, the egg's and the caterpillar's status panels; saving goes to a recorder of blocks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/CancelToken.h"
#include "game/Entities/CaterpillarBedEntity.h"
#include "game/Entities/CaterpillarEntity.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Animation/GameEntityAnimator.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/GameMapData.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/Notifications/NotificationManager.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/SummonFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/MapFixture.h"

namespace test::incubator {

using VerrinGamePlatform::Entities::GameEntity;
using Played = std::function<void()>;

// Records what the entities ask of their animations; a test ends a clip to run its end callback.
class RecordingAnimator : public VerrinGamePlatform::Entities::IGameEntityAnimator {
public:
    struct Clip {
        eng::Ref<GameEntity> entity;
        std::string action;
        int loop = 0;
        float speed = 1.0f;
        std::function<void()> onEnd;
    };
    std::vector<Clip> clips;
    std::vector<std::pair<std::string, std::string>> skins;

    // Ends every recorded clip of that action (of that entity, when given): their callbacks run once.
    int End(const std::string& action, const GameEntity* entity = nullptr) {
        int ended = 0;
        std::vector<std::function<void()>> callbacks;
        for (Clip& clip : clips) {
            if (clip.action != action || (entity != nullptr && clip.entity.get() != entity) || !clip.onEnd) continue;
            callbacks.push_back(std::move(clip.onEnd));
            clip.onEnd = {};
            ++ended;
        }
        for (auto& callback : callbacks) callback();
        return ended;
    }
    std::vector<std::string> Actions(const GameEntity& entity) const {
        std::vector<std::string> out;
        for (const Clip& clip : clips)
            if (clip.entity.get() == &entity) out.push_back(clip.action);
        return out;
    }

    void InitAnimator(GameEntity&, const std::optional<std::string>&, eng::SceneObject*) override {}
    void SwitchSkin(GameEntity& entity, const std::string& skinName, const std::optional<std::string>&) override {
        skins.emplace_back(entity.data.entityType.value_or(""), skinName);
    }
    void PlayAnimation(GameEntity& entity, const std::string& actionName, int loop, bool, float animationSpeed, float,
                       int, Action onAnimationEnded, const std::optional<std::string>&,
                       std::optional<float>) override {
        clips.push_back({eng::Ref<GameEntity>(entity), actionName, loop, animationSpeed, std::move(onAnimationEnded)});
    }
    void RunAnimationCommand(const VerrinGamePlatform::Animation::AnimationCommand& command) override {
        std::function<void()> end;
        if (command._onAnimationEnd) end = [d = command._onAnimationEnd] { d(); };
        clips.push_back({command._gameEntity, command._actionName, command._loop, command._animationSpeed, end});
    }
    void RunAnimationCommandSequence(std::vector<VerrinGamePlatform::Animation::AnimationCommand> commands) override {
        for (const auto& command : commands) RunAnimationCommand(command);
    }
    void StopTrackAnimationsSkeletal(GameEntity&, int) override {}
    void SetAnimationSpeed(GameEntity&, float) override {}
    std::string GetAnimationCurrentName(const GameEntity&, int) const override { return {}; }
    float GetAnimationCurrentProgress(const GameEntity&) const override { return 0.0f; }
    std::optional<float> TryGetInterruptProgress(const GameEntity&, const std::string&) const override {
        return std::nullopt;
    }
    float GetAnimationCurrenSpeed(const GameEntity&) const override { return 1.0f; }
    float GetAnimationLength(const GameEntity&, const std::string&) const override { return 1.0f; }
    void SetAnimationAlpha(GameEntity&, float) override {}
    void SetAnimationColor(GameEntity&, eng::Color) override {}
};

// Records who blocks saving; saves themselves never run here.
class RecordingPersistence : public Gatewise::IPersistenceManager {
public:
    std::multiset<const void*> blockers;
    int blocks = 0;
    bool IsSavingBlocked() const override { return !blockers.empty(); }
    void QueueSave(eng::CancelToken) override {}
    eng::Task<bool> SaveGameAsync(eng::CancelToken) override { co_return false; }
    void StartSaveLoop() override {}
    void StopSaveLoop() override {}
    void BlockSaving(const void* caller) override {
        ++blocks;
        blockers.insert(caller);
    }
    void UnblockSaving(const void* caller) override {
        if (auto found = blockers.find(caller); found != blockers.end()) blockers.erase(found);
    }
    std::string GetUserID() const override { return {}; }
    bool CheckAndHandleBrokenData() override { return true; }
};

// The egg-time and pollen-time multipliers of the buffs running now.
class EggBuffs : public RecordingBuffManager {
public:
    float egg = 1.0f;
    float pollenTime = 1.0f;
    float GetMultiplierTimeEgg() const override { return egg; }
    float GetMultiplierPollenTime() const override { return pollenTime; }
};

class IncubatorFixture : public SummonFixture {
protected:
    using IncubatorEntity = Glissom::Entities::IncubatorEntity;
    using EggEntity = Glissom::Entities::EggEntity;
    using CaterpillarEntity = Glissom::Entities::CaterpillarEntity;
    using CaterpillarBedEntity = Glissom::Entities::CaterpillarBedEntity;
    using Constants = VerrinGamePlatform::Constants::VerrinConstants;
    using MessageIDs = VerrinGamePlatform::Managers::MessageIDs;
    template <class... T>
    using Post = VerrinGamePlatform::Managers::MessagePost<T...>;
    using State = IncubatorEntity::IncubatorState;

    // Makes each bed from the bed's template, injected as the other entities are.
    class Beds : public CaterpillarBedEntity::Factory {
    public:
        IncubatorFixture* fixture = nullptr;
        std::vector<eng::Ref<CaterpillarBedEntity>> made;
        CaterpillarBedEntity& Create() override {
            auto& bed = fixture->Build<CaterpillarBedEntity>(CaterpillarBedEntity::Template(), fixture->markers);
            made.emplace_back(bed);
            return bed;
        }
    };

    IncubatorFixture();
    ~IncubatorFixture() override;

    // Rooms, markers and the map; then the registry knows the incubator's egg slot and both rooms open.
    void Load();
    // Frames of 0.1 s until the check holds (at most `seconds`); true when it did.
    bool Until(const std::function<bool()>& check, double seconds = 30.0);
    void Seconds(double seconds);

    // A new object from the template with its entity injected: its own collaborators first, then the base's.
    template <class E, class... Own>
    E& Build(const VerrinGamePlatform::Installers::ObjectTemplate& from, Own&&... own) {
        eng::SceneObject& copy = engine.createObject(from.name);
        from.build(copy);
        E& entity = *copy.getComponentInChildren<E>(true);
        entity.Init(std::forward<Own>(own)..., map.manager, registry, time, *rooms, *runner, localisation, toasts,
                    bubbles, *touches, *interfaceRoot.root, *entityAnimator, movement, reticles, rewardIcons, *inventory,
                    expansions, misc, dialogs, pollen, noSummons, reference, miniEvents, events, decorations,
                    abilities, effects, rules, remarkables, audio, analytics, creatures);
        return entity;
    }

    IncubatorEntity* Incubator() const;
    EggEntity* EggInIncubator() const { return Incubator() ? Incubator()->GetEggInIncubator() : nullptr; }
    // The attract action as the panel's first button gives it; false when the panel offers none.
    bool PressAttract();
    // The incubator's panel's first button: shown and interactable.
    bool AttractPressable() const;
    // Runs the summon until the egg lies in the incubator (its summon clips recorded, not ended).
    EggEntity* SummonEgg();
    std::size_t Saved(const char* key) const;

    // Markers a derived garden adds to the map that Load builds.
    std::vector<VerrinGamePlatform::Data::MapDataItem> extraMarkers;
    test::MapFixture map;
    std::unique_ptr<VerrinGamePlatform::Managers::RoomManager> rooms =
        std::make_unique<VerrinGamePlatform::Managers::RoomManager>();
    VerrinGamePlatform::Managers::ExpansionManager expansions;
    VerrinGamePlatform::Managers::ForestManager forest;
    VerrinGamePlatform::Managers::NotificationManager notifications;
    RecordingPersistence persistence;
    Glissom::Managers::GameMarkerManager markers;
    Beds beds;
    RecordingAnimator animator;
    // The real skeletal animator, for a test that plays the shipped clips; it lives as long as the garden's
    // entities, which may still start while the fixture is torn down.
    std::unique_ptr<VerrinGamePlatform::Animation::GameEntityAnimator> skeletalAnimator;
    // What the entities made from now on animate with: the recorder unless a test sets another.
    VerrinGamePlatform::Entities::IGameEntityAnimator* entityAnimator = &animator;
    EggBuffs eggBuffs;

    // The entity base's doubles and widgets.
    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    VerrinGamePlatform::Sprites::AssetLoader loader;
    TemplateFactory<VerrinGamePlatform::UI::ToastTemplate> toasts{
        VerrinGamePlatform::Installers::WidgetTemplates::Toast()};
    TemplateFactory<VerrinGamePlatform::UI::SpeechBubble> bubbles{
        VerrinGamePlatform::Installers::WidgetTemplates::SpeechBubble()};
    RecordingFactory<VerrinGamePlatform::Effects::IReticleTemplate, RecordingReticle> reticles;
    TemplateFactory<VerrinGamePlatform::UI::RewardIconTemplate> rewardIcons{
        VerrinGamePlatform::Installers::WidgetTemplates::RewardIcon()};
    FakeLocalisationProvider localisation;
    RecordingDialogManager dialogs;
    RecordingAbilities abilities;
    NoMovement movement;
    NoPollen pollen;
    NoSummons noSummons;
    NoEffects effects;
    NoRemarkables remarkables;
    NoEvents events;
    NoDecorations decorations;
    Gatewise::CoroutineManager* runner = nullptr;
    Quorrel::Groundwell::TouchManager* touches = nullptr;
    PanelRoot interfaceRoot;
    VerrinGamePlatform::UI::EntityStatusLayerTemplate* eggPanel = nullptr;
    VerrinGamePlatform::UI::EntityStatusLayerTemplate* caterpillarPupaPanel = nullptr;
};

}  // namespace test::incubator

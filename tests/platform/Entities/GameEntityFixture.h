/*
 * Gives entity tests a world in which the calls an entity makes on its widgets and managers leave
 * values a test can read. The recording doubles copy their arguments into public fields and lists,
 * and the factories build such widgets on demand and keep handles to them, so a test can reach the
 * very toast or icon the entity asked for. Rooms, abilities and theming answer from simple rules
 * or from fields the test fills beforehand, and the empty doubles answer that there is nothing.
 * GameEntityFixture holds these together, and its TestEntity reports timer completions and theming
 * hooks through a counter and a trace the test supplies.
 */
#pragma once
// An entity base on its own scene object, injected with the player inventory fixture's real inventory,
// clock and analytics, the real registry, map and shared runner, and recording doubles of the widgets,
// rooms and rule holders it calls. The clock starts at a fixed stamp and follows the frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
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
#include "platform/HUD/IRewardIconTemplate.h"
#include "platform/HUD/ISpeechBubble.h"
#include "platform/HUD/ISpriteProgressBar.h"
#include "platform/HUD/IToastTemplate.h"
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
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace test {

// Records what the entity writes: each progress and each switch, in order ("p0.5", "off").
class RecordingProgressBar : public VerrinGamePlatform::HUD::ISpriteProgressBar {
public:
    // Repeated writes are kept too, so the list shows a redundant switch that the two fields below
    // would hide.
    std::vector<std::string> history;
    float progress = 0;
    bool enabled = true;
    void SetProgress(float value) override {
        progress = value;
        // std::to_string writes a float with six decimals, so a progress of 0.5 is stored as
        // "p0.500000". Expected texts have to be spelled that way or built with the same call.
        history.push_back("p" + std::to_string(value));
    }
    void SetEnabled(bool value) override {
        enabled = value;
        history.push_back(value ? "on" : "off");
    }
};

class RecordingToast : public VerrinGamePlatform::HUD::IToastTemplate {
public:
    // The fields stand in the order of SetVisible's parameters, because the braces there fill them
    // by position. All four are bools, so a changed order would compile and record the wrong
    // flags. The defaulted equality lets a test compare whole entries of shown.
    struct Visibility {
        bool visible, instant, includeBar, includeLabel;
        bool operator==(const Visibility&) const = default;
    };
    bool hasBar = true;
    // A start text other than the empty one tells a toast that was never labelled from one given
    // an empty label.
    std::string label = "unset";
    std::vector<Visibility> shown;
    RecordingProgressBar bar;

    void SetVisible(bool visible, bool instant, bool includeBar, bool includeLabel) override {
        shown.push_back({visible, instant, includeBar, includeLabel});
    }
    void SetLabelText(const std::string& text) override { label = text; }
    bool enableProgressBar() const override { return hasBar; }
    // The bar is handed out even when hasBar is false, so writes to a bar the toast says it lacks
    // still land in its history.
    VerrinGamePlatform::HUD::ISpriteProgressBar& progressbar() override { return bar; }
};

class RecordingReticle : public VerrinGamePlatform::Effects::IReticleTemplate {
public:
    // Filled by position from SetVisible, like the toast's record. Equality compares the floats
    // exactly, so expected values must be written as the same float constants the caller passes.
    struct Shown {
        bool visible, instant;
        float delay, scaleDuration, fadeDuration, alphaIn, alphaOut, minScale, maxScale;
        bool operator==(const Shown&) const = default;
    };
    // Empty until the reticle is attached, which tells "never attached" from every real mode.
    std::optional<ReticleMode> mode;
    eng::SceneObject* parent = nullptr;
    // Starts away from zero, so an attach at the parent's origin is still visible as a change.
    eng::Vector3 offset{9, 9, 9};
    std::vector<Shown> shown;

    void AddReticleToGameObject(eng::SceneObject& to, eng::Vector3 at, ReticleMode as) override {
        parent = &to;
        offset = at;
        mode = as;
        // The object really moves under the new parent, but the offset is only noted: its local
        // position is not set from it.
        sceneObject().setParent(&to);
    }
    void SetVisible(bool visible, bool instant, float delay, float scaleDuration, float fadeDuration,
                    float alphaIn, float alphaOut, float minScale, float maxScale) override {
        shown.push_back(
            {visible, instant, delay, scaleDuration, fadeDuration, alphaIn, alphaOut, minScale, maxScale});
    }
};

// A reward icon whose sprite load waits until the test releases it (loadIcon), on a child "icon".
class RecordingRewardIcon : public VerrinGamePlatform::HUD::IRewardIconTemplate {
public:
    eng::SceneObject* attachedTo = nullptr;
    eng::Vector3 attachOffset{9, 9, 9};
    std::string labelText;
    eng::Vector3 labelStart{9, 9, 9};
    std::string itemID;
    eng::Vector3 iconStart{9, 9, 9};
    float iconSize = 0;
    // Empty until one of the two animate calls is made. A later call overwrites both this and the
    // motion, so only the last animation can be read.
    std::string animated;  // "all" or "fade"
    Motion motion;
    // The source belongs to the icon and not to a single SetUpIcon call, and whoever awaits the
    // returned task goes on only when the test completes it.
    eng::TaskSource<> loaded;

    // SetUpIcon moves this child without a null check, so the component must have been created by
    // then. Before that, icon() gives null.
    void onCreate() override { _icon = &sceneObject().createChild("icon"); }
    void AddRewardIconToGameObject(eng::SceneObject& parent, eng::Vector3 offset) override {
        attachedTo = &parent;
        attachOffset = offset;
        sceneObject().setParent(&parent);
        // Here the offset is applied as well as recorded, so a test can also read it from the
        // transform.
        sceneObject().transform().setLocalPosition(offset);
    }
    void SetUpLabel(const std::string& text, eng::Vector3 position) override {
        labelText = text;
        labelStart = position;
    }
    eng::Task<> SetUpIcon(const std::string& item, eng::Vector3 start, float size) override {
        itemID = item;
        iconStart = start;
        iconSize = size;
        // The start position is set before the load completes, so it can be checked while the
        // entity is still waiting.
        _icon->transform().setLocalPosition(start);
        return loaded.task();
    }
    void AnimateAllToPoint(const Motion& m) override {
        animated = "all";
        motion = m;
    }
    void AnimateFadeAllToPoint(const Motion& m) override {
        animated = "fade";
        motion = m;
    }
    eng::SceneObject* icon() const override { return _icon; }

private:
    eng::SceneObject* _icon = nullptr;
};

// Makes each product on a new root object and keeps handles to them, newest last.
template <class Interface, class Product>
class RecordingFactory : public Interface::Factory {
public:
    // The products live on engine objects and the factory keeps only handles to them.
    std::vector<eng::Ref<Product>> made;
    Interface& Create() override {
        // Each call makes a new object and nothing is reused, so after two calls made holds two
        // entries. The object is made in the current engine, which must therefore be running.
        auto& product = eng::engine().createObject("made").template addComponent<Product>();
        made.emplace_back(product);
        return product;
    }
};

class EmptySpeechBubble : public VerrinGamePlatform::HUD::ISpeechBubble {};

// Rooms by x: below 10 room 1, from 10 on room 2; the nearest room is "g" and that id.
class StripRooms : public VerrinGamePlatform::Managers::IRoomManager {
public:
    // Mutable because the queries that count are const. A nearest-room question goes through
    // GetRoomId and adds one as well.
    mutable int asked = 0;
    std::string GetNearestRoomToPoint(eng::Vector3 point) const override {
        // Only x decides the room: x = 12 gives "g2", whatever y and z are.
        return "g" + std::to_string(GetRoomId({point.x, point.y}));
    }
    int GetRoomId(eng::Vector2 point) const override {
        ++asked;
        // The border belongs to the second room: 9.9 gives 1 and exactly 10 gives 2.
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
    // Entities are matched by address, so a test must insert the very object it asks about.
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
        // The id is filled in even when the answer is false, so a test can tell whether the caller
        // goes by the returned bool or by the id.
        abilityID = "HOST_ABILITY";
        return targets.count(&entity) > 0;
    }
    void EndAbility(GameEntity&, const std::string& abilityID) override {
        // The entity is not recorded, so with several entities in a test the entry does not say
        // whose ability ended.
        calls.push_back("end:" + abilityID);
    }
    void RefreshAbility(GameEntity&, const std::string& abilityID) override {
        calls.push_back("refresh:" + abilityID);
    }
};

// The rest of the creature manager's behaviour comes from the recording base. Both fields start
// empty, which reads as no theming until a test sets them, and other creature types get none even
// then.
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

struct NoMovement : VerrinGamePlatform::Entities::IGameEntityMovementController {};
struct NoPollen : VerrinGamePlatform::Managers::IPollenManager {
    void CheckPickupWithEntity(VerrinGamePlatform::Entities::GameEntity&) override {}
};
struct NoSummons : VerrinGamePlatform::Managers::ISummonManager {};
struct NoEffects : VerrinGamePlatform::Managers::IEffectManager {};
struct NoRemarkables : VerrinGamePlatform::Managers::IRemarkableManager {};
struct NoMiniEvent : VerrinGamePlatform::Managers::IMiniEventManager {
    bool IsCurrentMiniEventSet(const std::string&) const override { return false; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
};
struct NoEvents : VerrinGamePlatform::Managers::IEventManager {
    // Answers with no list at all, which a caller can tell apart from an empty list.
    std::optional<std::vector<std::string>> GetEventSetFlowerIDs() const override { return std::nullopt; }
    std::optional<std::string> GetEventTypeForSetID(const std::string&) const override {
        return std::nullopt;
    }
};
struct NoDecorations : VerrinGamePlatform::Managers::IDecorationManager {
    std::optional<std::string> GetDecorSetByID(const std::string&) const override { return std::nullopt; }
    bool GetIsDecorOwned(const std::string&) const override { return false; }
};

// An entity that records its completions and theming hooks, and may begin its next wait on completion.
class TestEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    // Not owned, and null means nothing is traced. Several entities may share one list to show the
    // order of their events, and the list must outlive the entities writing to it.
    std::vector<std::string>* trace = nullptr;
    int completions = 0;
    std::int32_t nextWait = 0;  // above 0: a new wait of that length begins on completion
    bool transitTarget = false;

    void OnTimerComplete() override {
        ++completions;
        if (trace) trace->push_back("complete");
        if (nextWait > 0) {
            // The new length and time stamp are in place before StartTimer runs, and nextWait is
            // cleared first so that the chain ends after one more wait. With nextWait = 30, the
            // first completion starts a wait of 30 and the second only counts, leaving completions
            // at 2.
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
    // The answer is the same whichever entity asks.
    bool CanBeTransitTarget(const GameEntity*) const override { return transitTarget; }
    // This and the setter below open inherited members that tests could not reach from outside the
    // class.
    bool themingActive() const { return _creatureThemingEventIsActive; }
    void setSpendIconPoint(eng::Vector3 point) { _hcRewardIconSpawnPoint = point; }
};

class GameEntityFixture : public PlayerInventoryFixture {
protected:
    // The clock's start: an ordinary day in 2026.
    static constexpr std::int64_t kNow = 1'800'000'000;

    GameEntityFixture();
    // The doubles below are still alive while this body runs. They are destroyed after it, in
    // reverse order of declaration, and the inventory fixture's part goes last.
    ~GameEntityFixture() override;

    // A new entity on its own root object, injected; its record is a butterfly of species "S1".
    TestEntity& makeEntity(const std::string& name = "entity");
    // A toast for the entity, with or without a bar.
    RecordingToast& giveToast(TestEntity& entity, bool hasBar = true);
    std::int64_t now() const { return time.GetCurrentTimestamp(); }
    // The "HCSink" events logged so far, each as its parameters' texts.
    std::vector<std::vector<std::string>> sinks() const;

    RecordingFactory<VerrinGamePlatform::HUD::IToastTemplate, RecordingToast> toasts;
    RecordingFactory<VerrinGamePlatform::HUD::ISpeechBubble, EmptySpeechBubble> bubbles;
    RecordingFactory<VerrinGamePlatform::Effects::IReticleTemplate, RecordingReticle> reticles;
    RecordingFactory<VerrinGamePlatform::HUD::IRewardIconTemplate, RecordingRewardIcon> rewardIcons;
    VerrinGamePlatform::Managers::EntityManager registry;
    StripRooms rooms;
    FakeLocalisationProvider localisation;
    test::RecordingDialogManager dialogs;
    RecordingAbilities abilities;
    ThemingCreatures theming;
    VerrinGamePlatform::Animation::GameEntityAnimator animator;
    NoMovement movement;
    NoPollen pollen;
    NoSummons summons;
    NoEffects effects;
    NoRemarkables remarkables;
    NoMiniEvent miniEvents;
    NoEvents events;
    NoDecorations decorations;
    // These four are pointers that start null, unlike the members above, which the fixture holds
    // by value.
    VerrinGamePlatform::Managers::MapManager* map = nullptr;
    Gatewise::CoroutineManager* runner = nullptr;
    Quorrel::Groundwell::TouchManager* touches = nullptr;
    VerrinGamePlatform::UI::StaticInterfaceLayer* interfaceLayer = nullptr;
};

}  // namespace test

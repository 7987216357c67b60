#pragma once
// The mini event's entity in a garden on the manual clock: the real mini-event manager, garden rules
// (the garden tests' tables: a free pack every 8 hours) and wisp rules with the wisp mother's controller
// (the wisp tests' tables), the interface root with the garden status panel (its free-pack countdown on
// it), the real rewarded-video manager over the ads library's recording service with a video ready, the
// camera and touch managers, and the entity made from its shipped template with the real toast and
// speech bubbles. A platform fixture.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "engine/Ads/FakeAdService.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Animation/GameEntityAnimator.h"
#include "platform/Data/MiniEventCharacterNarrativeItem.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Entities/MiniEventEntityGardenController.h"
#include "platform/Installers/WidgetTemplates.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/UI/MiniEventFreePackHandler.h"
#include "platform/UI/UIViewVGP.h"
#include "services/Ads/MaxAdsManager.h"
#include "services/Singular/SingularController.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/GardenTables.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/ScriptedStartUp.h"
#include "tests/support/StatusPanelsFixture.h"
#include "tests/support/WispTables.h"

namespace test {

// A character with two speakers: speaker 1 talks on taps.
class TwoSpeakerCharacter : public VerrinGamePlatform::Entities::MiniEventCharacter {
public:
    std::vector<SpeechBubbleSettings> GetSpeechBubbleSettings() const override {
        return {{{-4.5f, 2.0f, -80.0f}, false, false, false, ExpandDirection::Both},
                {{4.5f, 2.0f, -80.0f}, false, true, false, ExpandDirection::Up}};
    }
    int GetCurrentSpeaker() const override { return 1; }
    eng::Vector3 GetCharacterAlternatePanPoint() const override { return {5.0f, -11.0f, -5000.0f}; }
};

class MiniEventEntityFixture : public MiniEventFixture, protected EntityCollaborators {
protected:
    using MiniEventEntity = VerrinGamePlatform::Entities::MiniEventEntity;
    using Panel = VerrinGamePlatform::UI::EntityStatusLayerTemplate;
    using Button = VerrinGamePlatform::UI::InterfaceButton;

    static constexpr int FreePackCooldown = 28800;

    MiniEventEntityFixture() {
        setMisc({{"miniEvntUnlckScr", "0"}, {"snailUnlckScr", "0"}});
        // An introduction and one daily line for each day of the week.
        const auto line = [](std::string id, std::string text, int day) {
            auto row = std::make_shared<VerrinGamePlatform::Data::MiniEventCharacterNarrativeItem>();
            row->id = std::move(id);
            row->quipText = std::move(text);
            row->displayDayin5Days = day;
            row->displayDayin7Days = day;
            return row;
        };
        reference.MiniEventCharacterNarrativeData = {line("introQuip", "Hello from {0}", 0)};
        for (int day = 0; day < 7; ++day)
            reference.MiniEventCharacterNarrativeData.push_back(
                line("progress" + std::to_string(day), "Day " + std::to_string(day), day));
        FillGardenTables(reference, misc);
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        gardenRules.Init(*manager, misc, reference, *inventory, time, &dialogs, &texts, nullptr, registry,
                         &audio, random, &runner, analytics);

        const PanelRoot made = BuildPanelRoot(engine, "Unused");
        root = made.root;
        root->Init(nullptr, nullptr, nullptr, &texts, nullptr, inventory.get(), &reference, &audio, nullptr,
                   nullptr);
        panel = &AddStatusLayer(*root, "EntityStatusMiniEventGarden", root->_entityStatusMiniEventGarden,
                                time, userData, texts);
        panel->interfaceButtons[0].get()->isVideoHurryButton = true;
        eng::SceneObject& countdown = panel->sceneObject().createChild("FreePack");
        freePack = &countdown.addComponent<VerrinGamePlatform::UI::MiniEventFreePackHandler>();
        freePack->slider = countdown.createChild("Bar").addComponent<eng::Slider>();
        freePack->descriptionLabel = countdown.createChild("Description").addComponent<eng::RichLabel>();
        freePack->timeLabel = countdown.createChild("Time").addComponent<eng::RichLabel>();
        freePack->Init(*manager, &texts, gardenRules);
        texts.texts = {{"NEXT_FREE_PACK", "Next free pack"},
                       {"FREE_PACK_AVAILABLE", "Free pack ready"},
                       {"ABILITY_READY", "Ready!"}};

        ads.ApplyDoNotSellMetaData(false);
        ads.Initialise(std::nullopt);
        service.callbacks().initialised();
        service.setReady("unit", true);
        singular.ManualStart(std::nullopt);
        videos.Init(*inventory, misc, &ads, &time, root, &saveLoop, &runner, &analytics, &singular);
        videos.ManualStart();

        touches = &engine.createObject("touches").addComponent<Quorrel::Groundwell::TouchManager>();
        camera = &engine.createObject("camera").addComponent<Quorrel::Groundwell::CameraManager>();
        camera->Init(*touches);
        map = &engine.createObject("map").addComponent<VerrinGamePlatform::Managers::MapManager>();
        controller.Init(*manager, gardenRules, *root, nullptr);
        FillWispTables(reference, misc);
        wispRules.Init(*manager, misc, reference, *inventory, time, &dialogs, &texts, nullptr, registry, root,
                       &videos, &audio, random);
        wispController.Init(*manager, wispRules, *root, nullptr, *inventory, &analytics, &dialogs);
        Frame();
        root->GameSceneLoaded = true;
    }

    // The entities and the root go before the services they were given.
    ~MiniEventEntityFixture() override {
        for (const eng::Ref<MiniEventEntity>& entity : made)
            if (MiniEventEntity* still = entity.get()) still->sceneObject().destroy();
        root->sceneObject().destroy();
        Frame();
    }

    // The entity from its shipped template at the place, injected, registered and started; a character
    // with two speakers in place of the garden character when asked.
    MiniEventEntity& MakeEntity(eng::Vector3 at = {10.0f, 4.0f, 0.0f}, bool twoSpeakers = false) {
        eng::SceneObject& object = engine.createObject("MiniEventEntity");
        MiniEventEntity::Template().build(object);
        MiniEventEntity& entity = *object.getComponent<MiniEventEntity>();
        if (twoSpeakers) {
            eng::SceneObject& speaking = object.createChild("TwoSpeakers");
            auto& character = speaking.addComponent<TwoSpeakerCharacter>();
            character._animationNode = speaking.createChild("AnimationNode");
            entity._gardenCharacter = character;
        }
        object.transform().setLocalPosition(at);
        entity.data.GUID = "g144";
        made.emplace_back(entity);
        entity.data.entityType = "miniEvent";
        entity.Init(eng::LazyRef<Quorrel::Groundwell::CameraManager>(camera), manager.get(), &gardenRules,
                    nullptr, &controller, &wispController, *map, registry, time, rooms, runner, texts, toasts,
                    bubbles, *touches, *root, animator, movement, reticles, rewardIcons, *inventory, expansion, misc,
                    dialogs, pollen, summons, reference, *manager, events, decorations, abilities, effects,
                    collection, remarkables, audio, analytics, creatures);
        entity.RegisterEntityWithEntityManager();
        Frame();
        // An event already running is resumed, as the manager's start tells it after the garden is built.
        if (manager->AnyEventActive()) manager->OnMiniEventStarted(false);
        return entity;
    }

    // A garden event that began `ago` seconds ago, started by the manager (a new one: it has just begun).
    void StartEvent(std::int64_t ago = 10, MiniEventType type = MiniEventType::Garden) {
        Item("garden", T0 - ago, T0 + 14 * DaySeconds, type).narrativeVariant = "gardener";
        manager->ManualStart(false);
    }
    // The free pack claimed `ago` seconds ago.
    void ClaimedAgo(std::int64_t ago) {
        bucket().seedData.freePackClaimStamp = time.GetCurrentTimestamp() - ago;
    }

    void Frame(int frames = 1) { engine.tickFrames(frames, 1.0 / 60.0); }
    void Seconds(double seconds) { engine.tickSeconds(seconds, 1.0 / 60.0); }
    template <class Check>
    bool FramesUntil(Check check, int bound = 900) {
        for (int i = 0; i < bound && !check(); ++i) Frame();
        return check();
    }

    bool PanelShowing() const {
        return root->CurrentLayer() == &panel->sceneObject() && root->CurrentState() == "LayerVisible" &&
               !root->ChangingLayer() && !root->Animating();
    }
    Button& Slot(int slot) const { return *panel->interfaceButtons[slot].get(); }
    bool Shown(int slot) const { return Slot(slot).sceneObject().activeSelf(); }
    // A menu on screen: a layer with a view, queued on the root.
    eng::SceneObject& ShowMenu() {
        eng::SceneObject& menu = root->sceneObject().createChild("Menu");
        menu.addComponent<VerrinGamePlatform::UI::UIViewVGP>();
        menu.setActive(false);
        root->SetQueuedLayer(&menu);
        return menu;
    }
    bool BubbleShown(const MiniEventEntity& entity, int speaker) const {
        const VerrinGamePlatform::UI::SpeechBubble* bubble = entity.SpeechBubbleOf(speaker);
        return bubble != nullptr && bubble->IsVisable();
    }

    std::vector<eng::Ref<MiniEventEntity>> made;
    FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
    VerrinGamePlatform::Managers::MiniEventGardenSubmanager gardenRules;
    FakeLocalisationProvider texts;
    Quorrel::Groundwell::Data::FoundationUserData userData{true};
    VerrinGamePlatform::UI::StaticInterfaceLayer* root = nullptr;
    Panel* panel = nullptr;
    VerrinGamePlatform::UI::MiniEventFreePackHandler* freePack = nullptr;
    eng::FakeAdService& service = eng::FakeAdService::current();
    Quorrel::Ads::MaxAdsManager ads{"unit"};
    RecordingSaveLoop saveLoop;
    Quorrel::Singular::SingularController singular;
    VerrinGamePlatform::Managers::RewardVideoManager videos;
    Quorrel::Groundwell::TouchManager* touches = nullptr;
    Quorrel::Groundwell::CameraManager* camera = nullptr;
    VerrinGamePlatform::Managers::MapManager* map = nullptr;
    VerrinGamePlatform::Entities::MiniEventEntityGardenController controller;
    VerrinGamePlatform::Managers::MiniEventWispSubmanager wispRules;
    VerrinGamePlatform::Entities::MiniEvent::MiniEventEntityWispController wispController;
};

}  // namespace test

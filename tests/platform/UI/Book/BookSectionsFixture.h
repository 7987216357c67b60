/*
 * Connects the creature, decoration and mission managers to the inventory and tables of the base
 * fixture, and binds them in its container so that chapters come from their own factories. The
 * constructor only wires objects together. Helpers add rows to the tables, StartRules starts the
 * managers, and MakeChapter creates a chapter on the book. Two lists record what the chapters do
 * to the outside: the sections passed to the decrement callback and the names of the objects where
 * particles were asked for.
 */
#pragma once
// The book's creatures, decorations and missions chapters as the book's scene makes them, from their
// templates through their factories, over the real creature, decoration and mission rules on the rules
// fixture's inventory, the book settings of a configuration the test switches, and the set fixture's
// sprite loader, texts and never-started book view.
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Configuration/PediaSettings.h"
#include "platform/Data/CreatureDetailItem.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/MissionItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/UI/Book/PageContainerDecoration.h"
#include "platform/UI/Book/PageContainerMission.h"
#include "platform/UI/Book/SectionCreatures.h"
#include "platform/UI/Book/SectionDecorations.h"
#include "platform/UI/Book/SectionMissions.h"
#include "tests/platform/UI/Book/SetsBookFixture.h"
#include "tests/support/RecordingDialogManager.h"

namespace test {

class BookSectionsFixture : public SetsBookFixture {
protected:
    using SectionCreatures = VerrinGamePlatform::UI::SectionCreatures;
    using SectionDecorations = VerrinGamePlatform::UI::SectionDecorations;
    using SectionMissions = VerrinGamePlatform::UI::SectionMissions;
    using PageContainerDecoration = VerrinGamePlatform::UI::PageContainerDecoration;
    using PageContainerMission = VerrinGamePlatform::UI::PageContainerMission;

    BookSectionsFixture() {
        // All three attention counts start switched on; a test that wants one off changes it
        // through pedia.
        pedia->SetCountCreaturesTabAttention(true);
        pedia->SetCountDecorationsTabAttention(true);
        pedia->SetCountMissionsTabAttention(true);
        configuration.SetPedia(pedia);
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        // Each level is empty until it is emplaced, so they are filled from the outside in;
        // reaching through an unfilled one would be undefined.
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        // The buff manager is set up after the settings are filled and before the decoration and
        // mission rules, which are both given it.
        buffManager.Init(time, reference, inventory.get(), build, settings);
        creatureRules.Init(&configuration, registry, inventory.get(), misc, reference, nullptr, time, texts,
                           nullptr, &settings, &runner, nullptr);
        decorationRules.Init(&configuration, reference, *inventory, texts, buffManager, time, misc,
                             abilities);
        missionRules.Init(reference, time, misc, inventory.get(), &dialogs, &rules, registry, &texts,
                          analytics, &buffManager);
        // Binding these very objects means a resolved chapter works on the same managers that the
        // test starts and inspects.
        container.bindInstance<VerrinGamePlatform::Configuration::VGPGameConfiguration>(configuration);
        container.bindInstance<VerrinGamePlatform::Managers::CreatureManager>(creatureRules);
        container.bindInstance<VerrinGamePlatform::Managers::DecorationManager>(decorationRules);
        container.bindInstance<VerrinGamePlatform::Managers::MissionManager>(missionRules);
        // MakeChapter resolves the factory of a chapter type, so a new type has to be bound here
        // as well.
        Bind<PageContainerDecoration>();
        Bind<PageContainerMission>();
        Bind<SectionCreatures>();
        Bind<SectionDecorations>();
        Bind<SectionMissions>();
        // Stands in for the particle effect and keeps only the name of the object it was asked
        // for; the vector is ignored.
        book->particleEffectAction = [this](eng::Transform& at, eng::Vector3) {
            particlesAt.push_back(at.sceneObject().name());
        };
    }

    // The tables in, the rules started as the game starts them.
    void StartRules() {
        // The base start comes first, and the buff manager starts ahead of the rules that were
        // given it.
        Start();
        buffManager.ManualStart();
        creatureRules.ManualStart();
        decorationRules.ManualStart();
        missionRules.ManualStart();
    }

    // Kind needs a nested Factory whose Create takes the book and the callback. The callback
    // captures the fixture, so it must not be called after the fixture is gone.
    template <class Kind>
    Kind& MakeChapter() {
        return container.resolve<typename Kind::Factory>().Create(
            *book, [this](PediaBookSection kind) { decremented.push_back(kind); });
    }

    // The id is also the sprite name, so a picture is found only if DecorationPictures was given
    // the same id.
    void Decoration(const std::string& id, const std::string& sciName = {}) {
        auto record = std::make_shared<VerrinGamePlatform::Data::DecorationItem>();
        record->id = id;
        record->spriteName = id;
        record->sciName = sciName;
        record->decorType = 4;
        table<VerrinGamePlatform::Data::DecorationItem>().items.push_back(record);
    }
    // The decorations' pictures, in the in-memory decoration atlas.
    void DecorationPictures(const std::vector<std::string>& ids) {
        // The atlas is stored under the address the game's own constants give for decorations;
        // at() throws if that key is absent.
        engine.content().addAsset(
            VerrinGamePlatform::Constants::VerrinConstants::addresses().at("decorationPath"),
            eng::AssetType::Atlas, atlasText(ids));
    }
    // The texts are built from the id: "moth" gives "NAME_moth", "Sci moth", "DESC_moth" and
    // "FLAVOR_moth". The unlock text alone is taken as passed.
    void CreatureRow(const std::string& id, const std::string& unlockText) {
        auto row = std::make_shared<VerrinGamePlatform::Data::CreatureDetailItem>();
        row->id = id;
        row->name = "NAME_" + id;
        row->sciName = "Sci " + id;
        row->desc = "DESC_" + id;
        row->flavor = "FLAVOR_" + id;
        row->unlock = unlockText;
        table<VerrinGamePlatform::Data::CreatureDetailItem>().items.push_back(row);
    }
    void Mission(const std::string& id, int group, int flown) {
        auto row = std::make_shared<VerrinGamePlatform::Data::MissionItem>();
        row->id = id;
        row->groupID = group;
        row->title = id + "_TITLE";
        row->time = 1.0f;
        table<VerrinGamePlatform::Data::MissionItem>().items.push_back(row);
        // Zero flights leave no entry at all in the save, which is how a mission never flown is
        // set up here. A second call for the same id overwrites the count.
        if (flown > 0) save.missionBucket.attributes.mssCmptTbl[id] = flown;
    }
    void MissionRewards(int group, const std::string& completion, const std::string& perfection) {
        // All groups share one record: the first call creates it and later calls append to it.
        // After calls for groups 1 and 2 the table has one row with two reward items.
        if (table<VerrinGamePlatform::Data::MissionExtraData>().items.empty())
            table<VerrinGamePlatform::Data::MissionExtraData>().items.push_back(
                std::make_shared<VerrinGamePlatform::Data::MissionExtraData>());
        VerrinGamePlatform::Data::MissionGroupRewardItem item;
        item.id = group;
        item.reward1 = completion;
        item.reward2 = perfection;
        table<VerrinGamePlatform::Data::MissionExtraData>().items.front()->MissionGroupRewards.push_back(
            item);
    }

    // Held here as well as by the configuration, so a test can change a switch after construction.
    std::shared_ptr<VerrinGamePlatform::Configuration::PediaSettings> pedia =
        std::make_shared<VerrinGamePlatform::Configuration::PediaSettings>();
    VerrinGamePlatform::Configuration::VGPGameConfiguration configuration;
    Stagehold::PlatformSettingsManager settings;
    VerrinGamePlatform::Managers::BuffManager buffManager;
    VerrinGamePlatform::Managers::AbilityManager abilities;
    // Made while the members are initialised, so it exists before the constructor body hands it to
    // the creature rules.
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    RecordingDialogManager dialogs;
    VerrinGamePlatform::Managers::CreatureManager creatureRules;
    VerrinGamePlatform::Managers::DecorationManager decorationRules;
    VerrinGamePlatform::Managers::MissionManager missionRules;
    std::vector<std::string> particlesAt;
};

}  // namespace test

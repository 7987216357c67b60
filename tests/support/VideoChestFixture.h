#pragma once
// The video chest's world over the rewarded videos' fixture: a player inventory with a score of 100,
// videos unlocked from a score of 10, the rewarded-video manager started, an interface root loading
// menus through the real scene loader, the gift manager (each received gift recorded), the entity
// registry and the seeded rolls. The chest's misc values are on: chests enabled, one every 600 s. A
// platform fixture.
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/UI/SceneLoader.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Singular/SingularController.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/RewardVideoFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace test {

class VideoChestFixture : public RewardVideoFixture {
protected:
    VideoChestFixture() {
        setMisc({{"snailUnlckScr", "10"},
                 {"MaxVideoHurryCharges", "0"},
                 {"EntityHurryCooldown", "0"},
                 {"enableVideoChests", "true"},
                 {"spawnVideoChestRefreshDuration", "600"},
                 {"videoChestFlowerValueMin", "0"},
                 {"videoChestFlowerValueMax", "0"}});
        save.playerBucket.Inventory.score = 100;
        singular.ManualStart(std::nullopt);
        videos.Init(*inventory, misc, &ads, &time, &root, &saveLoop, &runner, &analytics, &singular);
        videos.ManualStart();
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        entities.Init(reference, &collection, nullptr);
        gifts.Init(*inventory, &misc);
        gifts.OnReceiveGift.add(
            [this](const VerrinGamePlatform::Data::ReceivedGiftItemData& gift) { received.push_back(gift); });
        eng::SceneObject& loaderObject = engine.createObject("SceneLoader");
        engine.sceneDirector().keepAcrossLoads(loaderObject);
        menus.Init(loaderObject.addComponent<Quorrel::Groundwell::UI::SceneLoader>(), inventory.get());
        root.Init(nullptr, nullptr, &menus, nullptr, nullptr, inventory.get(), &reference, &audio, nullptr,
                  nullptr);
        engine.tick(1.0 / 60.0);
        root.GameSceneLoaded = true;
    }

    // A gift box in the garden of that kind, its record also in the save.
    VerrinGamePlatform::Entities::GameEntity& GiftInGarden(const std::string& giftType,
                                                           const std::string& item) {
        auto& gift =
            eng::engine().createObject("gift").addComponent<VerrinGamePlatform::Entities::GameEntity>();
        gift.data.entityType = "gift";
        gift.data.GUID = "g" + std::to_string(++_gifts);
        gift.data.giftType = giftType;
        gift.data.attachments = std::vector<Stagehold::MailAttachment>{{item, 1, ""}};
        entities.AddEntityToEntityList(gift);
        inventory->AddToCreatures(gift.data);
        return gift;
    }

    // The ads library tells a video is ready, or that none is.
    void VideoReady(bool ready) {
        service.setReady("unit", ready);
        if (ready) service.callbacks().loaded("unit");
    }

    Quorrel::Singular::SingularController singular;
    VerrinGamePlatform::UI::MenuSceneController menus;
    VerrinGamePlatform::UI::StaticInterfaceLayer& root = *BuildPanelRoot(engine, "EntityStatusMoth").root;
    VerrinGamePlatform::Managers::RewardVideoManager videos;
    FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
    VerrinGamePlatform::Managers::EntityManager entities;
    VerrinGamePlatform::Managers::GiftManager gifts;
    std::vector<VerrinGamePlatform::Data::ReceivedGiftItemData> received;

private:
    int _gifts = 0;
};

}  // namespace test

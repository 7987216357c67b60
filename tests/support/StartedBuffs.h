#pragma once
// The real buff manager over a player inventory, with this game's platform settings present and empty,
// started; the buff records come from the inventory's tables. A platform fixture.
#include <memory>

#include "build-settings/BuildConfiguration.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace test {

struct StartedBuffs {
    Stagehold::PlatformSettingsManager settings;
    VerrinGamePlatform::Managers::BuffManager buffs;

    void Start(Quorrel::Groundwell::Managers::TimeManager& time,
               VerrinGamePlatform::Data::Reference& reference,
               VerrinGamePlatform::Managers::PlayerInventory* inventory,
               Quorrel::Forgewright::BuildConfiguration& build) {
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        buffs.Init(time, reference, inventory, build, settings);
        buffs.ManualStart();
    }
};

}  // namespace test

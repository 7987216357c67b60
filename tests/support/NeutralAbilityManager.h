#pragma once
// An ability manager that knows no ability: no description, level 0, nothing a target, ends and
// refreshes ignored. Tests derive from it to answer what they need. A platform fixture.
#include <optional>
#include <string>

#include "platform/Managers/IAbilityManager.h"

namespace test {

class NeutralAbilityManager : public VerrinGamePlatform::Managers::IAbilityManager {
public:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;

    std::optional<std::string> GetAbilityDescription(const std::string&) const override { return std::nullopt; }
    int GetLevelForAbility(const std::string&) const override { return 0; }
    bool CanBeAbilityTarget(const GameEntity&, const GameEntity&) override { return false; }
    bool CanBeAbilityTarget(const GameEntity&, const GameEntity&, std::optional<std::string>&) override {
        return false;
    }
    void EndAbility(GameEntity&, const std::string&) override {}
    void RefreshAbility(GameEntity&, const std::string&) override {}
};

}  // namespace test

#pragma once
// The headless game's own garden for the tests of the ability families: the shipped content and the real
// managers and entities, made through the marker manager, with the catalogue bound at the game's start.
// A test gives the records it relies on their arguments (Record), so it does not depend on the shipped
// values. The clock follows the frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Maths/Vector3.h"
#include "engine/Runtime/Engine.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Injection/HeadlessGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Glissom::Entities {
class MothEntity;
}
namespace Glissom::Managers {
class GameAbilityManager;
class GameMarkerManager;
}  // namespace Glissom::Managers
namespace VerrinGamePlatform::Data {
class EntityDataItem;
}
namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
struct AbilityCheck;
class AbilityManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers

namespace test {

class AbilityGardenFixture : public ::testing::Test {
protected:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using MothEntity = Glissom::Entities::MothEntity;

    AbilityGardenFixture();

    eng::Container& Scene();
    Glissom::Managers::GameAbilityManager& Abilities();
    VerrinGamePlatform::Managers::AbilityManager& Registry();
    Glissom::Managers::GameMarkerManager& Markers();
    VerrinGamePlatform::Managers::PlayerInventory& Inventory();
    Glissom::Data::Server::GlissomGameData& Save() {
        return game.Project().resolve<Glissom::Data::Server::GlissomGameData>();
    }
    std::int64_t Now();

    // The id's record holds these arguments, and the type when one is given (a record of type "OTHER"
    // is made when the content has none), and the id's callbacks are bound.
    void Record(const std::string& id, int arg1, int arg2 = 0, const char* type = nullptr);
    // The saved copy of the entity's record in the creature list, or null.
    const VerrinGamePlatform::Data::EntityDataItem* Saved(const std::string& guid);
    // Progress worth uploading, so a restart's login keeps the save.
    void MakeProgress() { Save().expansionBucket.numberExpansionChopped = 1; }
    // A butterfly of "A01" in the garden at the point, its yield ready or a full wait away.
    MothEntity& Moth(bool ready, eng::Vector3 at = {0.0f, 0.0f, 0.0f});
    // The butterfly's yield ready now.
    static void MakeReady(GameEntity& entity);
    // The live entity of the id, or null.
    GameEntity* Live(const std::string& guid);
    // Frames of the given length until the seconds have passed.
    void Frames(double seconds, double frame = 0.1);
    // The scene made again from the save, as a restart makes it.
    bool Restart();
    // Whether the entity's object has a child of the name that is not on its way out.
    static bool HasChild(const GameEntity& entity, const std::string& name);
    static bool HasFlag(const GameEntity& entity, const std::string& abilityID);
    // Whether the check lists the entity among its targets.
    static bool Lists(const VerrinGamePlatform::Managers::AbilityCheck& check, const GameEntity* entity);

    TempFolder data;
    eng::Engine engine;
    LogCapture log;
    Glissom::Injection::HeadlessGame game{{{}, [](const std::string&) {}, nullptr, false}};
};

}  // namespace test

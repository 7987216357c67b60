#pragma once
// What one entry of a spawn pool makes and where it goes: the entry's id (passed to the creation function
// as the species id), the creation function, the slot kind it takes (`unknown`: none), whether it may
// spawn now, the offsets added to the slot's place and rotation, whether the rotation is passed negated,
// and a callback after each spawn. Built once per entry by the game's spawn set-up and never changed.
#include <functional>
#include <optional>
#include <string>

#include "engine/Maths/Vector3.h"
#include "platform/Data/SlotType.h"

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class SpawnEntityItem {
public:
    // (spawn point, species id, rotation, layer id, id); the spawn pools pass no layer id and no id. The
    // entity made, or null when it could not be made.
    using CreateEntityFunction =
        std::function<Entities::GameEntity*(eng::Vector3 spawnPoint, const std::string& speciesID, float rotation,
                                            const std::optional<std::string>& layerID,
                                            const std::optional<std::string>& id)>;
    using UnlockFunction = std::function<bool()>;
    using PostSpawnCallback = std::function<void()>;

    // An absent creation function makes nothing (a blank entry); an absent unlock function always allows.
    SpawnEntityItem(std::string speciesID, CreateEntityFunction createEntityFunc, Data::SlotType slotType,
                    UnlockFunction unlockAction, int rotationOffset = 0, eng::Vector3 positionOffset = {},
                    bool flipEntity = false, PostSpawnCallback onPostSpawnCallback = {});

    const std::string& SpeciesID() const { return _speciesID; }
    const CreateEntityFunction& CreateEntityFunc() const { return _createEntityFunc; }
    Data::SlotType SlotType() const { return _slotType; }
    const UnlockFunction& UnlockAction() const { return _unlockAction; }
    int RotationOffset() const { return _rotationOffset; }
    eng::Vector3 PositionOffset() const { return _positionOffset; }
    bool FlipEntity() const { return _flipEntity; }
    const PostSpawnCallback& OnPostSpawnCallback() const { return _onPostSpawnCallback; }

    // Whether the entry may spawn now.
    bool IsUnlocked() const { return !_unlockAction || _unlockAction(); }

private:
    std::string _speciesID;
    CreateEntityFunction _createEntityFunc;
    Data::SlotType _slotType = Data::SlotType::unknown;
    UnlockFunction _unlockAction;
    int _rotationOffset = 0;
    eng::Vector3 _positionOffset;
    bool _flipEntity = false;
    PostSpawnCallback _onPostSpawnCallback;
};

}  // namespace VerrinGamePlatform::Managers

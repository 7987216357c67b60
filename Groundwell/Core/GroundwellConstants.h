#pragma once
#include <string>

namespace Quorrel::Groundwell {

// Library-wide values; only ENABLE_QUORREL_LOGIN changes at run time (from downloaded settings). That one
// belongs to the current engine (which must exist): every engine starts with it true.
struct GroundwellConstants {
    static inline const std::string DefaultScene = "GameScene";
    // Current version of the player's save schema.
    static constexpr float SCHEMA_VERSION = 32.0f;
    static bool& ENABLE_QUORREL_LOGIN();
};

}  // namespace Quorrel::Groundwell

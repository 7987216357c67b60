#pragma once
// The base of a level display (the collection book shows one per species): a fuse level, a claimed
// stage, whether the species has matured at least once, and whether the call updates a display already
// shown. How it draws is the subclass's. Main thread only.
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::UI {

class LevelDisplay : public eng::Component {
public:
    enum class States { None = 0, Remarkable = 1 };

    int MaxLevel = 0;

    virtual void ShowLevel(int fuseLevel, int currentLevel, States states, bool isUpdating) = 0;
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// The first expansion step: the foliage of the expansion of order RoomIndex in set 1 is pointed at until
// an expansion opens; it ends at once (unasked) when that expansion is already open. A player holding
// less than the room's remaining chops cost is given their whole (unbuffed) cost, so a step run again
// after a kill gives nothing twice while the coins are still held. While the map has no such room or the
// room's block is missing, it looks again each second.
#include <cstdint>
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialExpansion : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float LookAgainSeconds = 1.0f;
    // The order of the expansion within set 1 (the chain's first expansion is order 1).
    int _roomIndex = 0;

    const std::string& Room() const { return _room; }
    // The soft currency the step gave.
    std::int64_t Given() const { return _given; }

protected:
    void onStart() override;

private:
    void TryBegin();
    void TargetFoliage();
    void OnExpansionOpened(std::string roomID);

    bool _begun = false;
    std::string _room;
    std::int64_t _given = 0;
};

}  // namespace Glissom::Tutorial

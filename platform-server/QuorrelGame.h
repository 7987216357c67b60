#pragma once
// The maker's games.
namespace Stagehold {

enum class QuorrelGame : int {
    Glissom = 0,
    Nocterra = 1,
    Wavendel = 2,
    Mirabow = 3,
    GlissomVR = 4,
    Nestory = 5,
    Kindlewood = 6,
    Plumaro = 7,
    Tuftmere = 8,
    Ambrelle = 9,
    Reedwick = 10,
    Wyrmfell = 11,
};

}  // namespace Stagehold

#pragma once
// One special creature's book entry as the book shows it: the detail row's texts localised once, at the
// creature manager's start. The row's icon name stays with the row.
#include <string>

namespace VerrinGamePlatform::Managers {

class CreatureDetail {
public:
    std::string Id;
    std::string Name;
    std::string SpriteName;
    std::string SciName;
    std::string SketchName;
    std::string DescText;
    std::string FlavorText;
    std::string UnlockText;
};

}  // namespace VerrinGamePlatform::Managers

#pragma once
// The decoration menu's five orders of its pieces: by localised name, by decoration id, by set, by the
// localised ability description (each ascending, by character codes) and by ability level (highest first).
// A piece whose text is empty or missing (a name the tables lack, no set, no ability) comes after every
// piece that has one, as does one without an ability in the level order (level -1). Each order is a strict
// weak order over keys taken once per piece; pieces with equal keys come in no set order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class DecorData;
}
namespace VerrinGamePlatform::Managers {
class DecorationManager;
}

namespace VerrinGamePlatform::UI {

class DecorationSort {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    enum class Method { Name, ID, Set, AbilityName, AbilityTier };

    // The sort words of the menu's list: "Name", "ID", "Set", "Ability Name", "Ability Tier"; nothing
    // for any other word.
    static std::optional<Method> FromWord(std::string_view word);
    // The label key of a sort word: "DECORATION_" and the word in upper case, blanks as underscores.
    static std::string LabelKey(std::string_view word);
    // Orders the pieces. The name order reads the localisation (without one every name is missing).
    static void Apply(Method method, std::vector<Data::DecorData>& pieces,
                      const Managers::DecorationManager& decorations, ILocalisationProvider* localisation);
};

}  // namespace VerrinGamePlatform::UI

#pragma once
// A flag per member of an enumeration, stored as {"_keys": [ints], "_values": [bools]} (see EnumKeyedSet).
#include "extensions/Extensions/EnumKeyedSet.h"

namespace VerrinGamePlatform::Extensions {

template <class TEnum>
class EnumBoolSet : public EnumKeyedSet<TEnum, bool> {
public:
    // True only when the member is present with its flag set.
    bool IsSet(TEnum value) const {
        const bool* found = this->find(value);
        return found && *found;
    }
    void Set(TEnum value, bool state) { this->put(value, state); }

    template <class = void>
    static void describe(eng::json::Members<EnumBoolSet>& m) { m.template base<EnumKeyedSet<TEnum, bool>>(); }
};

}  // namespace VerrinGamePlatform::Extensions

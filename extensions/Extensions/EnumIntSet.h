#pragma once
// An integer per member of an enumeration, stored as {"_keys": [ints], "_values": [ints]} (see
// EnumKeyedSet).
#include "extensions/Extensions/EnumKeyedSet.h"

namespace VerrinGamePlatform::Extensions {

template <class TEnum>
class EnumIntSet : public EnumKeyedSet<TEnum, int> {
public:
    void Set(TEnum value, int state) { this->put(value, state); }

    template <class = void>
    static void describe(eng::json::Members<EnumIntSet>& m) { m.template base<EnumKeyedSet<TEnum, int>>(); }
};

}  // namespace VerrinGamePlatform::Extensions

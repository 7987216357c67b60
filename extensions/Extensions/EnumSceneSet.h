#pragma once
// A scene reference per member of an enumeration, stored as
// {"_keys": [ints], "_values": [{"sceneName": text}, ...]} (see EnumKeyedSet). References are shared
// with the callers of Get; an absent reference may be set from code and reads as having no name.
#include <memory>
#include <string>

#include "extensions/Extensions/EnumKeyedSet.h"
#include "extensions/Extensions/SceneNameReference.h"

namespace VerrinGamePlatform::Extensions {

template <class TEnum>
class EnumSceneSet : public EnumKeyedSet<TEnum, std::shared_ptr<SceneNameReference>> {
    using Base = EnumKeyedSet<TEnum, std::shared_ptr<SceneNameReference>>;

public:
    using Reference = std::shared_ptr<SceneNameReference>;

    void Set(TEnum value, Reference scene) { this->put(value, std::move(scene)); }
    // The stored reference, or none when the member is absent.
    Reference Get(TEnum value) const {
        const Reference* found = this->find(value);
        return found ? *found : nullptr;
    }
    // The stored reference's name; the empty text when the member or its reference is absent.
    std::string GetName(TEnum value) const { return SceneNameReference::ToString(Get(value).get()); }
    // The member at the first stored position whose reference carries exactly this name, or the zero
    // member. Reads the stored lists, so it sees the last load or store, not later changes to the map.
    TEnum GetEnumValueForName(const std::string& name) const {
        const std::size_t n = std::min(this->_keys.size(), this->_values.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (this->_values[i] && this->_values[i]->sceneName == name) return this->_keys[i];
        }
        return TEnum{};
    }

    template <class = void>
    static void describe(eng::json::Members<EnumSceneSet>& m) { m.template base<Base>(); }

protected:
    Reference defaultValue() const override { return std::make_shared<SceneNameReference>(); }
};

}  // namespace VerrinGamePlatform::Extensions

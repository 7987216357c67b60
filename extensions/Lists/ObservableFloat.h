/*
 * Gives ObservableObject<float> a named type that adds no data, so its JSON description consists
 * of the base's members.
 */
#pragma once
#include "extensions/Lists/ObservableObject.h"

namespace Quorrel::Lists {

class ObservableFloat : public ObservableObject<float> {
public:
    using ObservableObject::ObservableObject;
    template <class = void>
    static void describe(eng::json::Members<ObservableFloat>& m) {
        m.template base<ObservableObject<float>>();
    }
};

}  // namespace Quorrel::Lists

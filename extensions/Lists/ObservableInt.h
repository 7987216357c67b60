/*
 * Gives ObservableObject<int> a named type whose constructors and JSON members all come from that
 * base.
 */
#pragma once
#include "extensions/Lists/ObservableObject.h"

namespace Quorrel::Lists {

class ObservableInt : public ObservableObject<int> {
public:
    using ObservableObject::ObservableObject;
    template <class = void>
    static void describe(eng::json::Members<ObservableInt>& m) { m.template base<ObservableObject<int>>(); }
};

}  // namespace Quorrel::Lists

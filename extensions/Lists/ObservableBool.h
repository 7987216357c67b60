/*
 * Gives ObservableObject<bool> a named type, inheriting its constructors and describing just the
 * base's members for JSON.
 */
#pragma once
#include "extensions/Lists/ObservableObject.h"

namespace Quorrel::Lists {

class ObservableBool : public ObservableObject<bool> {
public:
    using ObservableObject::ObservableObject;
    template <class = void>
    static void describe(eng::json::Members<ObservableBool>& m) { m.template base<ObservableObject<bool>>(); }
};

}  // namespace Quorrel::Lists

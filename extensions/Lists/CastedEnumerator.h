#pragma once
// The typed enumerator of a CastedList: steps through the base list's enumerator and hands each element
// out as a pointer to the base type TTo. It owns its base enumerator, which refers to the list.
#include <utility>

#include "extensions/Lists/ListEnumerator.h"

namespace Quorrel::Lists {

template <class TTo, class TFrom>
class CastedEnumerator {
public:
    explicit CastedEnumerator(ListEnumerator<TFrom*> baseEnumerator)
        : BaseEnumerator(std::move(baseEnumerator)) {}

    ListEnumerator<TFrom*> BaseEnumerator;

    TTo* Current() const { return BaseEnumerator.Current(); }
    void Dispose() { BaseEnumerator.Dispose(); }
    bool MoveNext() { return BaseEnumerator.MoveNext(); }
    // The base element as it is stored, unconverted.
    TFrom* UntypedCurrent() const { return BaseEnumerator.Current(); }
    void Reset() { BaseEnumerator.Reset(); }
};

}  // namespace Quorrel::Lists

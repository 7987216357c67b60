#pragma once
// List helpers of the collection library.
#include <vector>

#include "extensions/Lists/CastedList.h"

namespace Quorrel::Lists {

// A live view of list as a list of TTo*: CastList<Base>(derivedList). The view refers to list, which
// must outlive it.
template <class TTo, class TFrom>
CastedList<TTo, TFrom> CastList(std::vector<TFrom*>& list) {
    return CastedList<TTo, TFrom>(list);
}

}  // namespace Quorrel::Lists

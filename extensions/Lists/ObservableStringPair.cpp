/*
 * Orders string pairs by reducing each text comparison to -1, 0 or 1 and consulting the values
 * only when the keys tie.
 */
#include "extensions/Lists/ObservableStringPair.h"

namespace Quorrel::Lists {

namespace {
int compareText(const ObservableStringPair::Text& a, const ObservableStringPair::Text& b) {
    // Two missing strings tie at 0 here, although sameValue treats them as different.
    if (!a || !b) return a ? 1 : (b ? -1 : 0);
    int c = a->compare(*b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
}  // namespace

int ObservableStringPair::CompareTo(const ObservableStringPair* other) const {
    if (!other) return 1;  // anything sorts after nothing
    int byKey = compareText(k, other->k);
    return byKey != 0 ? byKey : compareText(v, other->v);
}

}  // namespace Quorrel::Lists

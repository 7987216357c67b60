#pragma once
// A step-by-step enumerator over a std::vector, in the MoveNext / Current form: it starts before the
// first element, MoveNext steps on and says whether an element is there, Reset goes back to the start.
// It keeps a reference to the list, which must outlive it; it owns nothing. Current reads the list as it
// is at that moment, and gives the element type's default value before the first MoveNext, after the
// last one, or when the list has shrunk below the position. Main thread only.
#include <cstddef>
#include <vector>

namespace Quorrel::Lists {

template <class T>
class ListEnumerator {
public:
    explicit ListEnumerator(const std::vector<T>& list) : list_(&list) {}

    bool MoveNext() {
        if (position_ + 1 < list_->size()) {
            ++position_;
            return true;
        }
        position_ = list_->size();
        return false;
    }

    T Current() const {
        if (position_ >= list_->size()) return T{};
        return (*list_)[position_];
    }

    void Reset() { position_ = kBeforeFirst; }
    void Dispose() {}

private:
    // One below 0 in unsigned arithmetic, so that position_ + 1 is the first index.
    static constexpr std::size_t kBeforeFirst = static_cast<std::size_t>(-1);

    const std::vector<T>* list_;
    std::size_t position_ = kBeforeFirst;
};

}  // namespace Quorrel::Lists

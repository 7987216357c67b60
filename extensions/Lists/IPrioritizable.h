#pragma once
// Something that can wait in a PriorityQueue: it reports its own priority, smaller leaves first.
#include <cstdint>

namespace Quorrel::Lists {

class IPrioritizable {
public:
    virtual ~IPrioritizable() = default;
    virtual std::int32_t Priority() const = 0;
};

}  // namespace Quorrel::Lists

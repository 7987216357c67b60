#pragma once
// What a pollen flower asks of a bee the player sends to it: go to the flower of that GUID and work it
// until it is harvested. The flower calls it when it is picked as the target of the bee's ability, before
// the ability fires. Main thread only.
#include <string>

namespace Glissom::Entities {

class IPollenFlowerWorker {
public:
    virtual ~IPollenFlowerWorker() = default;
    virtual void StartWorkSeek(const std::string& workTarget) = 0;
};

}  // namespace Glissom::Entities

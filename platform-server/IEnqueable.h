#pragma once
// A record that an offline call queues. A queue file holds one JSON array of records of one kind,
// oldest first; it grows by reading the whole list, appending one record and writing it again.
#include <string>

namespace Stagehold {

class IEnqueable {
public:
    virtual ~IEnqueable() = default;
    // The list read from json with this record appended; text that is not a JSON array of such
    // records raises InvalidDataException.
    virtual std::string AddToList(const std::string& json) const = 0;
    virtual std::string CreateNewList() const = 0;
};

}  // namespace Stagehold

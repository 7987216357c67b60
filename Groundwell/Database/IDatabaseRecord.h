#pragma once
#include <string>

namespace Quorrel::Groundwell::Data {

// Every static-data record: its identity within its table, compared exactly.
class IDatabaseRecord {
public:
    virtual ~IDatabaseRecord() = default;
    virtual const std::string& ID() const = 0;
};

}  // namespace Quorrel::Groundwell::Data

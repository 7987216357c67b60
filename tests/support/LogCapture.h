#pragma once
// Captures the current log for the lifetime of the object and keeps stderr quiet.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Logging/Log.h"

namespace test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<eng::LogEntry> entries() const { return eng::logger().entries(); }
    std::vector<std::string> lines(eng::LogType type) const { return eng::logger().lines(type); }
    bool contains(const std::string& fragment) const { return eng::logger().contains(fragment); }
    void clear() { eng::logger().clearEntries(); }
    // The last lines captured, one a line, for a failure's message.
    std::string tail(std::size_t count = 30) const;
};

}  // namespace test

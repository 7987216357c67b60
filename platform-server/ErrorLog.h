#pragma once
// An error report: the body of the log call, and queued while it could not be posted.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"
#include "engine/Logging/Log.h"
#include "platform-server/IEnqueable.h"

namespace Stagehold {

class ErrorLog : public IEnqueable {
public:
    std::int32_t code = 0;
    std::string version;
    std::string log_type;
    std::string msg;
    std::string trace;
    std::string console;
    std::string userdata;
    std::string build;
    bool android = false;
    std::string model;
    std::string hacks_version;
    bool is_editor = false;

    ErrorLog() = default;
    // log_type is the log type's name; is_editor is false.
    ErrorLog(std::int32_t code, std::string version, std::string message, std::string stackTrace,
             std::string console, std::string userData, std::string build, bool android, std::string model,
             std::string hacksVersion, eng::LogType logType);

    std::string AddToList(const std::string& json) const override;
    std::string CreateNewList() const override;

    static void describe(eng::json::Members<ErrorLog>& m);
};

}  // namespace Stagehold

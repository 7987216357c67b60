/*
 * Builds error reports and turns them into queue text. The constructor fills a report from the
 * caller's values and spells the log type out as a word, describe() ties each field to its JSON
 * key, and the two list methods hand the report to AppendToList(), which either extends an
 * existing list or starts one.
 */
#include "platform-server/ErrorLog.h"

#include <utility>

#include "engine/Json/Json.h"
#include "platform-server/QueueList.h"

namespace Stagehold {

std::string ErrorLog::AddToList(const std::string& json) const {
    return AppendToList(*this, json);
}

// Starting from the text of an empty JSON array lets the first report take the same path as later
// ones.
std::string ErrorLog::CreateNewList() const {
    return AppendToList(*this, "[]");
}

// The strings are taken by value and moved into the fields, so a caller that passes temporaries
// pays for no extra copy.
ErrorLog::ErrorLog(std::int32_t code_, std::string version_, std::string message, std::string stackTrace,
                   std::string console_, std::string userData, std::string build_, bool android_,
                   std::string model_, std::string hacksVersion, eng::LogType logType)
    : code(code_),
      version(std::move(version_)),
      msg(std::move(message)),
      trace(std::move(stackTrace)),
      console(std::move(console_)),
      userdata(std::move(userData)),
      build(std::move(build_)),
      android(android_),
      model(std::move(model_)),
      hacks_version(std::move(hacksVersion)),
      is_editor(false) {
    // There is no default branch: a value outside these five names leaves log_type empty.
    switch (logType) {
        case eng::LogType::Error:
            log_type = "Error";
            break;
        case eng::LogType::Assert:
            log_type = "Assert";
            break;
        case eng::LogType::Warning:
            log_type = "Warning";
            break;
        case eng::LogType::Log:
            log_type = "Log";
            break;
        case eng::LogType::Exception:
            log_type = "Exception";
            break;
    }
}

// These keys are the report's JSON format; renaming a C++ field is harmless as long as its key
// stays.
void ErrorLog::describe(eng::json::Members<ErrorLog>& m) {
    m.member("code", &ErrorLog::code)
        .member("version", &ErrorLog::version)
        .member("log_type", &ErrorLog::log_type)
        .member("msg", &ErrorLog::msg)
        .member("trace", &ErrorLog::trace)
        .member("console", &ErrorLog::console)
        .member("userdata", &ErrorLog::userdata)
        .member("build", &ErrorLog::build)
        .member("android", &ErrorLog::android)
        .member("model", &ErrorLog::model)
        .member("hacks_version", &ErrorLog::hacks_version)
        .member("is_editor", &ErrorLog::is_editor);
}

}  // namespace Stagehold

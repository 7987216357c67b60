/*
 * Chooses the text keys for a failed server command. Kind sorts the command's error list into one
 * of three cases, and each public method maps that case to its own key, so title, description and
 * button agree for the same command.
 */
#include "Gatewise/Core/ErrorLogging/LocalisationHelper.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "engine/Text/Format.h"

namespace Gatewise {

namespace {

enum class ErrorKind { Offline, Coded, None };

// A null or empty list is None and leaves outFirst untouched, hence the callers' starting value of
// 0. An offline code decides the case wherever it stands: {7, 42} is Offline although outFirst is
// 7, while {7, 9} is Coded with 7.
ErrorKind Kind(const Stagehold::ServerCommands::ServerCommand& command, std::int32_t& outFirst) {
    const std::vector<std::int32_t>* errors = command.ServerErrors();
    if (errors == nullptr || errors->empty()) return ErrorKind::None;
    const bool offline = std::any_of(errors->begin(), errors->end(),
                                     [](std::int32_t code) { return code >= 41 && code <= 43; });
    outFirst = errors->front();
    return offline ? ErrorKind::Offline : ErrorKind::Coded;
}

}  // namespace

std::string LocalisationHelper::GetLocalisedServerErrorTitleKey(
    const Stagehold::ServerCommands::ServerCommand& command) {
    std::int32_t first = 0;
    switch (Kind(command, first)) {
        case ErrorKind::Offline:
            return "OFFLINE_LOGIN_NOT_ALLOWED_TITLE";
        case ErrorKind::Coded:
            // Only the first code is used: {17, 5} gives SERVER_ERROR_NAME_17.
            return eng::format("SERVER_ERROR_NAME_{0}", first);
        case ErrorKind::None:
            break;
    }
    return "DEFAULT_CONNECTION_ERROR_TITLE";
}

std::string LocalisationHelper::GetLocalisedServerErrorKey(
    const Stagehold::ServerCommands::ServerCommand& command) {
    std::int32_t first = 0;
    switch (Kind(command, first)) {
        case ErrorKind::Offline:
            return "OFFLINE_LOGIN_NOT_ALLOWED_DESC";
        case ErrorKind::Coded:
            return eng::format("SERVER_ERROR_TEXT_{0}", first);
        case ErrorKind::None:
            break;
    }
    return "DEFAULT_CONNECTION_ERROR_DESC";
}

// Retry is offered only when the server named no error; offline and coded errors both get a button
// that just acknowledges them.
std::string LocalisationHelper::GetLocalisedServerErrorButtonKey(
    const Stagehold::ServerCommands::ServerCommand& command) {
    std::int32_t first = 0;
    return Kind(command, first) == ErrorKind::None ? "RETRY" : "OKAY";
}

}  // namespace Gatewise

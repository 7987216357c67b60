#pragma once
// The queue files' list growth for the records' .cpp files (it includes the JSON binder).
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "platform-server/InvalidDataException.h"

namespace Stagehold {

template <class T>
std::string AppendToList(const T& record, const std::string& json) {
    std::vector<T> list;
    eng::json::ReadResult result = eng::json::fromJsonOverwrite(json, list);
    if (!result.ok()) throw InvalidDataException("The queue is not a list of records: " + result.message());
    list.push_back(record);
    return eng::json::toJson(list);
}

}  // namespace Stagehold

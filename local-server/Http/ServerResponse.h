#pragma once
// A handler's answer. delayMs and dropConnection are instructions to the HTTP layer set by a fault
// switch: wait before answering, or break the connection instead of completing the answer.
#include <string>

namespace glissom::server {

struct ServerResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    int delayMs = 0;
    bool dropConnection = false;
};

}  // namespace glissom::server

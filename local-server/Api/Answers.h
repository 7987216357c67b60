#pragma once
// Building blocks of the servers' answers. Stateless; safe from any thread.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/Json/Value.h"
#include "local-server/Http/ServerResponse.h"

namespace glissom::server {

class Answers {
public:
    static ServerResponse json(int status, const eng::json::Value& body);
    // {"errors": [codes...]}
    static ServerResponse errors(int status, std::initializer_list<int> codes);
    static eng::json::Value errorList(std::initializer_list<int> codes);
    static ServerResponse text(int status, std::string body);
    // 32 bytes of the secure generator as 64 hexadecimal digits.
    static std::string randomToken();
    static std::int64_t now();
};

}  // namespace glissom::server

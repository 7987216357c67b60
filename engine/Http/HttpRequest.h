#pragma once
// One HTTP request as the client sends it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class HttpMethod { Get, Post, Put, Delete, Head, Patch };
// How the response body is handed back: as text or as raw bytes.
enum class HttpReadMode { Text, Bytes };

struct HttpBody {
    enum class Kind { None, Json, Form, Bytes };
    Kind kind = Kind::None;
    // JSON text, an already escaped form ("a=1&b=2") or raw bytes.
    std::string content;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    HttpBody body;
    HttpReadMode read = HttpReadMode::Text;
};

const char* httpMethodName(HttpMethod method);

}  // namespace eng

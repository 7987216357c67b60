#pragma once
// What went wrong in a read, and where.
#include <cstddef>
#include <string>

namespace eng::json {

enum class ErrorKind {
    UnexpectedEnd,       // the text ended inside a value: "Unexpected end when deserializing object"
    UnterminatedString,  // the text ended inside a string: "Unterminated string"
    Syntax,              // not JSON at this point
    Mismatch,            // an object or array where the member wants something else:
                         // "Cannot deserialize the current JSON object" / "... JSON array"
    Conversion,          // a value that does not fit the member: "Error converting value"
};

struct ReadError {
    ErrorKind kind = ErrorKind::Syntax;
    std::string message;     // full text, ending with the path, line and position
    std::string path;        // e.g. items[2].name
    std::size_t offset = 0;  // byte offset into the text
    std::size_t line = 1;    // 1-based
    std::size_t column = 1;  // 1-based, in bytes

    // Syntax-class errors end the read whatever the error callback says: nothing after them can be read.
    bool endsRead() const { return kind != ErrorKind::Mismatch && kind != ErrorKind::Conversion; }
};

}  // namespace eng::json

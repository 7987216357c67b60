#pragma once
// How two texts are compared: by the current or the invariant culture's rules, or by UTF-16 code unit
// (ordinal), each with or without case.
namespace eng {

enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

}  // namespace eng

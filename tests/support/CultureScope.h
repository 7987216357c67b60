#pragma once
// Makes a culture current for the lifetime of a test and restores the invariant culture afterwards.
#include <string_view>

#include "engine/Text/Culture.h"

namespace eng::testing {

class CultureScope {
public:
    explicit CultureScope(std::string_view name) { Culture::setCurrent(name); }
    ~CultureScope() { Culture::setCurrent(Culture::invariant()); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;
};

}  // namespace eng::testing

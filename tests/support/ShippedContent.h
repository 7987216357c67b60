#pragma once
// The content pack the game ships (content/), for tests of the targets that are told where it is
// (GLISSOM_CONTENT_DIR): engine options that read it, and its static-data tables as JSON trees.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Json/Value.h"
#include "engine/Runtime/Engine.h"
#include "tests/support/EngineTest.h"

namespace test {

inline eng::Engine::Options shippedContentOptions() {
    eng::Engine::Options options = engineOptions();
    options.contentFolder = GLISSOM_CONTENT_DIR;
    return options;
}

// The shipped table content/Database/<name>.json; an empty value (and a test failure) when unreadable.
inline eng::json::Value readShippedTable(const std::string& name) {
    std::ifstream file(std::string(GLISSOM_CONTENT_DIR) + "/Database/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    auto value = eng::json::Value::parse(text.str());
    EXPECT_TRUE(value) << name;
    return value ? *value : eng::json::Value();
}

}  // namespace test

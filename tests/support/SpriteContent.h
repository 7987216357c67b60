#pragma once
// Sprite content for tests: the file text of an atlas holding 8 × 8 sprites of the given names (in a row
// of a small one-colour texture), and a wait that ticks the engine until a task has ended.
#include <string>
#include <vector>

#include "engine/Runtime/Engine.h"
#include "engine/Tasks/Task.h"

namespace test {

inline std::string atlasText(const std::vector<std::string>& spriteNames) {
    const std::size_t width = spriteNames.empty() ? 8 : spriteNames.size() * 8;
    std::string text = R"({"texture": {"width": )" + std::to_string(width) +
                       R"(, "height": 8, "fill": [200, 120, 40, 255]}, "sprites": [)";
    for (std::size_t i = 0; i < spriteNames.size(); ++i) {
        if (i > 0) text += ", ";
        text += R"({"name": ")" + spriteNames[i] + R"(", "rect": [)" + std::to_string(i * 8) + ", 0, 8, 8]}";
    }
    return text + "]}";
}

inline std::string spriteText() {
    return R"({"texture": {"width": 4, "height": 4, "fill": [1, 2, 3, 255]}, "rect": [0, 0, 4, 4]})";
}

// Ticks until the task has ended (at most maxFrames frames); true when it has.
template <class T>
bool tickUntilDone(eng::Engine& engine, const eng::Task<T>& task, int maxFrames = 20) {
    for (int i = 0; i < maxFrames && !task.isCompleted(); ++i) engine.tick(0.016);
    return task.isCompleted();
}

}  // namespace test

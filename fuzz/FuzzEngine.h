#pragma once
// One quiet engine for a whole fuzz run: making one per input would make a data folder per input. It is
// never freed, so nothing it owns is torn down behind the fuzzer's own exit work. Its data folder is in
// memory where the system offers one (/dev/shm): targets that write files flush every write, which on a
// disk costs far more than the input itself. The folder is removed at a normal exit.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

#include "engine/Runtime/Engine.h"

namespace fuzz {

namespace detail {

inline std::filesystem::path& memoryFolder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace detail

inline eng::Engine& quietEngine() {
    static eng::Engine* engine = [] {
        eng::Engine::Options options;
        options.echoLogToStderr = false;
        std::string pattern = "/dev/shm/glissom-fuzz-XXXXXX";
        if (std::filesystem::is_directory("/dev/shm") && ::mkdtemp(pattern.data()) != nullptr) {
            detail::memoryFolder() = pattern;
            options.dataFolder = pattern;
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(detail::memoryFolder(), ignored);
            });
        }
        return new eng::Engine(options);
    }();
    return *engine;
}

}  // namespace fuzz

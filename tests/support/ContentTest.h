#pragma once
// A fresh engine with a captured log and its asset database, empty at the start.
#include <exception>
#include <string>

#include "engine/Content/AssetDatabase.h"
#include "engine/Tasks/Task.h"
#include "tests/support/EngineTest.h"

namespace test {

class ContentTest : public EngineTest {
protected:
    // The what() of the error a finished task ended with, or "" when it did not fail.
    template <class T>
    static std::string errorText(const eng::Task<T>& task) {
        if (!task.isCompleted() || task.isCompletedSuccessfully()) return "";
        try {
            std::rethrow_exception(task.exception());
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    eng::AssetDatabase& content = engine.content();
};

}  // namespace test

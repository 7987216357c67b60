/*
 * Gives each new object the next value of one atomic counter, starting at 1, whichever thread
 * creates it.
 */
#include "engine/Core/Object.h"

#include <atomic>

namespace eng {

namespace {
std::int32_t nextInstanceId() {
    static std::atomic<std::int32_t> counter{0};
    return ++counter;
}
}  // namespace

Object::Object() : instanceId_(nextInstanceId()) {}
Object::Object(std::string name) : instanceId_(nextInstanceId()), name_(std::move(name)) {}

}  // namespace eng

/*
 * Gives each object a process-wide instance id and at most one table slot, taken by the first
 * handle() and cached for later calls.
 */
#include "engine/Objects/Object.h"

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

Object::~Object() {
    releaseHandle();
}

ObjectHandle Object::handle() const {
    if (table_ || released_) return handle_;
    ObjectTable* table = ObjectTable::current();
    if (!table) return {};
    handle_ = table->acquire(const_cast<Object&>(*this));
    table_ = table;
    return handle_;
}

void Object::releaseHandle() {
    // Set even when no slot was taken, so a later handle() stays empty instead of acquiring one.
    released_ = true;
    if (!table_) return;
    table_->release(handle_);
    table_ = nullptr;
    handle_ = {};
}

}  // namespace eng

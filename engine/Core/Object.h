#pragma once
// Base of every engine object (scene objects, components, assets): a name and a nonzero instance id.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int32_t instanceId() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // What Ref<T> watches: it expires with the object.
    std::weak_ptr<Object*> anchor() const { return anchor_; }

private:
    std::int32_t instanceId_;
    std::string name_;
    std::shared_ptr<Object*> anchor_ = std::make_shared<Object*>(this);
};

}  // namespace eng

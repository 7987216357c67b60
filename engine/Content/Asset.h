#pragma once
// Base of every loaded asset record. Assets are shared: the asset database hands out shared pointers,
// so a record stays alive while anything still holds it, even after every load handle was released.
#include <string>

#include "engine/Objects/Object.h"

namespace eng {

class Asset : public Object {
public:
    explicit Asset(std::string name) : Object(std::move(name)) {}
};

}  // namespace eng

#pragma once
// Whether a reference is absent: a null pointer or shared pointer, or a Ref whose engine object has been
// freed (destroyed objects read as missing once the frame that destroyed them ends). Stateless.
#include <memory>

#include "engine/Objects/Ref.h"

namespace Quorrel::Extensions {

class NullExtensions {
public:
    template <class T>
    static bool IsUNull(const eng::Ref<T>& obj) {
        return obj.isMissing();
    }
    template <class T>
    static bool IsUNull(const T* obj) {
        return obj == nullptr;
    }
    template <class T>
    static bool IsUNull(const std::shared_ptr<T>& obj) {
        return obj == nullptr;
    }
};

}  // namespace Quorrel::Extensions

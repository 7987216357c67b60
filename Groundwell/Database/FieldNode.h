#pragma once
// A read-only view of one value of a parsed field-form text, as the member tables read it. The JSON
// behind it stays inside FieldForm.cpp. Each as...() raises FieldFormError on a value of another kind.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quorrel::Groundwell::Data {

class FieldNode {
public:
    enum class Kind { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    virtual ~FieldNode() = default;

    virtual Kind kind() const = 0;
    bool isNull() const { return kind() == Kind::Null; }
    virtual bool asBool() const = 0;
    virtual std::int64_t asInt64() const = 0;
    virtual std::uint64_t asUInt64() const = 0;
    virtual double asDouble() const = 0;
    virtual std::string asString() const = 0;
    // The value as JSON text, for error messages.
    virtual std::string dump() const = 0;

    // Arrays: calls visit for each element in order (raises on a value that is not an array).
    virtual void forEachElement(const std::function<void(const FieldNode&)>& visit) const = 0;
    // Objects: calls visit with the member at the key and returns true, or returns false when there is
    // none (raises on a value that is not an object).
    virtual bool visitMember(std::string_view key,
                             const std::function<void(const FieldNode&)>& visit) const = 0;
};

}  // namespace Quorrel::Groundwell::Data

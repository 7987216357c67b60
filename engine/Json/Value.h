#pragma once
// A JSON tree. Objects keep their members in insertion order (a lookup is a linear scan); integers are
// kept as int64 or uint64 and apart from doubles, so 64-bit values stay exact; a value made from a float
// remembers it and is written at float precision ("0.1", not "0.10000000149011612").
// Plain value type: copies are deep.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Json/ReadResult.h"
#include "engine/Json/WriteOptions.h"

namespace eng::json {

class Reader;
class Writer;

class Value {
public:
    enum class Type : std::uint8_t { Null, Bool, Int, UInt, Double, String, Array, Object };
    struct Member;
    using Array = std::vector<Value>;
    using Object = std::vector<Member>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : data_(value) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) Value(I value) {
        if constexpr (std::is_signed_v<I>) {
            data_ = static_cast<std::int64_t>(value);
        } else {
            data_ = static_cast<std::uint64_t>(value);
        }
    }
    Value(double value) : data_(value) {}
    Value(float value) : data_(static_cast<double>(value)), float32_(true) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(std::string_view value) : data_(std::string(value)) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(Array value) : data_(std::move(value)) {}
    Value(Object value) : data_(std::move(value)) {}

    static Value array() { return Value(Array{}); }
    static Value object() { return Value(Object{}); }

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Int || type() == Type::UInt; }
    bool isNumber() const { return isInteger() || type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    // A double made from a float, written at float precision.
    bool isFloat32() const { return float32_ && type() == Type::Double; }

    // Each gives nothing when the value is not of that kind (or an integer does not fit).
    std::optional<bool> asBool() const;
    std::optional<std::int64_t> asInt64() const;
    std::optional<std::uint64_t> asUInt64() const;
    std::optional<double> asDouble() const;  // any number
    const std::string* asString() const;
    const Array* asArray() const;
    Array* asArray();
    const Object* asObject() const;
    Object* asObject();

    // Elements of an array or members of an object; 0 otherwise.
    std::size_t size() const;
    // Arrays. push_back turns a null into an empty array first.
    Value& push_back(Value value);
    const Value& operator[](std::size_t index) const;
    Value& operator[](std::size_t index);

    // Objects. operator[] turns a null into an empty object and appends a null member when the key is
    // missing; the const form gives a null value for a missing key.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    Value& operator[](std::string_view key);
    const Value& operator[](std::string_view key) const;
    // Replaces the member's value in place, or appends the member.
    Value& set(std::string_view key, Value value);
    bool erase(std::string_view key);

    std::string dump() const;
    std::string dumpPretty(int indent = 2) const;
    void write(Writer& writer) const;

    // Reads one value at the reader's place.
    static bool read(Reader& reader, Value& out);
    // A whole text; nothing on a syntax error (see outResult for the message).
    static std::optional<Value> parse(std::string_view text, ReadResult* outResult = nullptr);

    // Integers compare by value whether held signed or unsigned; objects compare member by member in
    // order.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> data_;
    bool float32_ = false;
};

struct Value::Member {
    std::string key;
    Value value;

    friend bool operator==(const Member& a, const Member& b) { return a.key == b.key && a.value == b.value; }
};

}  // namespace eng::json

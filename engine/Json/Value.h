#pragma once
// A JSON tree. Objects keep their members in insertion order (a lookup is a linear scan); integers are
// kept as int64 or uint64 and apart from doubles, so 64-bit values stay exact; a value made from a float
// remembers it and is written at float precision ("0.1", not "0.10000000149011612").
// Plain value type: copies are deep. Destroying and writing a tree take no stack per level, so a tree
// of any depth can be dropped or written (a writer refuses one deeper than the reader takes, see Writer).
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

    // Defined below, once Member is complete: the variant's members need it.
    Value() noexcept;
    Value(std::nullptr_t) noexcept;
    Value(bool value);
    template <std::integral I>
    requires(!std::same_as<I, bool>) Value(I value);
    Value(double value);
    Value(float value);
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);
    Value(Array value);
    Value(Object value);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static Value array();
    static Value object();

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
    // Moves the elements or member values into `out`, leaving this container empty.
    void detachChildren(std::vector<Value>& out);

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> data_;
    bool float32_ = false;
};

struct Value::Member {
    std::string key;
    Value value;

    friend bool operator==(const Member& a, const Member& b) { return a.key == b.key && a.value == b.value; }
};

inline Value::Value() noexcept = default;
inline Value::Value(std::nullptr_t) noexcept {}
inline Value::Value(bool value) : data_(value) {}
template <std::integral I>
requires(!std::same_as<I, bool>) inline Value::Value(I value)
    : data_(std::in_place_type<std::conditional_t<std::is_signed_v<I>, std::int64_t, std::uint64_t>>, value) {
}
inline Value::Value(double value) : data_(value) {}
inline Value::Value(float value) : data_(static_cast<double>(value)), float32_(true) {}
inline Value::Value(std::string value) : data_(std::move(value)) {}
inline Value::Value(std::string_view value) : data_(std::string(value)) {}
inline Value::Value(const char* value) : data_(std::string(value)) {}
inline Value::Value(Array value) : data_(std::move(value)) {}
inline Value::Value(Object value) : data_(std::move(value)) {}
inline Value::Value(const Value& other) = default;
inline Value::Value(Value&& other) noexcept = default;
inline Value& Value::operator=(const Value& other) = default;
inline Value& Value::operator=(Value&& other) noexcept = default;
inline Value Value::array() {
    return Value(Array{});
}
inline Value Value::object() {
    return Value(Object{});
}

}  // namespace eng::json

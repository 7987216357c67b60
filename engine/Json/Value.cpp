/*
 * Implements the tree over one variant: accessors hand out what it holds, or nothing when the kind
 * does not fit. Reading recurses per container and hands a value to the caller only once it is
 * complete, while writing and dropping keep their stack use bounded. Const lookups that miss share
 * one null, whereas mutable ones add an object member or throw. The destructor, detachChildren and
 * size work together, a size of 0 meaning there are no children to take apart.
 */
#include "engine/Json/Value.h"

#include <charconv>
#include <cmath>

#include "engine/Json/Reader.h"
#include "engine/Json/Writer.h"

namespace eng::json {

namespace {

const Value& nullValue() {
    static const Value null;
    return null;
}

// Trees are dropped by plain recursion down to this depth, then on the heap.
constexpr int kRecursiveDropDepth = 128;
// Levels of ~Value now running on this thread; kept per thread so that parallel drops do not count
// each other's levels.
thread_local int tDropDepth = 0;

}  // namespace

Value::~Value() {
    if (size() == 0) return;  // scalars and empty containers hold nothing to walk
    // Shallow trees (the common case) go by the members' own destructors, counting the levels; below
    // kRecursiveDropDepth the rest is taken apart level by level on the heap, so dropping a tree of any
    // depth takes bounded stack.
    if (tDropDepth < kRecursiveDropDepth) {
        ++tDropDepth;
        // Assigning monostate destroys the children here, while the count is raised. Left to the
        // implicit member destruction after this body, they would run with the count already
        // lowered, and the limit would never be reached.
        data_ = std::monostate{};
        --tDropDepth;
        return;
    }
    std::vector<Value> pending;
    detachChildren(pending);
    while (!pending.empty()) {
        // `next` loses its children before it goes out of scope, so its own destructor returns at
        // once. Depth in the tree thus becomes entries in `pending` instead of stack frames.
        Value next = std::move(pending.back());
        pending.pop_back();
        next.detachChildren(pending);
    }
}

void Value::detachChildren(std::vector<Value>& out) {
    if (Array* a = asArray()) {
        for (Value& e : *a) {
            // Only non-empty containers are queued; scalars, empty containers and the moved-from
            // shells are left for clear(). For [1,[2],[]] just [2] is moved out.
            if (e.size() != 0) out.push_back(std::move(e));
        }
        a->clear();
    } else if (Object* o = asObject()) {
        for (Member& m : *o) {
            if (m.value.size() != 0) out.push_back(std::move(m.value));
        }
        o->clear();
    }
}

std::optional<bool> Value::asBool() const {
    if (const bool* b = std::get_if<bool>(&data_)) return *b;
    return std::nullopt;
}

std::optional<std::int64_t> Value::asInt64() const {
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return *i;
    if (const auto* u = std::get_if<std::uint64_t>(&data_)) {
        // A uint64 above INT64_MAX gives nothing rather than wrapping to a negative:
        // 9223372036854775808 has no int64 form.
        if (*u <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(*u);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> Value::asUInt64() const {
    if (const auto* u = std::get_if<std::uint64_t>(&data_)) return *u;
    if (const auto* i = std::get_if<std::int64_t>(&data_)) {
        if (*i >= 0) return static_cast<std::uint64_t>(*i);
    }
    return std::nullopt;
}

std::optional<double> Value::asDouble() const {
    if (const auto* d = std::get_if<double>(&data_)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
    if (const auto* u = std::get_if<std::uint64_t>(&data_)) return static_cast<double>(*u);
    return std::nullopt;
}

const std::string* Value::asString() const {
    return std::get_if<std::string>(&data_);
}
const Value::Array* Value::asArray() const {
    return std::get_if<Array>(&data_);
}
Value::Array* Value::asArray() {
    return std::get_if<Array>(&data_);
}
const Value::Object* Value::asObject() const {
    return std::get_if<Object>(&data_);
}
Value::Object* Value::asObject() {
    return std::get_if<Object>(&data_);
}

// A string counts as 0 too; the destructor relies on 0 meaning that there are no child values.
std::size_t Value::size() const {
    if (const Array* a = asArray()) return a->size();
    if (const Object* o = asObject()) return o->size();
    return 0;
}

Value& Value::push_back(Value value) {
    if (isNull()) data_ = Array{};
    Array& a = std::get<Array>(data_);
    a.push_back(std::move(value));
    return a.back();
}

const Value& Value::operator[](std::size_t index) const {
    const Array* a = asArray();
    if (!a || index >= a->size()) return nullValue();
    return (*a)[index];
}

Value& Value::operator[](std::size_t index) {
    // Unlike the const form, this throws: std::bad_variant_access on a non-array,
    // std::out_of_range past the end.
    return std::get<Array>(data_).at(index);
}

// The first match wins when a key occurs twice, and a non-object gives nullptr.
const Value* Value::find(std::string_view key) const {
    if (const Object* o = asObject()) {
        for (const Member& m : *o) {
            if (m.key == key) return &m.value;
        }
    }
    return nullptr;
}

Value* Value::find(std::string_view key) {
    return const_cast<Value*>(static_cast<const Value&>(*this).find(key));
}

Value& Value::operator[](std::string_view key) {
    if (isNull()) data_ = Object{};
    if (Value* found = find(key)) return *found;
    // A non-object gets this far as well, since find gives nullptr for it; std::get then throws
    // std::bad_variant_access.
    Object& o = std::get<Object>(data_);
    o.push_back(Member{std::string(key), Value()});
    return o.back().value;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = find(key);
    return found ? *found : nullValue();
}

Value& Value::set(std::string_view key, Value value) {
    Value& slot = (*this)[key];
    slot = std::move(value);
    return slot;
}

bool Value::erase(std::string_view key) {
    Object* o = asObject();
    if (!o) return false;
    for (auto it = o->begin(); it != o->end(); ++it) {
        if (it->key == key) {
            o->erase(it);
            return true;
        }
    }
    return false;
}

void Value::write(Writer& writer) const {
    // Containers are walked with a stack on the heap, so a deep tree takes no stack per level.
    struct Frame {
        const Value* container;
        // Index of the child to write next; it is advanced before descending, so the walk resumes
        // after that child.
        std::size_t next;
    };
    std::vector<Frame> open;
    const Value* v = this;
    for (;;) {
        switch (v->type()) {
            case Type::Null:
                writer.writeNull();
                break;
            case Type::Bool:
                writer.writeBool(std::get<bool>(v->data_));
                break;
            case Type::Int:
                writer.writeInt(std::get<std::int64_t>(v->data_));
                break;
            case Type::UInt:
                writer.writeUInt(std::get<std::uint64_t>(v->data_));
                break;
            case Type::Double: {
                const double d = std::get<double>(v->data_);
                if (v->float32_) {
                    writer.writeFloat(static_cast<float>(d));
                } else {
                    writer.writeDouble(d);
                }
                break;
            }
            case Type::String:
                writer.writeString(std::get<std::string>(v->data_));
                break;
            case Type::Array:
                writer.beginArray();
                open.push_back(Frame{v, 0});
                break;
            case Type::Object:
                writer.beginObject();
                open.push_back(Frame{v, 0});
                break;
        }
        // Find the next value to write, closing every container that is done.
        v = nullptr;
        // For {"a":[1]} the stack holds the object, then the array. Once 1 is written, this loop
        // closes the array, then the object, and leaves `v` null with the stack empty, which ends
        // the walk.
        while (!open.empty() && v == nullptr) {
            Frame& top = open.back();
            if (const Array* a = top.container->asArray()) {
                if (top.next < a->size()) {
                    v = &(*a)[top.next++];
                } else {
                    writer.endArray();
                    open.pop_back();
                }
            } else {
                const Object& o = *top.container->asObject();
                if (top.next < o.size()) {
                    const Member& m = o[top.next++];
                    writer.writeKey(m.key);
                    v = &m.value;
                } else {
                    writer.endObject();
                    open.pop_back();
                }
            }
        }
        if (v == nullptr) return;
    }
}

std::string Value::dump() const {
    Writer writer;
    write(writer);
    return writer.take();
}

std::string Value::dumpPretty(int indent) const {
    Writer writer(Form::Json, WriteOptions{true, indent});
    write(writer);
    return writer.take();
}

// Chooses the branch by the reader's next token. `out` is assigned only after the whole value was
// read, so a false return leaves it untouched.
bool Value::read(Reader& reader, Value& out) {
    const std::size_t at = reader.offset();
    switch (reader.peek()) {
        case Reader::Token::Null:
            if (!reader.readNull()) return false;
            out = Value();
            return true;
        case Reader::Token::True:
        case Reader::Token::False: {
            bool b = false;
            if (!reader.readBool(b)) return false;
            out = Value(b);
            return true;
        }
        case Reader::Token::Number: {
            Reader::Number n;
            if (!reader.readNumber(n)) return false;
            if (n.integer && !n.overflow) {
                if (!n.negative) {
                    // Int is preferred whenever the number fits, and UInt is used only above
                    // INT64_MAX: 5 becomes Int, 9223372036854775808 becomes UInt.
                    out = n.magnitude <= static_cast<std::uint64_t>(INT64_MAX)
                              ? Value(static_cast<std::int64_t>(n.magnitude))
                              : Value(n.magnitude);
                    return true;
                }
                // A negative magnitude may be one larger than INT64_MAX, since INT64_MIN is
                // -9223372036854775808. The subtraction is unsigned and wraps, where negating that
                // magnitude as an int64 would overflow.
                if (n.magnitude <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
                    out = Value(static_cast<std::int64_t>(0 - n.magnitude));
                    return true;
                }
            }
            double d = 0;
            const auto result = std::from_chars(n.text.data(), n.text.data() + n.text.size(), d);
            if (result.ec != std::errc()) {
                // As the binder reads a double: too small a value is zero, too large is refused.
                const auto e = n.text.find_first_of("eE");
                // The exponent's sign tells the two range errors apart: 1e-400 becomes 0.0 and
                // -1e-400 becomes -0.0, while 1e400 is refused.
                const bool tiny =
                    e != std::string_view::npos && e + 1 < n.text.size() && n.text[e + 1] == '-';
                if (!tiny) return reader.conversionError(at, "double");
                d = n.negative ? -0.0 : 0.0;
            }
            out = Value(d);
            return true;
        }
        case Reader::Token::String: {
            std::string_view s;
            if (!reader.readString(s)) return false;
            out = Value(s);
            return true;
        }
        case Reader::Token::BeginArray: {
            if (!reader.beginArray()) return false;
            Array items;
            while (reader.nextElement()) {
                items.emplace_back();
                if (!read(reader, items.back())) return false;
            }
            // The loop ends both at the end of the array and on an error; failed() tells the two
            // apart.
            if (reader.failed()) return false;
            out = Value(std::move(items));
            return true;
        }
        case Reader::Token::BeginObject: {
            if (!reader.beginObject()) return false;
            Object members;
            std::string_view key;
            while (reader.nextKey(key)) {
                // Appended without a duplicate check, so a repeated key handed over by the reader
                // is kept, and find sees the first.
                members.push_back(Member{std::string(key), Value()});
                if (!read(reader, members.back().value)) return false;
            }
            if (reader.failed()) return false;
            out = Value(std::move(members));
            return true;
        }
        default:
            return reader.mismatch(at, "value");
    }
}

std::optional<Value> Value::parse(std::string_view text, ReadResult* outResult) {
    Reader reader(text);
    Value value;
    // expectEnd runs only after a value was read, so trailing text fails the parse; outResult is
    // filled on success too.
    const bool ok = read(reader, value) && reader.expectEnd();
    if (outResult) *outResult = reader.takeResult();
    if (!ok) return std::nullopt;
    return value;
}

bool operator==(const Value& a, const Value& b) {
    if (a.isInteger() && b.isInteger()) {
        const auto ai = a.asInt64();
        const auto bi = b.asInt64();
        if (ai && bi) return *ai == *bi;
        const auto au = a.asUInt64();
        const auto bu = b.asUInt64();
        // At least one side does not fit int64 here. -1 against 18446744073709551615 gives false
        // because -1 has no uint64 form, although the two share the same bits.
        return au && bu && *au == *bu;
    }
    // Otherwise the kinds must match: integer 1 differs from double 1.0. float32_ is not compared,
    // and containers come back to this operator for each pair of elements they compare.
    return a.data_ == b.data_;
}

}  // namespace eng::json

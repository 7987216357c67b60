#pragma once
// The front door of the JSON layer: records (types with a static describe, see Members.h) and the
// built-in kinds (see Binder.h) to and from text, in the two forms (see Form.h), and to and from trees.
//
// Json form (save files, server payloads):
//   toJson(obj)                      text written straight from the member tables
//   fromJsonOverwrite(text, obj)     fills obj: members present get new values, absent ones keep theirs,
//                                    null sets a nullable member to null, unknown keys are ignored; an
//                                    error stops the read (unless the callback handles it) and the
//                                    members read before it keep their new values
// Field form (static data, string tables, downloaded data):
//   toJsonField(obj)                 every listed field; calls OnBeforeSerialize() first where present
//   fromJsonField<T>(text)           a new T, or nothing for empty text or an error
//   fromJsonFieldOverwrite(text, obj) fills obj (nested records in place, lists replaced), then calls
//                                    OnAfterDeserialize() where present
// Trees: toValue(obj), fromValue(tree, obj) in the Json form.
// toJson and toJsonField raise WriteException rather than give text the reader would refuse (nesting
// deeper than Reader::kMaxDepth), so such text is never stored.
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json/Binder.h"
#include "engine/Json/ReadOptions.h"
#include "engine/Json/ReadResult.h"
#include "engine/Json/Value.h"
#include "engine/Json/WriteException.h"
#include "engine/Json/WriteOptions.h"

namespace eng::json {

namespace detail {

inline std::string takeChecked(Writer& writer) {
    if (writer.failed()) throw WriteException(writer.error());
    return writer.take();
}

}  // namespace detail

// For converters: a nested value by the rules of the writer's or reader's form.
template <class T>
void writeValue(Writer& writer, const T& value, MemberFlags flags = MemberFlags::None) {
    detail::Binder<T>::write(writer, value, flags);
}
template <class T>
bool readValue(Reader& reader, T& value, MemberFlags flags = MemberFlags::None) {
    return detail::Binder<T>::read(reader, value, detail::Fill::New, flags);
}

template <class T>
std::string toJson(const T& value, const WriteOptions& options = {}) {
    // Texts of one type come in like sizes (a save is written again and again): the last one's size
    // gives one buffer of the right size at once, without regrowing and copying it on the way.
    static std::atomic<std::size_t> lastSize{0};
    Writer writer(Form::Json, options);
    const std::size_t expected = lastSize.load(std::memory_order_relaxed);
    // Small texts (an entity's misc values) start small: each keeps its buffer for as long as it is held.
    writer.reserve(expected < 256 ? 256 : expected + expected / 16);
    detail::Binder<T>::write(writer, value, MemberFlags::None);
    std::string text = detail::takeChecked(writer);
    lastSize.store(text.size(), std::memory_order_relaxed);
    return text;
}

template <class T>
ReadResult fromJsonOverwrite(std::string_view text, T& value, const ReadOptions& options = {}) {
    Reader reader(text, Form::Json, options);
    detail::readRoot(reader, value);
    return reader.takeResult();
}

// Takes a mutable object: the before-store hooks may change it.
template <class T>
std::string toJsonField(T& value, const WriteOptions& options = {}) {
    static_assert(!std::is_const_v<T>, "toJsonField calls OnBeforeSerialize and needs a mutable object");
    Writer writer(Form::Field, options);
    detail::Binder<T>::write(writer, value, MemberFlags::None);
    return detail::takeChecked(writer);
}

template <class T>
ReadResult fromJsonFieldOverwrite(std::string_view text, T& value, const ReadOptions& options = {}) {
    Reader reader(text, Form::Field, options);
    detail::readRoot(reader, value);
    return reader.takeResult();
}

template <class T>
std::optional<T> fromJsonField(std::string_view text, ReadResult* outResult = nullptr,
                               const ReadOptions& options = {}) {
    if (outResult) *outResult = ReadResult{};
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    T value{};
    ReadResult result = fromJsonFieldOverwrite(text, value, options);
    const bool ok = result.ok();
    if (outResult) *outResult = std::move(result);
    if (!ok) return std::nullopt;
    return value;
}

template <class T>
Value toValue(const T& value) {
    std::optional<Value> tree = Value::parse(toJson(value));
    return tree ? std::move(*tree) : Value();
}

template <class T>
ReadResult fromValue(const Value& tree, T& value, const ReadOptions& options = {}) {
    return fromJsonOverwrite(tree.dump(), value, options);
}

}  // namespace eng::json

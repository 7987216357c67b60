#pragma once
// Reads texts in the engine's field form (static-data tables, downloaded data, settings) through the
// records' member tables (FieldTable). Raises FieldFormError on malformed JSON or a field of the wrong kind.
#include <functional>
#include <memory>
#include <string_view>

#include "Groundwell/Database/FieldFormError.h"
#include "Groundwell/Database/FieldNode.h"
#include "Groundwell/Database/FieldTable.h"

namespace Quorrel::Groundwell::Data {

class FieldForm {
public:
    // Parses the text and hands its root value to the reader.
    static void Parse(std::string_view text, const std::function<void(const FieldNode&)>& reader);

    // Fills the record from a text whose root is an object; fields the text lacks keep their values.
    template <class T>
    static void FromJsonOverwrite(std::string_view text, T& object) {
        Parse(text, [&](const FieldNode& root) {
            if (root.kind() != FieldNode::Kind::Object)
                throw FieldFormError("The text does not hold a JSON object.");
            FieldTable<T>::of().read(root, object);
        });
    }

    // A new record read from the text.
    template <class T>
    static std::unique_ptr<T> FromJson(std::string_view text) {
        auto object = std::make_unique<T>();
        FromJsonOverwrite(text, *object);
        return object;
    }
};

}  // namespace Quorrel::Groundwell::Data

#include "Groundwell/Database/FieldForm.h"

#include <nlohmann/json.hpp>

namespace Quorrel::Groundwell::Data {

namespace {

// The field form over nlohmann-json; the only place that knows the JSON library.
class JsonNode final : public FieldNode {
public:
    explicit JsonNode(const nlohmann::json& value) : value_(value) {}

    Kind kind() const override {
        switch (value_.type()) {
            case nlohmann::json::value_t::null:
                return Kind::Null;
            case nlohmann::json::value_t::boolean:
                return Kind::Bool;
            case nlohmann::json::value_t::number_integer:
                return Kind::Integer;
            case nlohmann::json::value_t::number_unsigned:
                return Kind::Unsigned;
            case nlohmann::json::value_t::number_float:
                return Kind::Float;
            case nlohmann::json::value_t::string:
                return Kind::String;
            case nlohmann::json::value_t::array:
                return Kind::Array;
            case nlohmann::json::value_t::object:
                return Kind::Object;
            default:
                return Kind::Null;
        }
    }
    bool asBool() const override {
        if (!value_.is_boolean()) throw mismatch("a bool");
        return value_.get<bool>();
    }
    std::int64_t asInt64() const override {
        if (!value_.is_number_integer()) throw mismatch("an integer");
        return value_.get<std::int64_t>();
    }
    std::uint64_t asUInt64() const override {
        if (!value_.is_number_unsigned()) throw mismatch("an unsigned integer");
        return value_.get<std::uint64_t>();
    }
    double asDouble() const override {
        if (!value_.is_number()) throw mismatch("a number");
        return value_.get<double>();
    }
    std::string asString() const override {
        if (!value_.is_string()) throw mismatch("a string");
        return value_.get<std::string>();
    }
    std::string dump() const override { return value_.dump(); }

    void forEachElement(const std::function<void(const FieldNode&)>& visit) const override {
        if (!value_.is_array()) throw mismatch("a list");
        for (const auto& element : value_) visit(JsonNode(element));
    }
    bool visitMember(std::string_view key,
                     const std::function<void(const FieldNode&)>& visit) const override {
        if (!value_.is_object()) throw mismatch("a record");
        auto it = value_.find(key);
        if (it == value_.end()) return false;
        visit(JsonNode(*it));
        return true;
    }

private:
    FieldFormError mismatch(const char* wanted) const {
        return FieldFormError("Error converting value " + value_.dump() + " to " + wanted + ".");
    }
    const nlohmann::json& value_;
};

}  // namespace

void FieldForm::Parse(std::string_view text, const std::function<void(const FieldNode&)>& reader) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw FieldFormError(std::string("The text is not valid JSON: ") + e.what());
    }
    reader(JsonNode(root));
}

}  // namespace Quorrel::Groundwell::Data

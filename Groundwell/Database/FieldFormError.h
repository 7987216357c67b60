#pragma once
// A text that cannot be read in the field form: malformed JSON, or a value of the wrong kind for its
// field. The path names the field ("_items[2].ID").
#include <stdexcept>
#include <string>

namespace Quorrel::Groundwell::Data {

class FieldFormError : public std::runtime_error {
public:
    explicit FieldFormError(std::string message, std::string path = {})
        : std::runtime_error(compose(message, path)), message_(std::move(message)), path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // The same error one level up: `segment` is a key, or "[i]" for an array element.
    FieldFormError under(const std::string& segment) const {
        std::string path = segment;
        if (!path_.empty()) path += (path_.front() == '[' ? "" : ".") + path_;
        return FieldFormError(message_, std::move(path));
    }

private:
    static std::string compose(const std::string& message, const std::string& path) {
        return path.empty() ? message : message + " Path '" + path + "'.";
    }
    std::string message_;
    std::string path_;
};

}  // namespace Quorrel::Groundwell::Data

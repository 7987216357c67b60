#pragma once
// The save's list of finished tutorial step ids ("completelist"), read leniently: an entry that is not
// a string, or a value that is not a list, reads as no finished step and is logged, so one bad value in
// the tutorial bucket never stops the rest of the save from loading. Unknown ids are kept as they are
// (a later version may know them). Written as a plain list of strings.
#include <initializer_list>
#include <string>
#include <vector>

namespace eng::json {
class Reader;
class Writer;
}  // namespace eng::json

namespace VerrinGamePlatform::Data {

class TutorialIdList : public std::vector<std::string> {
public:
    using std::vector<std::string>::vector;
    TutorialIdList() = default;
    TutorialIdList(std::vector<std::string> ids) : std::vector<std::string>(std::move(ids)) {}
    TutorialIdList& operator=(std::vector<std::string> ids) {
        std::vector<std::string>::operator=(std::move(ids));
        return *this;
    }
    TutorialIdList& operator=(std::initializer_list<std::string> ids) {
        std::vector<std::string>::operator=(ids);
        return *this;
    }

    void writeJson(eng::json::Writer& writer) const;
    bool readJson(eng::json::Reader& reader);
};

// Reads a flag that, when it is not true or false, counts as not set (logged).
class LenientFlag {
public:
    LenientFlag(bool value = false) : _value(value) {}
    LenientFlag& operator=(bool value) {
        _value = value;
        return *this;
    }
    operator bool() const { return _value; }

    void writeJson(eng::json::Writer& writer) const;
    bool readJson(eng::json::Reader& reader);

private:
    bool _value = false;
};

}  // namespace VerrinGamePlatform::Data

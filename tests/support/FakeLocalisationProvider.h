#pragma once
// A localisation provider answering from a map the test fills: a known key gives its text (with "{0}",
// "{1}" ... replaced in the argument form), an unknown key gives "?" + key, so tests see which key was
// asked for. Records every key asked. A foundation fixture.
#include <map>
#include <string>
#include <vector>

#include "Groundwell/Localisation/LocalisationProvider.h"

namespace test {

class FakeLocalisationProvider : public Quorrel::Groundwell::Localisation::LocalisationProvider {
public:
    std::map<std::string, std::string> texts;
    std::vector<std::string> asked;

    bool DoesKeyExist(const std::string& key) const override { return texts.count(key) > 0; }
    bool ContainsString(const std::string& key) const override { return texts.count(key) > 0; }

    std::string GetString(const std::string& key) override {
        asked.push_back(key);
        const auto found = texts.find(key);
        return found == texts.end() ? "?" + key : found->second;
    }

    std::string GetString(const std::string& key, const std::vector<std::string>& strings) override {
        std::string text = GetString(key);
        for (std::size_t i = 0; i < strings.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            for (std::size_t at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + strings[i].size()))
                text.replace(at, mark.size(), strings[i]);
        }
        return text;
    }
};

}  // namespace test

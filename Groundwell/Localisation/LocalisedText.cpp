/*
 * Turns a key into label text: the provider supplies the pattern, the stored arguments are
 * formatted into it, line breaks are dropped on request, and SetLabelText writes the result and
 * raises OnTextUpdated. Key and _args stay stored, so a language switch can repeat the whole path.
 * SetTextExplicit switches that path off until the next SetKeyAndUpdate.
 */
#include "Groundwell/Localisation/LocalisedText.h"

#include <algorithm>
#include <span>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/Text/FormatException.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"

namespace Quorrel::Groundwell::Localisation {

namespace {

std::string formatWith(const std::string& pattern, std::span<const LocalisedText::Argument> args) {
    std::vector<eng::FormatArg> list;
    list.reserve(args.size());
    // Each value is added in its own type, so the culture's number formatting still applies to
    // numbers.
    for (const auto& arg : args) std::visit([&](const auto& value) { list.emplace_back(value); }, arg);
    return eng::formatArgs(eng::Culture::current(), pattern, list);
}

}  // namespace

void LocalisedText::SetupManagers(ILocalisationProvider* provider) {
    _localisationProvider = provider;
    // Assigning an empty connection drops the earlier subscription, so a repeated setup never
    // leaves two handlers.
    _languageChanged = eng::Connection();
    if (_localisationProvider && DetectLanguageChanges) {
        _languageChanged = _localisationProvider->OnLanguageChanged.connect(
            [this](eng::SystemLanguage language) { HandleOnLanguageChanged(language); });
    }
}

void LocalisedText::onStart() {
    if (IsDynamic) return;
    // A label typed into the scene holds its own key.
    if (Key.empty()) Key = GetCurrentText();
    LocalizeLabel();
}

void LocalisedText::onDestroy() {
    _languageChanged = eng::Connection();
}

void LocalisedText::SetKeyAndUpdate(std::string key, std::optional<std::vector<Argument>> args) {
    _disableLocalisation = false;
    Key = std::move(key);
    _args = std::move(args);
    LocalizeLabel();
}

void LocalisedText::SetTextExplicit(const std::string& message) {
    // Set first, so that a later language switch does not overwrite the message.
    _disableLocalisation = true;
    SetLabelText(message);
}

void LocalisedText::LocalizeLabel() {
    if (_disableLocalisation || !_localisationProvider) return;
    std::string text = _localisationProvider->GetString(Key);
    if (_args) {
        try {
            text = formatWith(text, *_args);
        } catch (const eng::FormatException&) {
            eng::logWarning("Localised string format exception for :" + Key);
            throw;
        }
    }
    // Runs after formatting, so breaks inside arguments go too. No space is put in: "one\r\ntwo"
    // becomes "onetwo".
    if (ShouldStripNewlines) std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    SetLabelText(text);
}

void LocalisedText::FormatLabel(const std::vector<std::string>& vs) {
    if (vs.empty() || !_localisationProvider) return;
    Key = vs[0];
    const std::string pattern = _localisationProvider->GetString(Key);
    std::vector<Argument> args;
    for (std::size_t i = 1; i < vs.size(); ++i) {
        // With {"greet", "hero", "7"}, where only the first two are keys, {0} becomes the text of
        // "hero" and {1} stays "7".
        args.emplace_back(_localisationProvider->DoesKeyExist(vs[i]) ? _localisationProvider->GetString(vs[i])
                                                                     : vs[i]);
    }
    SetLabelText(formatWith(pattern, args));
}

void LocalisedText::SetLabelText(const std::string& finalText) {
    if (eng::Label* text = _text.get()) {
        text->text = finalText;
    } else if (eng::RichLabel* mesh = _meshText.get()) {
        mesh->text = finalText;
    }
    // Raised here and not in the callers, so an override of SetLabelText has to raise it itself or
    // call this one.
    OnTextUpdated();
}

std::string LocalisedText::GetCurrentText() const {
    if (const eng::Label* text = _text.get()) return text->text;
    if (const eng::RichLabel* mesh = _meshText.get()) return mesh->text;
    return {};
}

void LocalisedText::SetColour(eng::Color color) {
    if (eng::Label* text = _text.get()) {
        text->color = color;
    } else if (eng::RichLabel* mesh = _meshText.get()) {
        mesh->color = color;
    }
}

eng::Color LocalisedText::GetColour() const {
    if (const eng::Label* text = _text.get()) return text->color;
    if (const eng::RichLabel* mesh = _meshText.get()) return mesh->color;
    // Opaque black stands in when there is no label.
    return eng::Color{0.0f, 0.0f, 0.0f, 1.0f};
}

bool LocalisedText::DoesKeyExist(const std::string& key) const {
    return _localisationProvider && _localisationProvider->DoesKeyExist(key);
}

}  // namespace Quorrel::Groundwell::Localisation

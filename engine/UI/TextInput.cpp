/*
 * Holds an edited text whose changes all pass through the character limit, and a focus flag that
 * gates typing, submitting and ending the edit. A click or focus() opens the edit; endEdit()
 * closes it.
 */
#include "engine/UI/TextInput.h"

#include <utility>

#include "engine/Text/Utf16.h"

namespace eng {

std::string TextInput::limited(const std::string& value) const {
    // A limit of 0 means no limit; lengths are counted in UTF-16 units, not bytes.
    if (characterLimit_ == 0 || utf16Length(value) <= characterLimit_) return value;
    return substringUtf16(value, 0, characterLimit_);
}

void TextInput::setText(const std::string& value) {
    // A separate copy, so setCharacterLimit can pass text_ itself to have it cut.
    std::string next = limited(value);
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged(text_);
}

void TextInput::setTextWithoutNotify(const std::string& value) {
    text_ = limited(value);
}

void TextInput::setCharacterLimit(std::size_t limit) {
    characterLimit_ = limit;
    setText(text_);
}

std::string TextInput::displayText() const {
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
        return std::string(utf16Length(text_), '*');
    return text_;
}

void TextInput::focus() {
    if (interactable && isActiveAndEnabled()) focused_ = true;
}

bool TextInput::typeText(const std::string& typed) {
    if (!focused_ || !interactable || typed.empty()) return false;
    const std::string before = text_;
    setText(text_ + typed);
    // Typing "xyz" after "abcd" with a limit of 5 keeps "abcdx" and answers true; once full, it
    // answers false.
    return text_ != before;
}

void TextInput::submit() {
    if (!focused_) return;
    // Raised while still focused; if a handler ends the edit itself, the call below does nothing,
    // so onEndEdit is not raised twice.
    onSubmit(text_);
    endEdit();
}

void TextInput::endEdit() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit(text_);
}

void TextInput::onPointerClick(const PointerEventData&) {
    focus();
}

}  // namespace eng

#pragma once
// A one-line text entry: its text (cut to the character limit, counted in UTF-16 units; 0: none), how
// it reads the text (contentType: a password shows as one '*' per unit), whether it takes input, and
// its events: onValueChanged after every change of the text, onEndEdit when editing ends, onSubmit when
// the player confirms. Headless, the platform keyboard is the caller: typeText as the keyboard would,
// submit and endEdit. A click focuses it. Main thread only.
#include <cstddef>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"
#include "engine/UI/EventSystem/PointerClickHandler.h"

namespace eng {

class TextInput : public Component, public PointerClickHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    Multicast<const std::string&> onValueChanged;
    Multicast<const std::string&> onEndEdit;
    Multicast<const std::string&> onSubmit;

    ContentType contentType = ContentType::Standard;
    bool interactable = true;

    const std::string& text() const { return text_; }
    // Raises onValueChanged when the text (after the limit) differs.
    void setText(const std::string& value);
    void setTextWithoutNotify(const std::string& value);
    std::size_t characterLimit() const { return characterLimit_; }
    void setCharacterLimit(std::size_t limit);
    // What is shown: the text, or for a password as many '*' as it has UTF-16 units.
    std::string displayText() const;

    bool isFocused() const { return focused_; }
    void focus();
    // Appends as the keyboard would while focused and interactable; false when it took nothing.
    bool typeText(const std::string& typed);
    // The player confirms: onSubmit, then editing ends.
    void submit();
    void endEdit();

    void onPointerClick(const PointerEventData& data) override;

private:
    std::string limited(const std::string& value) const;

    std::string text_;
    std::size_t characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace eng

#pragma once
// Marks a field that must be set, with the highlight colour the editor shows. Read only by the editor;
// here it records the colour, so a component can say which of its fields are required.
#include "engine/UI/Color.h"
#include "extensions/Extensions/Attributes/RequiredFieldColor.h"

namespace Quorrel::Extensions::Attributes {

class RequiredFieldAttribute {
public:
    explicit constexpr RequiredFieldAttribute(RequiredFieldColor color = RequiredFieldColor::Red)
        : Color(ColourOf(color)) {}

    eng::Color Color;

private:
    static constexpr eng::Color ColourOf(RequiredFieldColor color) {
        switch (color) {
            case RequiredFieldColor::Green:
                return {0.0f, 1.0f, 0.0f, 1.0f};
            case RequiredFieldColor::Blue:
                return {0.0f, 0.0f, 1.0f, 1.0f};
            case RequiredFieldColor::Magenta:
                return {1.0f, 0.0f, 1.0f, 1.0f};
            case RequiredFieldColor::Cyan:
                return {0.0f, 1.0f, 1.0f, 1.0f};
            case RequiredFieldColor::Yellow:
                return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
            default:
                return {1.0f, 0.0f, 0.0f, 1.0f};
        }
    }
};

}  // namespace Quorrel::Extensions::Attributes

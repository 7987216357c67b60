#pragma once

namespace Quorrel::Extensions::Attributes {

// The highlight of a required field in the editor.
enum class RequiredFieldColor { Red = 0, Green = 1, Blue = 2, Magenta = 3, Cyan = 4, Yellow = 5 };

}  // namespace Quorrel::Extensions::Attributes

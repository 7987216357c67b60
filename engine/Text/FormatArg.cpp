#include "engine/Text/FormatArg.h"

#include "engine/Text/Culture.h"
#include "engine/Text/NumberFormatter.h"
#include "engine/Text/Unicode.h"

namespace eng {

void FormatArg::append(std::string& out, std::string_view format, const Culture& culture) const {
    switch (type_) {
        case Type::Null:
            return;
        case Type::Bool:
            out += bool_ ? "True" : "False";
            return;
        case Type::Byte:
            out.push_back(byte_);
            return;
        case Type::Char:
            appendUtf8(out, char_);
            return;
        case Type::Signed:
            NumberFormatter::appendSigned(out, signed_, width_, format, culture);
            return;
        case Type::Unsigned:
            NumberFormatter::appendUnsigned(out, unsigned_, width_, format, culture);
            return;
        case Type::Float:
            NumberFormatter::appendFloat(out, float_, format, culture);
            return;
        case Type::Double:
            NumberFormatter::appendDouble(out, double_, format, culture);
            return;
        case Type::String:
            out.append(text_.data, text_.size);
            return;
        case Type::Custom:
            custom_.render(custom_.object, format, culture, out);
            return;
    }
}

}  // namespace eng

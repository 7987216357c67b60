#pragma once
// A walk over the UTF-16 code units of UTF-8 text, without converting it:
//
//   for (char16_t unit : eng::Utf16Units(text)) hash = hash * 33 ^ unit;
//
// Code points past U+FFFF give their surrogate pair; a malformed byte gives U+FFFD. The view keeps a
// reference to the text, which must outlive it.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/Text/Unicode.h"

namespace eng {

class Utf16Units {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char16_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const char16_t*;
        using reference = char16_t;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t pos) : text_(text), pos_(pos) { load(); }

        char16_t operator*() const { return unit_; }
        Iterator& operator++() {
            if (pendingLow_ != 0) {
                unit_ = pendingLow_;
                pendingLow_ = 0;
            } else {
                load();
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const {
            return pos_ == other.pos_ && atEnd_ == other.atEnd_ && pendingLow_ == other.pendingLow_;
        }

    private:
        void load() {
            if (pos_ >= text_.size()) {
                atEnd_ = true;
                return;
            }
            const char32_t cp = decodeUtf8(text_, pos_);
            if (cp > 0xFFFF) {
                unit_ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                pendingLow_ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                unit_ = static_cast<char16_t>(cp);
            }
        }

        std::string_view text_;
        std::size_t pos_ = 0;  // byte offset just past the code point being walked
        char16_t unit_ = 0;
        char16_t pendingLow_ = 0;
        bool atEnd_ = false;
    };

    explicit Utf16Units(std::string_view text) : text_(text) {}
    // A temporary string would be gone before the walk starts.
    template <class S>
    requires std::same_as<S, std::string>
    explicit Utf16Units(S&&) = delete;
    Iterator begin() const { return Iterator(text_, 0); }
    Iterator end() const { return Iterator(text_, text_.size()); }

private:
    std::string_view text_;
};

}  // namespace eng

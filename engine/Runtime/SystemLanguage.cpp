/*
 * Turns a language value into its English name by using the value's number as an index into a
 * fixed table, with "Unknown" for numbers outside it.
 */
#include "engine/Runtime/SystemLanguage.h"

#include <array>

namespace eng {

// The returned view points at a string literal, so it stays valid for the whole program and the
// caller has nothing to free or copy. No input throws: a number cast to the enum that has no entry
// still gets a name.
std::string_view systemLanguageName(SystemLanguage language) {
    // Position is meaning here: entry 0 is "Afrikaans", entry 10 is "English", entry 43 is
    // "Unknown". The order must follow the enum's numeric values, since an entry inserted in the
    // middle shifts each later name by one. The size is written out, so extra names fail to
    // compile, while missing ones leave empty views at the end, which would be returned as they
    // are.
    static constexpr std::array<std::string_view, 44> names = {"Afrikaans",
                                                               "Arabic",
                                                               "Basque",
                                                               "Belarusian",
                                                               "Bulgarian",
                                                               "Catalan",
                                                               "Chinese",
                                                               "Czech",
                                                               "Danish",
                                                               "Dutch",
                                                               "English",
                                                               "Estonian",
                                                               "Faroese",
                                                               "Finnish",
                                                               "French",
                                                               "German",
                                                               "Greek",
                                                               "Hebrew",
                                                               "Hungarian",
                                                               "Icelandic",
                                                               "Indonesian",
                                                               "Italian",
                                                               "Japanese",
                                                               "Korean",
                                                               "Latvian",
                                                               "Lithuanian",
                                                               "Norwegian",
                                                               "Polish",
                                                               "Portuguese",
                                                               "Romanian",
                                                               "Russian",
                                                               "SerboCroatian",
                                                               "Slovak",
                                                               "Slovenian",
                                                               "Spanish",
                                                               "Swedish",
                                                               "Thai",
                                                               "Turkish",
                                                               "Ukrainian",
                                                               "Vietnamese",
                                                               "ChineseSimplified",
                                                               "ChineseTraditional",
                                                               "Hindi",
                                                               "Unknown"};
    // Signed, so that a negative value stays negative and fails the lower bound below.
    auto i = static_cast<int>(language);
    // Both bounds are checked before indexing, as operator[] does no check of its own: 43 reads
    // the last entry, while 44 and -1 take the fallback and give the same "Unknown".
    return i >= 0 && i < static_cast<int>(names.size()) ? names[i] : "Unknown";
}

}  // namespace eng

#pragma once
// Custom types: specialise Converter for a type that is neither a record nor one of the built-in kinds:
//
//   template <> struct eng::json::Converter<Colour> {
//       static void write(eng::json::Writer& writer, const Colour& value);
//       static bool read(eng::json::Reader& reader, Colour& value);  // false after a reader error
//   };
//
// A type may instead carry the same pair as members: `void writeJson(Writer&) const` and
// `bool readJson(Reader&)`. Either way `read` fills the given value; it should leave it unchanged when it
// fails. Use writer.form() / reader.form() when the two forms differ, writeValue/readValue (Json.h) for
// nested values, and Reader::mismatch or Reader::conversionError to report a value that does not fit.
namespace eng::json {

template <class T>
struct Converter {
    using NotSpecialised = void;  // marks the primary template
};

}  // namespace eng::json

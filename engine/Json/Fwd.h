#pragma once
// Forward declarations of the JSON layer, for headers that only pass these types along.
namespace eng::json {

class Reader;
class Value;
class Writer;
struct ReadError;
struct ReadOptions;
struct ReadResult;
struct WriteOptions;
template <class T>
class Members;
template <class T>
struct Converter;
template <class E>
struct EnumNames;

}  // namespace eng::json

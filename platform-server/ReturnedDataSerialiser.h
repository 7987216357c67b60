#pragma once
// The format of the server client's cache and queue files: the text enciphered with AES-128-CBC
// (PKCS#7) under the key and IV of the server constants asset (CACHE_AES_KEY, CACHE_AES_IV; their
// defaults without an injected asset), each cipher byte written as three decimal digits. A file whose
// first character is "{" is read as plain JSON. Files are named by a cache file name appended to
// ServerConstants::cachedDataPath() (the engine's private folder while that is empty) and written
// whole through eng::Storage::writeAtomic, so an interrupted write leaves the older file. Made per
// access; holds no reference.
#include <string>

namespace Stagehold {

class ReturnedDataSerialiser {
public:
    ReturnedDataSerialiser();
    explicit ReturnedDataSerialiser(bool encrypt);

    // Logs and swallows every failure; the caller is not told.
    void Serialise(const std::string& text, const std::string& fileName) const;
    // Raises InvalidDataException "Failed to deserialise. File is deleted." (after a warning and
    // deleting the file) when the file is missing or does not read.
    std::string Deserialise(const std::string& fileName) const;

    // The content of a file as the reader sees it: plain JSON unchanged, else the deciphered text;
    // nothing when it does not read. No file access, no log.
    static bool Decode(const std::string& content, std::string& outText, std::string& outError);
    static std::string Encode(const std::string& text);
    static std::string FullPath(const std::string& fileName);

private:
    bool _encrypt_data = true;
};

}  // namespace Stagehold

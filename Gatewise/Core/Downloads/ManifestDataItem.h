#pragma once
// One entry of the login downloads' manifest: the file's name without extension, its extension and the
// MD5 of its deciphered text. Other keys of an entry are ignored.
#include <string>

#include "engine/Json/Fwd.h"

namespace Gatewise {

class ManifestDataItem {
public:
    std::string ID;
    std::string file;
    std::string type;
    std::string md5;

    std::string FullPath() const { return file + "." + type; }

    static void describe(eng::json::Members<ManifestDataItem>& m);
};

}  // namespace Gatewise

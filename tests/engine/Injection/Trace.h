#pragma once
// A shared record, in order, of what the container did to test objects: "+Name" on construction,
// "init Name", "dispose Name", "~Name".
#include <string>
#include <vector>

namespace injection_test {

struct Trace {
    static std::vector<std::string>& events() {
        static std::vector<std::string> list;
        return list;
    }
    static void add(std::string event) { events().push_back(std::move(event)); }
    static void clear() { events().clear(); }
};

}  // namespace injection_test

// The games page's messages through the router: any bytes run without a crash, reach at most one handler,
// and a handler's payload is the message less its leading tag; a message over the size limit reaches none.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "services/Shelf/ShelfMessageBridge.h"

namespace {

class Counting : public Quorrel::Shelf::IShelfMessages {
public:
    int calls = 0;
    std::string payload;
    void OnLog(const std::string& m) override { Take(m); }
    void OnGameVisited(const std::string& m) override { Take(m); }
    void OnEmailEntered(const std::string& m) override { Take(m); }
    void OnExternalLink(const std::string& m) override { Take(m); }
    void OnPageRequested(const std::string& m) override {
        Take(m);
        Quorrel::Shelf::ShelfPage page{};
        (void)Quorrel::Shelf::ShelfMessageBridge::TryParsePage(m, page);
    }
    void OnSpecial(const std::string& m) override { Take(m); }

private:
    void Take(const std::string& m) {
        ++calls;
        payload = m;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string raw(reinterpret_cast<const char*>(data), size);
    Counting handler;
    Quorrel::Shelf::ShelfMessageBridge::Route(raw, &handler);
    FUZZ_CHECK(handler.calls <= 1);
    if (raw.size() > Quorrel::Shelf::ShelfMessageBridge::MaxMessageBytes) FUZZ_CHECK(handler.calls == 0);
    if (handler.calls == 1) {
        FUZZ_CHECK(raw.front() == '[');
        FUZZ_CHECK(raw.size() >= handler.payload.size());
        FUZZ_CHECK(raw.compare(raw.size() - handler.payload.size(), std::string::npos, handler.payload) == 0);
    }
    return 0;
}

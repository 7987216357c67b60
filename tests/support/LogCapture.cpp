/*
 * Changes the shared logger, so keep one capture alive at a time.
 */
#include "tests/support/LogCapture.h"

namespace test {

LogCapture::LogCapture() {
    eng::logger().clearEntries();
    eng::logger().setCapture(true);
    eng::logger().setEchoToStderr(false);
}

LogCapture::~LogCapture() {
    eng::logger().setCapture(false);
    eng::logger().setEchoToStderr(true);
    eng::logger().clearEntries();
}

std::string LogCapture::tail(std::size_t count) const {
    std::string text;
    const auto all = entries();
    // With 50 entries and a count of 30 this starts at 20; the comparison avoids unsigned
    // wraparound.
    for (std::size_t i = all.size() > count ? all.size() - count : 0; i < all.size(); ++i) text += all[i].text + "\n";
    return text;
}

}  // namespace test

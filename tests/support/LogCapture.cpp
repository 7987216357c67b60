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

}  // namespace test

#include "game/Launch/StopSignal.h"

#include <csignal>

namespace Glissom::Launch {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void NoteStop(int signal) {
    received = signal;
}

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    // The handler is reset as it runs: a second Ctrl-C while the game stops ends it at once.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal::Received() {
    return received;
}

void StopSignal::Reset() {
    received = 0;
}

const char* StopSignal::Name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

}  // namespace Glissom::Launch

#pragma once
// A small cpp-httplib server on 127.0.0.1 (a free port, its own thread) for the real HTTP client's tests.
// It logs every request and answers:
//   /echo      200 with the request body, its content type in "X-Echo-Content-Type" and "X-Echo: yes"
//   /status/N  status N with the body "status N"
//   /bytes     200 with the 256 byte values, twice
//   /slow      waits until release() (or the server stops), then 200 "late"
//   /redirect  302 to /echo
//   /drop      a header announcing more body than is sent, then the connection closes
// A TLS server (LoopbackServer(true)) serves the same with a self-signed certificate for 127.0.0.1 made
// for the run, which a client refuses unless told to trust it.
#include <httplib.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LoopbackServer {
public:
    struct Logged {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string, httplib::detail::ci> headers;
        std::string body;
        int remotePort = 0;  // the client's end of the connection
    };

    explicit LoopbackServer(bool tls = false);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // The TLS server's certificate (PEM), for a client that is to trust it.
    const std::string& certificateFile() const { return certFile_; }
    // "http://127.0.0.1:PORT" + path (https for the TLS server).
    std::string url(const std::string& path) const;
    std::vector<Logged> requests() const;
    // The log once it holds at least `count` requests (or after thirty seconds): the server logs a
    // request after its answer has gone, so a client may hold the answer before the log has the line.
    std::vector<Logged> requests(std::size_t count) const;
    // Lets every waiting /slow request answer.
    void release();
    int slowWaiting() const;

    // A port nothing listens on (bound once and let go).
    static int closedPort();

private:
    void route();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;
    std::string certFile_;
    std::string keyFile_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
    int slowWaiting_ = 0;
    std::vector<Logged> log_;
};

}  // namespace test

/*
 * Runs an HTTP or HTTPS server inside the test process and records what clients send to it. The
 * constructor makes the certificate files if TLS is wanted, registers the routes, binds a port and
 * starts the listening thread, in that order, and returns once the server is running. Handlers run
 * on the library's worker threads, so the request log, the release flag and the count of waiting
 * requests share one mutex. The destructor first frees the waiting handlers, then stops the
 * server, joins the thread and removes the files.
 */
#include "tests/engine/Http/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace test {

namespace {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key, as PEM files.
void writeSelfSigned(const std::string& certFile, const std::string& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("no key or certificate");
    // The version field counts from zero, so 2 means X.509 version 3, the version that allows the
    // extensions added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, which is one hour.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key further
    // down; together that makes it self-signed.
    X509_set_issuer_name(cert, name);
    // Clients match an IP address against the subject's alternative names only.
    for (auto [nid, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, nid, value);
        // X509_add_ext stores a copy, so the extension made here still has to be freed by this
        // loop.
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // The signature covers the fields set so far, so signing has to come last. A field changed
    // after this line would make the certificate invalid.
    X509_sign(cert, key, EVP_sha256());
    FILE* c = std::fopen(certFile.c_str(), "w");
    FILE* k = std::fopen(keyFile.c_str(), "w");
    if (!c || !k) throw std::runtime_error("cannot write the certificate files");
    PEM_write_X509(c, cert);
    // No cipher and no passphrase are given, so the key is written unencrypted and the TLS server
    // can load it without asking for one.
    PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    // Closing flushes the buffered text to disk. The TLS server opens both files by name right
    // after this function returns, so they must be complete by then.
    std::fclose(c);
    std::fclose(k);
    X509_free(cert);
    EVP_PKEY_free(key);
}

// The process id keeps test programs running at the same time apart, and the counter keeps names
// within one process apart. With process id 1234 the first TLS server gets "loopback-1234-0.crt"
// and "loopback-1234-1.key". The counter is atomic, so servers may be made on several threads.
std::string tempName(const char* suffix) {
    static std::atomic<int> counter{0};
    return (std::filesystem::temp_directory_path() /
            ("loopback-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + suffix))
        .string();
}

}  // namespace

LoopbackServer::LoopbackServer(bool tls) : tls_(tls) {
    if (tls) {
        certFile_ = tempName(".crt");
        keyFile_ = tempName(".key");
        // The files must exist before the SSLServer below is constructed, because its constructor
        // loads them.
        writeSelfSigned(certFile_, keyFile_);
        server_ = std::make_unique<httplib::SSLServer>(certFile_.c_str(), keyFile_.c_str());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // Kept-alive connections each hold a worker; enough of them for the concurrent cases.
    server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
    // A worker waits this long on a connection the client may reuse; stopping the server waits for it
    // (the TLS server's worker for a refused handshake waits it out in full).
    server_->set_keep_alive_timeout(1);
    server_->set_tcp_nodelay(true);
    // Routes and logger are registered before the listening thread starts, so no request can
    // arrive while the handler tables are still being changed.
    route();
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port");
    // Binding has already fixed the port, and this thread only runs the accept loop. The wait that
    // follows makes sure the loop is running before the constructor returns, so a test can connect
    // at once and the destructor's stop() meets a running server.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // A /slow handler may still be waiting on the condition. Without this release, stopping would
    // have to sit out the rest of its ten-second wait.
    release();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    // The overload of remove() that takes an error code reports failure without throwing, which
    // matters in a destructor. For a plain HTTP server both names are empty and nothing is
    // removed.
    std::error_code ignored;
    if (!certFile_.empty()) std::filesystem::remove(certFile_, ignored);
    if (!keyFile_.empty()) std::filesystem::remove(keyFile_, ignored);
}

std::string LoopbackServer::url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackServer::Logged> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can read it while workers go on logging.
    return log_;
}

std::vector<LoopbackServer::Logged> LoopbackServer::requests(std::size_t count) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        {
            // The lock is held only for the check and the copy, and is dropped before the sleep so
            // that the logger can add the lines being waited for. After the deadline the log comes
            // back as it is, perhaps with fewer than `count` entries, so callers should check its
            // size.
            std::lock_guard lock(mutex_);
            if (log_.size() >= count || std::chrono::steady_clock::now() > deadline) return log_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LoopbackServer::release() {
    {
        // The flag changes under the mutex the waiting handlers use, so a handler cannot test it,
        // miss the notification and then go to sleep. It is not set back, so a /slow request that
        // comes after the release answers at once.
        std::lock_guard lock(mutex_);
        releasedFlag_ = true;
    }
    released_.notify_all();
}

int LoopbackServer::slowWaiting() const {
    // A /slow handler holds this mutex from raising the count until its wait gives the mutex up. A
    // count of 1 therefore means that the request has reached its wait, not merely that it was
    // sent.
    std::lock_guard lock(mutex_);
    return slowWaiting_;
}

int LoopbackServer::closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, and getsockname() reads the choice back. The
    // socket is bound but listen() is not called on it.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no free port");
    }
    int port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

void LoopbackServer::route() {
    // Called on worker threads, hence the lock. Entries stand in the order in which answers
    // finish, which for concurrent requests can differ from the order in which they were sent.
    server_->set_logger([this](const httplib::Request& req, const httplib::Response&) {
        std::lock_guard lock(mutex_);
        log_.push_back(Logged{req.method, req.path, req.headers, req.body, req.remote_port});
    });
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Echo", "yes");
        // Sends back the content type as it arrived, so a client test can check the header it
        // sent. It is empty when the request had none.
        res.set_header("X-Echo-Content-Type", req.get_header_value("Content-Type"));
        res.set_content(req.body, "text/plain");
    };
    server_->Get("/echo", echo);
    server_->Post("/echo", echo);
    server_->Put("/echo", echo);
    server_->Delete("/echo", echo);
    server_->Patch("/echo", echo);
    server_->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        // The first capture group holds the digits: "/status/404" sets status 404 and the body
        // "status 404".
        res.status = std::stoi(req.matches[1]);
        res.set_content("status " + std::string(req.matches[1]), "text/plain");
    });
    server_->Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
        std::string bytes;
        for (int round = 0; round < 2; ++round) {
            // The body is 512 bytes long and holds zero bytes and bytes that are not valid UTF-8,
            // so a client that stops at a zero or converts to text returns something different.
            for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
        }
        res.set_content(bytes, "application/octet-stream");
    });
    server_->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        ++slowWaiting_;
        // Waiting gives up the mutex, so other requests can still be logged and several /slow
        // requests can wait side by side. The predicate covers spurious wake-ups and a release
        // that came earlier. Ten seconds is the upper limit if nobody releases.
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return releasedFlag_; });
        --slowWaiting_;
        res.set_content("late", "text/plain");
    });
    server_->Get("/redirect",
                 [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
    server_->Get("/drop", [](const httplib::Request&, httplib::Response& res) {
        // Announces 100 bytes but writes 10, then reports failure, so the client is left 90 bytes
        // short of the promised length.
        res.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("only ten b", 10);
            return false;  // the rest never comes: the connection closes
        });
    });
}

}  // namespace test

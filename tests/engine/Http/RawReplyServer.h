/*
 * Plays back fixed byte strings over plain sockets, picked by the number in the request path. The
 * constructor opens the listening socket before it starts the thread; the thread then loops
 * between waiting for a connection, reading the request head, sending the chosen reply and
 * closing. The replies and the port are set before the thread starts and do not change afterwards,
 * so only the stop flag has to be atomic.
 */
#pragma once
// A loopback server that answers "GET /N" with the N-th of its canned replies, byte for byte, then closes
// the connection: for answers no HTTP library would send (a garbled status line, a header holding a
// control character). One connection at a time, on its own thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

class RawReplyServer {
public:
    explicit RawReplyServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port field stays zero, so the system picks a free port, which getsockname() reads
        // back below. Once listen() has succeeded, clients can connect even before the thread
        // first calls accept().
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 64) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no loopback port");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~RawReplyServer() {
        // The order matters: set the flag, wait for the thread, then close the socket. Closing
        // first would take the descriptor away while the thread may still be polling it.
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    std::string url(std::size_t reply) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + std::to_string(reply);
    }

private:
    void serve() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Wakes at least every 20 ms to look at the stop flag, so an idle server shuts down
            // quickly. A blocking accept() could hold up the join for good.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            // answer() can return early from several places. The connection is closed here by the
            // caller, so each of those paths still closes it.
            answer(connection);
            ::close(connection);
        }
    }

    void answer(int connection) {
        std::string request;
        char buffer[4096];
        // A request head may arrive in pieces, so reading goes on until the blank line that ends
        // it. If nothing comes for five seconds, or the client closes, the connection ends without
        // a reply.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 5000) <= 0) return;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // "GET /N HTTP/1.1"
        const std::size_t slash = request.find('/');
        // For "GET /2 HTTP/1.1" the first slash is at index 4 and strtoul reads "2", stopping at
        // the space, so reply 2 is chosen. Without a slash the index becomes the number of
        // replies, which the next check turns away.
        const std::size_t index = slash == std::string::npos ? replies_.size()
                                                             : std::strtoul(request.c_str() + slash + 1, nullptr, 10);
        if (index >= replies_.size()) return;
        const std::string& reply = replies_[index];
        std::size_t sent = 0;
        while (sent < reply.size()) {
            // One send() may take only part of the reply, so the loop goes on from the bytes
            // already sent. MSG_NOSIGNAL turns a client that has gone away into an error result;
            // otherwise the signal could end the whole test program.
            const ssize_t wrote = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) return;
            sent += static_cast<std::size_t>(wrote);
        }
    }

    std::vector<std::string> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace test

#pragma once
// A tiny HTTP server on 127.0.0.1 for one exchange: it takes the first connection, reads
// the request up to the end of its headers, and writes the canned answer, or, with no
// answer, keeps the connection open and silent until the server goes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace nettest {

// A socket bound to a free port of 127.0.0.1; it listens only when asked to.
class LoopbackSocket {
public:
    LoopbackSocket() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (fd_ < 0) throw std::runtime_error("socket failed");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(fd_, Raw(address), length) != 0 || ::getsockname(fd_, Raw(address), &length) != 0) {
            throw std::runtime_error("bind failed");
        }
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { ::close(fd_); }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    int fd() const { return fd_; }
    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    static sockaddr* Raw(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    int fd_;
    int port_ = 0;
};

class OneShotServer {
public:
    explicit OneShotServer(std::string answer) : answer_(std::move(answer)) {
        if (::listen(socket_.fd(), 1) != 0) throw std::runtime_error("listen failed");
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneShotServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stop_.notify_all();
        ::shutdown(socket_.fd(), SHUT_RDWR);  // wakes an accept that no client came to
        thread_.join();
    }
    OneShotServer(const OneShotServer&) = delete;
    OneShotServer& operator=(const OneShotServer&) = delete;

    std::string Url(const std::string& path) const { return socket_.Url(path); }

    // What the client sent, once the exchange is over.
    std::string request() {
        std::lock_guard lock(mutex_);
        return request_;
    }

private:
    void Serve() {
        const int client = ::accept(socket_.fd(), nullptr, nullptr);
        if (client < 0) return;
        std::string received;
        char chunk[1024];
        while (received.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, chunk, sizeof(chunk), 0);
            if (n <= 0) break;
            received.append(chunk, static_cast<size_t>(n));
        }
        std::unique_lock lock(mutex_);
        request_ = received;
        if (answer_.empty()) {
            stop_.wait(lock, [this] { return stopping_; });
        } else {
            ::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        }
        ::close(client);
    }

    LoopbackSocket socket_;
    std::string answer_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::string request_;
    std::thread thread_;
};

}  // namespace nettest

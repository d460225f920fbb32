#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// What the test server answers to one request.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Send no Content-Length: the body runs until the connection closes.
    bool withoutLength = false;
    // Take the request and never answer.
    bool stall = false;
};

// A small HTTP/1.1 server on 127.0.0.1 and a free port, for download tests: each connection gets one
// answer from the handler, which is told the path and how many requests that path has had before.
// It runs on threads of its own, beside the game's single thread, and stops with the test.
class TestHttpServer {
public:
    using Handler = std::function<HttpAnswer(const std::string& path, int earlierHits)>;

    explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }

    ~TestHttpServer() {
        stop_ = true;
        acceptor_.join();
        for (auto& t : connections_) t.join();
        ::close(listener_);
    }

    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }
    int TotalHits() const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : hits_) n += count;
        return n;
    }

private:
    static constexpr int PollMs = 20;

    // Waits until the socket can be read, or the server stops.
    bool WaitReadable(int fd) const {
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, PollMs) > 0) return true;
        }
        return false;
    }

    void AcceptLoop() {
        while (WaitReadable(listener_)) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    void Serve(int fd) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(fd)) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        std::string path = PathOf(request);
        int earlier = 0;
        {
            std::lock_guard lock(mutex_);
            earlier = hits_[path]++;
        }
        HttpAnswer answer = handler_(path, earlier);
        if (answer.stall) {
            // Until the client gives up and closes, or the server stops.
            while (WaitReadable(fd) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
            }
        } else {
            SendAll(fd, Head(answer) + answer.body);
        }
        ::close(fd);
    }

    static std::string PathOf(const std::string& request) {
        std::size_t start = request.find(' ');
        std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
        if (end == std::string::npos) return {};
        return request.substr(start + 1, end - start - 1);
    }

    static std::string Head(const HttpAnswer& a) {
        std::string head = "HTTP/1.1 " + std::to_string(a.status) + " " + Reason(a.status) + "\r\n";
        head += "Content-Type: " + a.contentType + "\r\nConnection: close\r\n";
        if (!a.withoutLength) head += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
        return head + "\r\n";
    }

    static std::string Reason(int status) {
        static const std::map<int, std::string> reasons{
            {200, "OK"}, {204, "No Content"}, {404, "Not Found"}, {500, "Internal Server Error"}};
        auto it = reasons.find(status);
        return it == reasons.end() ? "Status" : it->second;
    }

    static void SendAll(int fd, const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor only, until it has ended
    mutable std::mutex mutex_;
    std::map<std::string, int> hits_;
};

}  // namespace TestSupport

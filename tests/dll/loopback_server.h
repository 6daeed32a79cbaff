#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace quillmar::test {

/// An HTTP server with a canned answer, on a free port of 127.0.0.1 and a thread of its own. Link it with ws2_32.
/// It serves one connection after another, and its memory does not grow with their number.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;  ///< Their names are in lower case.
        std::string body;
    };

    struct Answer {
        std::string body;
        std::string status = "200 OK";
        std::string contentType = "text/xml; charset=utf-8";
        std::size_t cutAfter = std::string::npos;  ///< Announces the whole body, but hangs up after so many bytes.
        bool isSilent = false;                     ///< Hangs up without even a status line.
    };

    /// Listens from now on, and answers with the empty text until `Serve` is called.
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    int Port() const { return port_; }

    /// Gives this answer to every request from now on.
    void Serve(Answer answer);

    int RequestCount() const { return requestCount_; }
    Request LastRequest() const;

private:
    void Run();
    void Handle(std::uintptr_t connection);

    std::uintptr_t listener_;  ///< A SOCKET. Winsock's header is kept out of here, as it must precede windows.h.
    int port_ = 0;
    std::atomic<bool> isStopping_ = false;
    std::atomic<int> requestCount_ = 0;
    mutable std::mutex mutex_;
    std::shared_ptr<const Answer> answer_ = std::make_shared<const Answer>();
    Request lastRequest_;
    std::thread thread_;
};

}  // namespace quillmar::test

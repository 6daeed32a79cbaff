/*
 * Plays the HTTP server side of a test over Winsock. The constructor binds a socket, listens and
 * starts a thread, which accepts a connection, reads one request, records it, sends the canned
 * answer and hangs up before it accepts the next. The test's thread and the server's share the
 * answer and the last request under a mutex, and the stop flag and the request count as atomics.
 */
#include "loopback_server.h"

#include <winsock2.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace quillmar::test {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(port));
    return address;
}

SOCKET NewSocket() {
    WSADATA data;
    // The static makes the first call start Winsock, which has to happen before `socket`; later
    // calls skip it.
    [[maybe_unused]] static const int started = WSAStartup(MAKEWORD(2, 2), &data);
    return socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
}

/// Appends what arrives next; false once the peer has hung up.
bool Receive(SOCKET connection, std::string& received) {
    std::array<char, 16384> buffer;
    const int count = recv(connection, buffer.data(), buffer.size(), 0);
    if (count <= 0) return false;
    received.append(buffer.data(), static_cast<std::size_t>(count));
    return true;
}

void Send(SOCKET connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const int count = send(connection, bytes.data(), static_cast<int>(bytes.size()), 0);
        if (count <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

LoopbackServer::Request ParseHead(const std::string& head) {
    LoopbackServer::Request request;
    std::istringstream lines(head);
    std::string version;
    lines >> request.method >> request.target >> version;
    // `std::ws` skips the line break before a name and the blank before a value. "Content-Length:
    // 5" becomes "content-length" with "5", and the loop ends when the head runs out.
    for (std::string name, value; std::getline(lines >> std::ws, name, ':');) {
        std::getline(lines >> std::ws, value, '\r');
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        request.headers[name] = value;
    }
    return request;
}

std::optional<LoopbackServer::Request> ReadRequest(SOCKET connection) {
    std::string received;
    // Searches the whole text again after each arrival, as the four bytes may be split between two
    // of them.
    while (received.find(kEndOfHead) == std::string::npos) {
        if (!Receive(connection, received)) return {};
    }
    const std::size_t headLength = received.find(kEndOfHead);
    LoopbackServer::Request request = ParseHead(received.substr(0, headLength));
    request.body = received.substr(headLength + kEndOfHead.size());
    const auto length = request.headers.find("content-length");
    // Part of the body may have come along with the head, so this waits just for the missing
    // bytes. Without a Content-Length it waits for none.
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
        if (!Receive(connection, request.body)) return {};
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(NewSocket()) {
    // Port 0 lets the system pick a free port. `getsockname` then overwrites the address with the
    // picked one, which becomes `port_`.
    sockaddr_in address = LoopbackAddress(0);
    int size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        closesocket(listener_);
        throw std::runtime_error("Cannot listen on the loopback address.");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
    // Set before the call below; otherwise the thread could take that call, still see false and
    // block in `accept` for good.
    isStopping_ = true;
    // A last caller wakes the thread.
    const SOCKET caller = NewSocket();
    const sockaddr_in address = LoopbackAddress(port_);
    connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    closesocket(caller);
    thread_.join();
    closesocket(listener_);
}

void LoopbackServer::Serve(Answer answer) {
    const std::scoped_lock lock(mutex_);
    answer_ = std::make_shared<const Answer>(std::move(answer));
}

LoopbackServer::Request LoopbackServer::LastRequest() const {
    const std::scoped_lock lock(mutex_);
    return lastRequest_;
}

void LoopbackServer::Run() {
    while (!isStopping_) {
        const SOCKET connection = accept(listener_, nullptr, nullptr);
        if (connection == INVALID_SOCKET) continue;
        // Head and body go out one after the other, and the body must not wait for the head to be acknowledged.
        const BOOL on = TRUE;
        setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
        Handle(connection);
        closesocket(connection);
    }
}

void LoopbackServer::Handle(std::uintptr_t connection) {
    std::optional<Request> request = ReadRequest(connection);
    if (!request) return;
    std::unique_lock lock(mutex_);
    // Recorded before the answer goes out, so a client that has its answer finds its request in
    // `LastRequest` and `RequestCount`.
    lastRequest_ = std::move(*request);
    ++requestCount_;
    const std::shared_ptr<const Answer> answer = answer_;
    // Sending happens outside the lock, so a slow client does not block `Serve`. The shared
    // pointer keeps this answer alive if `Serve` replaces it meanwhile.
    lock.unlock();

    if (answer->isSilent) return;
    Send(connection, "HTTP/1.1 " + answer->status + "\r\nContent-Type: " + answer->contentType +
                         "\r\nContent-Length: " + std::to_string(answer->body.size()) +
                         "\r\nConnection: close\r\n\r\n");
    Send(connection, std::string_view(answer->body).substr(0, answer->cutAfter));
}

}  // namespace quillmar::test

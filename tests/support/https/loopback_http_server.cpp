/*
 * Serves scripted HTTP replies to network tests from background threads. The accept thread starts
 * a thread for each connection, which does the TLS handshake if there is one, reads a single
 * request, records it, copies the reply for its path and sends it in the way the reply's mode
 * asks. `mutex_` guards the routes, the recorded requests and the stop flag, which the test's
 * thread shares with the connection threads. Stop sets the flag, wakes the replies that are
 * waiting and joins the threads; the destructor calls it too.
 */
#include "support/https/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "support/https/test_certificate.h"

// One connection, plain or over TLS.
struct LoopbackStream {
  int socket;
  SSL* tls = nullptr;

  ssize_t Receive(char* buffer, size_t size) {
    // SSL_read and recv both return a positive byte count on success and zero or less on close or
    // error, so callers need only test for n <= 0.
    if (tls) return SSL_read(tls, buffer, static_cast<int>(size));
    return recv(socket, buffer, size, 0);
  }
  ssize_t Send(const char* data, size_t size) {
    if (tls) return SSL_write(tls, data, static_cast<int>(size));
    // MSG_NOSIGNAL makes a write to a closed peer fail instead of raising SIGPIPE. SSL_write has
    // no such flag, which is why the constructor ignores the signal when TLS is used.
    return send(socket, data, size, MSG_NOSIGNAL);
  }
};

namespace {

bool SendAll(LoopbackStream& stream, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // One send may take only part of the data, so the loop goes on from the first unsent byte.
    ssize_t n = stream.Send(data.data() + sent, data.size() - sent);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Reads one request (head and a Content-Length body); false when the peer went away.
bool ReadRequest(LoopbackStream& stream, LoopbackHttpServer::Request& request) {
  std::string data;
  char buffer[4096];
  size_t headEnd;
  // The head may arrive in several pieces, so the whole buffer is searched again after each read.
  // The last read may also bring the start of the body, which is picked up below.
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    ssize_t n = stream.Receive(buffer, sizeof buffer);
    if (n <= 0) return false;
    data.append(buffer, static_cast<size_t>(n));
  }
  std::string head = data.substr(0, headEnd);
  size_t lineEnd = head.find("\r\n");
  std::string first = head.substr(0, lineEnd);
  size_t space1 = first.find(' ');
  size_t space2 = first.find(' ', space1 + 1);
  request.method = first.substr(0, space1);
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 6 - 3 - 1 = 2 characters
  // from index 4, "/a". A query string stays part of the path.
  request.path = first.substr(space1 + 1, space2 - space1 - 1);
  size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
  while (pos < head.size()) {
    size_t end = head.find("\r\n", pos);
    // The head was cut before its closing blank line, so the last header has no line end of its
    // own.
    if (end == std::string::npos) end = head.size();
    std::string line = head.substr(pos, end - pos);
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      // Lower-case names let the content-length lookup below work however the client spells it. A
      // repeated header keeps its last value.
      request.headers[Lower(line.substr(0, colon))] = value;
    }
    pos = end + 2;
  }
  size_t length = 0;
  if (auto it = request.headers.find("content-length"); it != request.headers.end()) {
    length = std::stoul(it->second);
  }
  // Skips the four bytes of the blank line. What is left may be only part of the body, and the
  // loop reads until `length` bytes are there; without a Content-Length the length is 0 and
  // nothing more is read.
  request.body = data.substr(headEnd + 4);
  while (request.body.size() < length) {
    ssize_t n = stream.Receive(buffer, sizeof buffer);
    if (n <= 0) return false;
    request.body.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

std::string Head(const LoopbackHttpServer::Reply& reply) {
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\n";
  head += "Content-Type: " + reply.contentType + "\r\n";
  if (reply.announceLength) {
    // Counts the whole body whatever the mode, so a client can tell that a CloseEarly reply was
    // cut short.
    head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  }
  if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
  // Each connection answers one request, so the client is told not to reuse it.
  head += "Connection: close\r\n\r\n";
  return head;
}

}  // namespace

// The TLS context is borrowed from the certificate, which therefore has to outlive the server.
LoopbackHttpServer::LoopbackHttpServer(int port, const TestCertificate* tls)
    : tls_(tls ? tls->ServerContext() : nullptr) {
  // A client closing a TLS connection early must not end the test process.
  if (tls_) signal(SIGPIPE, SIG_IGN);
  listenSocket_ = socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  setsockopt(listenSocket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(listenSocket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listenSocket_, 16) != 0) {
    // The destructor does not run when a constructor throws, so the socket is closed here.
    close(listenSocket_);
    throw std::runtime_error("loopback server: cannot listen on port " + std::to_string(port));
  }
  socklen_t size = sizeof address;
  // With port 0 the system picks a free port at bind, and asking the socket is how Url and Port
  // learn which one.
  getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  // Started last, because the thread uses the listening socket and the TLS context as soon as it
  // runs.
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

void LoopbackHttpServer::Route(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

int LoopbackHttpServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(mutex_);
  // Matches the exact path as sent: a request for "/a?x=1" does not count for "/a".
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                        [&](const Request& r) { return r.path == path; }));
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Makes a later call harmless, such as the destructor's after a test has called Stop itself;
    // joining a thread twice would throw.
    if (stop_) return;
    stop_ = true;
  }
  stopped_.notify_all();
  // The accept thread is joined first, as it is the one that adds to `connections_`; only then can
  // the list be walked without a lock.
  acceptThread_.join();
  close(listenSocket_);
  for (std::thread& connection : connections_) connection.join();
}

void LoopbackHttpServer::AcceptLoop() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
    }
    pollfd entry{listenSocket_, POLLIN, 0};
    // A plain accept could block for good. Waiting at most 20 ms at a time lets the loop look at
    // the stop flag again even when no client comes.
    if (poll(&entry, 1, 20) <= 0) continue;
    int socket = accept(listenSocket_, nullptr, nullptr);
    if (socket < 0) continue;
    connections_.emplace_back([this, socket] {
      Serve(socket);
      close(socket);
    });
  }
}

void LoopbackHttpServer::Serve(int socket) {
  LoopbackStream stream{socket};
  if (tls_) {
    stream.tls = SSL_new(tls_);
    SSL_set_fd(stream.tls, socket);
    // After a failed handshake, as when the client rejects the certificate, no request is read or
    // recorded.
    if (SSL_accept(stream.tls) == 1) Answer(stream);
    SSL_shutdown(stream.tls);
    SSL_free(stream.tls);
  } else {
    Answer(stream);
  }
  shutdown(socket, SHUT_WR);
}

void LoopbackHttpServer::Answer(LoopbackStream& stream) {
  Request request;
  if (!ReadRequest(stream, request)) return;
  Reply reply;
  {
    std::lock_guard lock(mutex_);
    // Recorded before anything is sent, so a client that has its reply can rely on the request
    // being counted. The reply is copied under the same lock, which is then released so that a
    // slow send holds up no other connection.
    requests_.push_back(request);
    auto it = routes_.find(request.path);
    if (it != routes_.end()) {
      reply = it->second;
    } else {
      reply.status = 404;
      reply.body = "not found";
      reply.contentType = "text/plain";
    }
  }
  // Waits up to `ms`, returning false once the server is stopping.
  auto waitUnlessStopped = [&](int ms) {
    std::unique_lock lock(mutex_);
    // wait_for returns the value of the predicate, true when stopping, hence the negation.
    return !stopped_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stop_; });
  };
  switch (reply.mode) {
    case Reply::Mode::Complete:
      SendAll(stream, Head(reply) + reply.body);
      break;
    case Reply::Mode::Never: {
      std::unique_lock lock(mutex_);
      // The wait gives up the mutex while it sleeps; otherwise Stop could not set the flag that
      // ends it.
      stopped_.wait(lock, [&] { return stop_; });
      break;
    }
    case Reply::Mode::Trickle:
      if (!SendAll(stream, Head(reply))) return;
      // A body of 40 bytes with chunks of 16 goes out as 16, 16 and 8, with the delay before each
      // chunk, the first included. `chunkBytes` must be above 0 for the loop to advance.
      for (size_t at = 0; at < reply.body.size(); at += reply.chunkBytes) {
        if (!waitUnlessStopped(reply.chunkDelayMs)) return;
        if (!SendAll(stream, reply.body.substr(at, reply.chunkBytes))) return;
      }
      break;
    case Reply::Mode::CloseEarly:
      // The half is rounded down: of 5 bytes, 2 are sent.
      SendAll(stream, Head(reply) + reply.body.substr(0, reply.body.size() / 2));
      break;
  }
}

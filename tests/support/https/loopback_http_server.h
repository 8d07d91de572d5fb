#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestCertificate;
struct LoopbackStream;
struct ssl_ctx_st;

// A small HTTP/1.1 server on 127.0.0.1 for the network tests: each path answers as scripted,
// each connection on a thread of its own; it records every request it reads. Given a
// certificate it speaks https with it.
class LoopbackHttpServer {
 public:
  struct Reply {
    enum class Mode {
      Complete,    // status, headers and body at once
      Never,       // read the request, then stay silent until the server stops
      Trickle,     // the body in chunks of `chunkBytes`, one every `chunkDelayMs`
      CloseEarly,  // headers announcing the whole body, half of it, then close
    };
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::string location;  // a Location header when not empty
    bool announceLength = true;  // false: no Content-Length, the body ends at the close
    Mode mode = Mode::Complete;
    size_t chunkBytes = 16;
    int chunkDelayMs = 10;
  };
  struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
  };

  // Listens on `port` (0: any free port); over TLS with `tls` when given.
  explicit LoopbackHttpServer(int port = 0, const TestCertificate* tls = nullptr);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path) const;
  // Paths without a route answer 404.
  void Route(const std::string& path, Reply reply);
  int RequestCount(const std::string& path) const;
  std::vector<Request> Requests() const;
  // Stops listening and closes every connection (held ones included).
  void Stop();

 private:
  void AcceptLoop();
  void Serve(int socket);
  void Answer(LoopbackStream& stream);

  ssl_ctx_st* tls_ = nullptr;
  int listenSocket_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stop_ = false;
  std::map<std::string, Reply> routes_;
  std::vector<Request> requests_;
  std::thread acceptThread_;
  std::vector<std::thread> connections_;
};

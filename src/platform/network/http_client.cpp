#include "platform/network/http_client.h"

#include <cctype>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/network/curl_library.h"
#include "platform/network/network_reachability.h"

namespace platform {
namespace {

bool StartsWithHttps(const std::string& url) {
  if (url.size() < 8) return false;
  std::string scheme = url.substr(0, 8);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "https://";
}

}  // namespace

// The worker thread: one curl multi handle drives every transfer. The main thread only
// queues jobs and takes finished ones, both under the mutex.
class HttpClient::Worker {
 public:
  struct Finished {
    HttpResponse response;
    Callback callback;
  };

  ~Worker() {
    if (!thread_.joinable()) return;  // no transfer was ever sent
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    curl_->multi_wakeup(multi_);
    thread_.join();
    for (auto& [easy, transfer] : running_) {
      curl_->multi_remove_handle(multi_, easy);
      curl_->easy_cleanup(easy);
    }
    curl_->multi_cleanup(multi_);
  }

  // Loads curl and starts the thread for the first transfer. False when curl cannot be loaded.
  bool Start() {
    if (thread_.joinable()) return true;
    curl_ = CurlLibrary::Get();
    if (!curl_) return false;
    multi_ = curl_->multi_init();
    thread_ = std::thread([this] { Run(); });
    return true;
  }

  // After Start().
  void Submit(HttpRequest request, Callback callback) {
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(Job{std::move(request), std::move(callback)});
    }
    curl_->multi_wakeup(multi_);
  }

  void Complete(HttpResponse response, Callback callback) {
    std::lock_guard lock(mutex_);
    finished_.push_back(Finished{std::move(response), std::move(callback)});
  }

  std::vector<Finished> TakeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<Finished> out(std::make_move_iterator(finished_.begin()),
                              std::make_move_iterator(finished_.end()));
    finished_.clear();
    return out;
  }

 private:
  struct Job {
    HttpRequest request;
    Callback callback;
  };
  struct Transfer {
    Job job;
    std::string body;
    bool tooLarge = false;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
  };

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->job.request.limits.maxReplyBytes) {
      transfer->tooLarge = true;
      return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    transfer->body.append(data, bytes);
    return bytes;
  }

  void Run() {
    for (;;) {
      std::deque<Job> jobs;
      {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        jobs.swap(incoming_);
      }
      for (Job& job : jobs) Start(std::move(job));
      int stillRunning = 0;
      curl_->multi_perform(multi_, &stillRunning);
      CollectDone();
      curl_->multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  void Start(Job job) {
    CURL* easy = curl_->easy_init();
    auto transfer = std::make_unique<Transfer>();
    transfer->job = std::move(job);
    const HttpRequest& request = transfer->job.request;
    curl_->easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not leave https for plain http.
    curl_->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                       StartsWithHttps(request.url) ? "https" : "http,https");
    curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easy_setopt(easy, CURLOPT_MAXREDIRS, request.limits.maxRedirects);
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_->easy_setopt(easy, CURLOPT_CAINFO, request.caFile.c_str());
    curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.limits.connectTimeoutMs);
    curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.limits.totalTimeoutMs);
    curl_->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                       static_cast<curl_off_t>(request.limits.maxReplyBytes));
    curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::Write);
    curl_->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_->easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request.method == HttpRequest::Method::Post) {
      curl_->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
      curl_->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
      if (!request.contentType.empty()) {
        transfer->headers = curl_->slist_append(transfer->headers,
                                                ("Content-Type: " + request.contentType).c_str());
      }
      // No "Expect: 100-continue" round trip for small bodies.
      transfer->headers = curl_->slist_append(transfer->headers, "Expect:");
      curl_->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    curl_->multi_add_handle(multi_, easy);
    running_.emplace_back(easy, std::move(transfer));
  }

  void CollectDone() {
    int queued = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      for (size_t i = 0; i < running_.size(); ++i) {
        if (running_[i].first != easy) continue;
        std::unique_ptr<Transfer> transfer = std::move(running_[i].second);
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        HttpResponse response = Describe(easy, code, *transfer);
        curl_->multi_remove_handle(multi_, easy);
        curl_->easy_cleanup(easy);
        curl_->slist_free_all(transfer->headers);
        Complete(std::move(response), std::move(transfer->job.callback));
        break;
      }
    }
  }

  HttpResponse Describe(CURL* easy, CURLcode code, Transfer& transfer) const {
    HttpResponse response;
    curl_->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (code == CURLE_OK) {
      response.body = std::move(transfer.body);
      if (response.statusCode >= 200 && response.statusCode < 300) {
        response.outcome = HttpOutcome::Ok;
      } else {
        response.outcome = HttpOutcome::HttpError;
        response.error = "HTTP status " + std::to_string(response.statusCode);
      }
      return response;
    }
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      response.outcome = HttpOutcome::TooLarge;
      response.error = "reply larger than " +
                       std::to_string(transfer.job.request.limits.maxReplyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      response.outcome = HttpOutcome::Timeout;
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
      response.outcome = HttpOutcome::BadAddress;
    } else {
      response.outcome = HttpOutcome::Failed;
    }
    if (response.error.empty()) {
      response.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_->easy_strerror(code);
    }
    return response;
  }

  const CurlLibrary* curl_ = nullptr;
  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  bool stop_ = false;
  std::deque<Job> incoming_;
  std::deque<Finished> finished_;
  // Touched by the worker thread only.
  std::vector<std::pair<CURL*, std::unique_ptr<Transfer>>> running_;
};

HttpClient::HttpClient(Engine& /*engine*/) : worker_(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Callback callback) {
  ++pending_;
  auto refuse = [&](HttpOutcome outcome, std::string error) {
    HttpResponse response;
    response.outcome = outcome;
    response.error = std::move(error);
    worker_->Complete(std::move(response), std::move(callback));
  };
  if (!IsHttpAddress(request.url)) {
    refuse(HttpOutcome::BadAddress, "not an http or https address: \"" + request.url + "\"");
  } else if (Network::InternetReachability() == NetworkReachability::NotReachable) {
    refuse(HttpOutcome::Offline, "no network");
  } else if (!worker_->Start()) {
    refuse(HttpOutcome::Failed,
           std::string("HTTP is unavailable: ") + kCurlLibraryName + " cannot be loaded");
  } else {
    worker_->Submit(std::move(request), std::move(callback));
  }
}

void HttpClient::Get(std::string url, Callback callback, HttpLimits limits) {
  HttpRequest request;
  request.url = std::move(url);
  request.limits = limits;
  Send(std::move(request), std::move(callback));
}

void HttpClient::OnFrameStart() {
  for (auto& finished : worker_->TakeFinished()) {
    --pending_;
    if (finished.callback) finished.callback(finished.response);
  }
}

HttpClient& HttpClient::Current() {
  return Engine::Current().GetSystem<HttpClient>();
}

}  // namespace platform

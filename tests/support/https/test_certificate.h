#pragma once

#include <openssl/ssl.h>

#include <filesystem>

// A self-signed certificate authority for 127.0.0.1, made with a fresh key when the test runs.
// Its certificate is written as PEM to `pemFile`, for a client to trust; ServerContext() serves
// TLS with it.
class TestCertificate {
 public:
  explicit TestCertificate(std::filesystem::path pemFile);
  ~TestCertificate();
  TestCertificate(const TestCertificate&) = delete;
  TestCertificate& operator=(const TestCertificate&) = delete;

  const std::filesystem::path& PemFile() const { return pemFile_; }
  SSL_CTX* ServerContext() const { return context_; }

 private:
  std::filesystem::path pemFile_;
  SSL_CTX* context_ = nullptr;
};

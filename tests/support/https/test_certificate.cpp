/*
 * Makes a P-256 key and a certificate signed with that same key, writes the certificate to a file
 * for the client and loads both into a TLS server context. The key itself is never written out.
 * The object owns the context and the file, and its destructor releases both.
 */
#include "support/https/test_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

TestCertificate::TestCertificate(std::filesystem::path pemFile) : pemFile_(std::move(pemFile)) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  if (!key || !certificate) throw std::runtime_error("test certificate: no key");
  // The version field counts from zero, so 2 means X.509 v3, the version that allows the
  // extensions added below.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Valid from an hour ago until 24 hours from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, which together with signing by its own key makes the
  // certificate self-signed.
  X509_set_issuer_name(certificate, name);
  X509V3_CTX extensions;
  X509V3_set_ctx_nodb(&extensions);
  X509V3_set_ctx(&extensions, certificate, certificate, nullptr, nullptr, 0);
  // Clients connect by IP address and check it against an IP entry in the alternative names;
  // CA:TRUE lets the same certificate serve as the trusted root.
  for (auto [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                            std::pair{NID_key_usage, "critical,keyCertSign,digitalSignature"},
                            std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &extensions, nid, value);
    // X509_add_ext stores a copy, so the extension is freed here.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
  }
  // The signature covers all the fields above, so signing has to come after the last change to
  // them.
  X509_sign(certificate, key, EVP_sha256());

  FILE* file = std::fopen(pemFile_.c_str(), "w");
  bool written = file && PEM_write_X509(file, certificate) == 1;
  if (file) std::fclose(file);
  context_ = SSL_CTX_new(TLS_server_method());
  bool usable = context_ && SSL_CTX_use_certificate(context_, certificate) == 1 &&
                SSL_CTX_use_PrivateKey(context_, key) == 1;
  // The context holds its own references to the certificate and key, so these can be dropped.
  X509_free(certificate);
  EVP_PKEY_free(key);
  if (!written || !usable) throw std::runtime_error("test certificate: cannot be made");
}

TestCertificate::~TestCertificate() {
  SSL_CTX_free(context_);
  std::error_code ignored;
  // With an error code, remove does not throw when the file cannot be deleted, as a destructor
  // must not.
  std::filesystem::remove(pemFile_, ignored);
}

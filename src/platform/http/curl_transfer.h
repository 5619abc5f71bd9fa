#pragma once

#include "platform/http/curl_handles.h"
#include "platform/http/http_client.h"

namespace tavlin {

/// One request, translated for libcurl, and the reply as it comes in. The request goes out at most
/// once: only the caller knows whether it is safe to repeat.
class CurlTransfer {
 public:
  /// The transfer starts at the next `curl_multi_perform` of `pool`, and stops with this object.
  CurlTransfer(HttpRequest request, const HttpSettings& settings, CURLM* pool);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  CURL* handle() const { return handle_.get(); }

  /// What came of a transfer that libcurl ended with `result`.
  HttpResponse Outcome(CURLcode result) const;

 private:
  static size_t Receive(char* data, size_t size, size_t count, void* self);
  /// libcurl asks this before each request that it writes.
  static int AllowSending(void* self, char*, char*, int, int);

  bool IsRepeating() const;

  void Set(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }
  void AddHeader(const QString& name, const QString& value);
  void SetConnection(const HttpSettings& settings);
  void SetBody();
  void SetMultipartBody(const HttpForm& form);

  HttpRequest request_;
  CURLM* pool_;
  long attempts_ = 0;
  long connect_timeout_ms_ = 0;
  long timeout_ms_ = 0;
  QByteArray reply_;
  curl::List headers_;
  curl::Mime parts_;
  curl::Easy handle_{curl_easy_init()};
};

}  // namespace tavlin

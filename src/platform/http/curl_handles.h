#pragma once

#include <curl/curl.h>

#include <memory>

/// Owners of libcurl's handles.
namespace tavlin::curl {

template <auto kFree>
struct Deleter {
  void operator()(auto* handle) const { kFree(handle); }
};

using Easy = std::unique_ptr<CURL, Deleter<curl_easy_cleanup>>;
using Multi = std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>>;
using Share = std::unique_ptr<CURLSH, Deleter<curl_share_cleanup>>;
using List = std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>>;
using Mime = std::unique_ptr<curl_mime, Deleter<curl_mime_free>>;

/// Keeps the library set up. Must outlive every handle.
class Library {
 public:
  Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { curl_global_cleanup(); }
};

}  // namespace tavlin::curl

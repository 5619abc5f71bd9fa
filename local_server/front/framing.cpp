#include "local_server/front/framing.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>

#include <algorithm>
#include <ranges>
#include <string>

namespace tavlin::server::front {
namespace {

using boost::beast::iequals;

bool IsLoopbackName(std::string host, int port) {
  std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
  if (const std::string suffix = ":" + std::to_string(port); host.ends_with(suffix)) {
    host.resize(host.size() - suffix.size());
  }
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

int StatusOf(const error_code& error, bool in_body) {
  if (error == http::error::body_limit) return 413;
  // The buffer holds the head, or a chunk's size line.
  if (error == http::error::header_limit || error == http::error::buffer_overflow) {
    return in_body ? 413 : 431;
  }
  return 400;
}

int CheckHead(const http::request_header<>& head, int port) {
  if (head.count(http::field::host) != 1 || head[http::field::host].empty()) return 400;
  // A web page can give its own name an address of this machine, and the browser then sends
  // that name.
  if (!IsLoopbackName(std::string(head[http::field::host]), port)) return 421;
  if (!head.target().starts_with('/')) return 400;
  // Not even twice the same, nor a list of them.
  if (head.count(http::field::content_length) > 1 ||
      !std::ranges::all_of(head[http::field::content_length],
                           [](unsigned char c) { return std::isdigit(c); })) {
    return 400;
  }
  if (const auto coding = head.find(http::field::transfer_encoding); coding != head.end()) {
    if (head.count(http::field::transfer_encoding) > 1 || !iequals(coding->value(), "chunked")) {
      return 400;
    }
  }
  // One coding, in one field: of two, a reader could apply either.
  if (head.count(http::field::content_encoding) > 1) return 400;
  if (const auto coding = head[http::field::content_encoding];
      !coding.empty() && !iequals(coding, "identity") && !iequals(coding, "gzip") &&
      !iequals(coding, "deflate")) {
    return 415;
  }
  // The game server tells which methods a path takes.
  return 0;
}

int CheckTrailer(std::string_view last_chunk) {
  // The line break that ended the chunk before.
  if (last_chunk.starts_with("\r\n")) last_chunk.remove_prefix(2);
  size_t end = last_chunk.find('\n');
  size_t fields = 0;
  while (end != std::string_view::npos) {
    last_chunk.remove_prefix(end + 1);
    if (last_chunk.empty() || last_chunk.starts_with("\r\n") || last_chunk.starts_with('\n')) {
      return 0;
    }
    if (last_chunk.starts_with(' ') || last_chunk.starts_with('\t')) return 400;
    if (++fields > kMostFields) return 431;
    end = last_chunk.find('\n');
  }
  return 0;
}

bool IsFolded(std::string_view head, char before) {
  return std::ranges::any_of(std::views::iota(size_t{0}, head.size()), [&](size_t i) {
    return (i == 0 ? before : head[i - 1]) == '\n' && (head[i] == ' ' || head[i] == '\t');
  });
}

bool HasTooManyFields(const http::fields& head) {
  size_t count = 0;
  for (auto field = head.begin(); field != head.end(); ++field) {
    if (++count > kMostFields) return true;
  }
  return false;
}

}  // namespace tavlin::server::front

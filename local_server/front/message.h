#pragma once

// A request as the front reads it, with its body read straight into the bytes that the game server
// is given.

// Boost's own string view would not convert to the standard one. Every file that sees Beast must
// see it in the same way, so the build defines this for the files of the front, before anything is
// included.
#ifndef BOOST_BEAST_USE_STD_STRING_VIEW
#error "The front is compiled with BOOST_BEAST_USE_STD_STRING_VIEW"
#endif

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>

#include <QByteArray>

#include <algorithm>
#include <cstdint>

namespace tavlin::server::front {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::beast::error_code;

inline constexpr size_t kLargestBody = 4 << 20;

/// Grows as QByteArray would, but never past the limit, which the bytes are known to keep to.
inline void Append(QByteArray& bytes, const char* data, qsizetype size) {
  if (const qsizetype needed = bytes.size() + size; needed > bytes.capacity()) {
    bytes.reserve(std::max(needed, std::min(2 * bytes.capacity(), qsizetype{kLargestBody})));
  }
  bytes.append(data, size);
}

/// A request's body, read straight into the bytes that the game server is given.
struct BytesBody {
  using value_type = QByteArray;

  class reader {
   public:
    template <bool kIsRequest, class Fields>
    reader(http::header<kIsRequest, Fields>&, QByteArray& body) : body_(body) {}

    void init(const boost::optional<std::uint64_t>& length, error_code& error) {
      // The parser has refused a length past the limit already.
      if (length) body_.reserve(static_cast<qsizetype>(*length));
      error = {};
    }
    template <class Buffers>
    size_t put(const Buffers& buffers, error_code& error) {
      size_t size = 0;
      for (auto it = asio::buffer_sequence_begin(buffers); it != asio::buffer_sequence_end(buffers);
           ++it) {
        const asio::const_buffer buffer = *it;
        Append(body_, static_cast<const char*>(buffer.data()),
               static_cast<qsizetype>(buffer.size()));
        size += buffer.size();
      }
      error = {};
      return size;
    }
    void finish(error_code& error) { error = {}; }

   private:
    QByteArray& body_;
  };
};

using Message = http::request<BytesBody>;

}  // namespace tavlin::server::front

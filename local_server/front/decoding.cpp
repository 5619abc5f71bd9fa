#include "local_server/front/decoding.h"

#include <boost/beast/core/string.hpp>
#include <zlib.h>

#include <QList>

#include <array>
#include <chrono>

namespace tavlin::server::front {
namespace {

using namespace std::chrono_literals;
using boost::beast::iequals;
using Clock = std::chrono::steady_clock;

// However a body was zipped, unzipping it takes no longer than this.
constexpr auto kLongestInflate = 250ms;
// What is unzipped at a time, of the body and into the result.
constexpr size_t kInflatePiece = 64 << 10;
// A part of a multipart form names its field in a line or two.
constexpr qsizetype kLargestPartHead = 8 << 10;

/// Unzips a body in place. Returns 0, or else the status to refuse it with: 413 when it grows past
/// the limit or takes too long, 400 when it is no single whole stream.
int Inflate(QByteArray& body) {
  z_stream stream{};
  // Either header, gzip's or zlib's.
  if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) return 400;
  const auto deadline = Clock::now() + kLongestInflate;
  QByteArray inflated;
  std::array<char, kInflatePiece> piece;
  QByteArrayView left(body);
  int status = 0;
  for (;;) {
    // Fed a piece at a time, so that the deadline is also seen by input that yields nothing.
    if (stream.avail_in == 0 && !left.isEmpty()) {
      const QByteArrayView input = left.first(std::min<qsizetype>(left.size(), kInflatePiece));
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
      stream.avail_in = static_cast<uInt>(input.size());
      left = left.sliced(input.size());
    }
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = piece.size();
    const int result = inflate(&stream, Z_NO_FLUSH);
    Append(inflated, piece.data(), static_cast<qsizetype>(piece.size() - stream.avail_out));
    if (result == Z_STREAM_END) {
      // Whatever follows the stream, a second one or not, would be dropped unread.
      if (stream.avail_in != 0 || !left.isEmpty()) status = 400;
      break;
    }
    if (result != Z_OK) {
      status = 400;
      break;
    }
    if (static_cast<size_t>(inflated.size()) > kLargestBody || Clock::now() >= deadline) {
      status = 413;
      break;
    }
  }
  inflateEnd(&stream);
  if (status == 0) body = std::move(inflated);
  return status;
}

/// The value of `name`="value" or name=value in a header's parameters.
QByteArray HeaderParameter(const QByteArray& header, const QByteArray& name) {
  for (QByteArray part : header.split(';')) {
    part = part.trimmed();
    if (!part.toLower().startsWith(name + '=')) continue;
    QByteArray value = part.sliced(name.size() + 1);
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
      value = value.sliced(1, value.size() - 2).replace("\\\"", "\"").replace("\\\\", "\\");
    }
    return value;
  }
  return {};
}

/// Where the delimiter next begins in the body, or -1. It looks for the delimiter's opening line
/// break and dashes, which cannot overlap one another, and compares the rest only there, so that it
/// takes time in proportion to the body whatever the boundary and the body repeat.
qsizetype FindDelimiter(QByteArrayView body, QByteArrayView delimiter, qsizetype from) {
  const QByteArrayView opening = delimiter.first(4);
  for (qsizetype at = body.indexOf(opening, from); at >= 0; at = body.indexOf(opening, at + 4)) {
    if (body.sliced(at).startsWith(delimiter)) return at;
  }
  return -1;
}

/// Adds the fields and files of a multipart form to `fields`. Returns 0, or else the status to
/// refuse it with.
int ReadForm(const QByteArray& type, const QByteArray& body,
             std::map<QString, QByteArray>& fields) {
  const QByteArray boundary = HeaderParameter(type, "boundary");
  // No longer than any client makes it.
  constexpr qsizetype kLongestBoundary = 70;
  if (boundary.isEmpty() || boundary.size() > kLongestBoundary) return 400;
  const QByteArray delimiter = "\r\n--" + boundary;
  const QByteArrayView view(body);
  // Past the delimiter, which may open the body without a line break before it.
  qsizetype at = delimiter.size() - 2;
  if (!view.startsWith(QByteArrayView(delimiter).sliced(2))) {
    at = FindDelimiter(view, delimiter, 0);
    if (at < 0) return 400;
    at += delimiter.size();
  }
  for (int parts = 0;; ++parts) {
    if (view.sliced(at).startsWith("--")) return 0;
    if (!view.sliced(at).startsWith("\r\n")) return 400;
    if (parts == kMostParameters) return 413;
    // The part's headers, of which there may be none.
    const QByteArrayView head = view.sliced(at, std::min(view.size() - at, kLargestPartHead + 4));
    const qsizetype head_size = head.indexOf("\r\n\r\n");
    if (head_size < 0) return head.size() > kLargestPartHead ? 413 : 400;
    const qsizetype content = at + head_size;
    const qsizetype end = FindDelimiter(view, delimiter, content + 4);
    if (end < 0) return 400;
    QByteArray name;
    for (const QByteArray& line : body.sliced(at, head_size).split('\n')) {
      if (line.toLower().startsWith("content-disposition:")) {
        name = HeaderParameter(line.trimmed(), "name");
      }
    }
    if (!name.isEmpty()) {
      fields[QString::fromUtf8(name)] = body.sliced(content + 4, end - content - 4);
    }
    at = end + delimiter.size();
  }
}

}  // namespace

bool IsZipped(const Message& message) {
  const auto coding = message[http::field::content_encoding];
  return iequals(coding, "gzip") || iequals(coding, "deflate");
}

bool IsMultipart(const Message& message) {
  constexpr std::string_view kMultipart = "multipart/form-data";
  const std::string_view type = message[http::field::content_type];
  return iequals(type.substr(0, kMultipart.size()), kMultipart);
}

std::variant<Request, int> Translate(Message& from) {
  const std::string_view target = from.target();
  const size_t question = target.find('?');
  const std::string_view path = target.substr(0, question);
  Request to{.method = QByteArray::fromStdString(std::string(from.method_string())),
             .path = QString::fromUtf8(QByteArray::fromPercentEncoding(
                 QByteArray(path.data(), static_cast<qsizetype>(path.size())))),
             .body = std::move(from.body())};
  if (question != std::string_view::npos) {
    const std::string_view query = target.substr(question + 1);
    to.query = QByteArray(query.data(), static_cast<qsizetype>(query.size()));
  }
  for (const auto& field : from) {
    const auto bytes = [](std::string_view text) {
      return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    };
    to.headers[bytes(field.name_string())] = bytes(field.value());
  }
  to.content_type = QByteArray::fromStdString(std::string(from[http::field::content_type]));
  if (IsZipped(from)) {
    if (const int status = Inflate(to.body); status != 0) return status;
  }
  if (IsMultipart(from)) {
    if (const int status = ReadForm(to.content_type, to.body, to.parameters); status != 0) {
      return status;
    }
    to.body = {};
  }
  return to;
}

}  // namespace tavlin::server::front

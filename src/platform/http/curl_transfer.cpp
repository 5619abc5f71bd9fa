#include "platform/http/curl_transfer.h"

#include <QByteArrayList>
#include <QHostAddress>
#include <QUrl>

#include <algorithm>

#include "platform/version.h"

namespace tavlin {
namespace {

constexpr long kMaxRedirections = 5;

// To libcurl 0 means no limit at all. The bounds also keep a wild remote setting from overflowing.
long Milliseconds(double seconds) {
  constexpr double kDay = 24 * 60 * 60;
  return static_cast<long>(std::max(0.001, std::min(kDay, seconds)) * 1000);
}

bool IsLoopback(const QString& url) {
  const QString host = QUrl(url).host();
  return host == "localhost" || QHostAddress(host).isLoopback();
}

QByteArray UrlEncoded(const HttpForm& form) {
  QByteArrayList fields;
  for (const auto& [name, value] : form.fields) {
    fields << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
  }
  return fields.join('&');
}

long Info(CURL* handle, CURLINFO info) {
  long value = 0;
  curl_easy_getinfo(handle, info, &value);
  return value;
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, const HttpSettings& settings, CURLM* pool)
    : request_(std::move(request)), pool_(pool) {
  Set(CURLOPT_URL, request_.url.toUtf8().constData());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_USERAGENT, (QByteArray("Tavlin/") + kAppVersion).constData());
  Set(CURLOPT_ACCEPT_ENCODING, "");
  Set(CURLOPT_WRITEFUNCTION, &Receive);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_PREREQFUNCTION, &AllowSending);
  Set(CURLOPT_PREREQDATA, this);
  SetConnection(settings);
  if (request_.method == HttpMethod::kPost) {
    SetBody();
  } else {
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirections);
  }
  for (const auto& [name, value] : request_.headers) AddHeader(name, value);
  Set(CURLOPT_HTTPHEADER, headers_.get());
  curl_multi_add_handle(pool_, handle());
}

CurlTransfer::~CurlTransfer() { curl_multi_remove_handle(pool_, handle()); }

HttpResponse CurlTransfer::Outcome(CURLcode result) const {
  if (IsRepeating()) {
    return {.state = HttpState::kError, .error = "The connection closed without an answer"};
  }

  const int status = static_cast<int>(Info(handle(), CURLINFO_RESPONSE_CODE));
  if (result == CURLE_OK) return {.status = status, .body = reply_};

  HttpState state = HttpState::kError;
  if (result == CURLE_OPERATION_TIMEDOUT) {
    // libcurl says the same for both of its time-outs. A transfer that has sent nothing is still
    // at its first connect, which began with it: the connect's time-out ended it when it is the
    // sooner of the two.
    const bool was_sent = Info(handle(), CURLINFO_REQUEST_SIZE) > 0;
    const bool connect_ended_it = !was_sent && connect_timeout_ms_ < timeout_ms_;
    state = connect_ended_it ? HttpState::kConnectionTimedOut : HttpState::kTimedOut;
  }
  const bool too_large = result == CURLE_WRITE_ERROR;
  return {.state = state,
          .status = status,
          .error = too_large ? "The reply is too large" : curl_easy_strerror(result),
          .too_large = too_large};
}

size_t CurlTransfer::Receive(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const auto length = static_cast<qsizetype>(size) * static_cast<qsizetype>(count);
  if (transfer.reply_.size() + length > transfer.request_.max_reply_size) return 0;
  transfer.reply_.append(data, length);
  return size * count;
}

// When a kept connection dies before the first byte of the reply, libcurl sends the request again
// on a new one. But the server may have acted on it already, and moves and purchases are GETs.
int CurlTransfer::AllowSending(void* self, char*, char*, int, int) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  ++transfer.attempts_;
  return transfer.IsRepeating() ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

bool CurlTransfer::IsRepeating() const {
  return attempts_ > 1 + Info(handle(), CURLINFO_REDIRECT_COUNT);
}

void CurlTransfer::AddHeader(const QString& name, const QString& value) {
  // A line break would start a header of its own.
  const QByteArray line = QString(name + ": " + value).remove('\r').remove('\n').toUtf8();
  headers_.reset(curl_slist_append(headers_.release(), line.constData()));
}

void CurlTransfer::SetConnection(const HttpSettings& settings) {
  Set(CURLOPT_NOSIGNAL, 1L);
  // Or else an abort would block the frame until a name look-up ends.
  Set(CURLOPT_QUICK_EXIT, 1L);
  connect_timeout_ms_ = Milliseconds(settings.connect_timeout);
  Set(CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms_);
  timeout_ms_ = Milliseconds(request_.timeout.value_or(settings.request_timeout));
  Set(CURLOPT_TIMEOUT_MS, timeout_ms_);
  Set(CURLOPT_MAXAGE_CONN, Milliseconds(settings.max_connection_idle_time) / 1000);
  if (IsLoopback(request_.url)) Set(CURLOPT_PROXY, "");

  if (request_.channel != HttpChannel::kManaged) return;
  if (!settings.keep_alive) Set(CURLOPT_FORBID_REUSE, 1L);
  if (settings.caching_disabled) AddHeader("Cache-Control", "no-cache");
}

void CurlTransfer::SetBody() {
  // Saves the round trip in which libcurl asks leave to send a large body.
  AddHeader("Expect", "");
  if (request_.form) {
    if (request_.form->IsMultipart()) return SetMultipartBody(*request_.form);
    request_.body = UrlEncoded(*request_.form);
  }
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
  Set(CURLOPT_POSTFIELDS, request_.body.constData());
}

void CurlTransfer::SetMultipartBody(const HttpForm& form) {
  parts_.reset(curl_mime_init(handle()));
  const auto add_part = [this](const QString& name, const QByteArray& data) {
    curl_mimepart* part = curl_mime_addpart(parts_.get());
    curl_mime_name(part, name.toUtf8().constData());
    curl_mime_data(part, data.constData(), static_cast<size_t>(data.size()));
    return part;
  };
  for (const auto& [name, value] : form.fields) add_part(name, value.toUtf8());
  if (const auto& binary = form.binary_part) {
    curl_mimepart* part = add_part(binary->name, binary->data);
    curl_mime_filename(part, binary->file_name.toUtf8().constData());
    curl_mime_type(part, binary->content_type.toUtf8().constData());
  }
  Set(CURLOPT_MIMEPOST, parts_.get());
}

}  // namespace tavlin

// What concerns a device rather than a player: push messages and analytics.

#include <batch_generated.h>
#include <zlib.h>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "local_server/operations/routes.h"

namespace tavlin::server {
namespace {

constexpr int kBatchesKept = 100;
// The client's are a few kilobytes.
constexpr int kLargestBatch = 1 << 20;

dto::DefaultResponseDto ReportDevice(const Call& call) {
  if (call.IsAnonymous()) return Done();
  call.world.players.Update(call.Caller().id,
                            [&](Player& player) { player.device = call.Text("udid"); });
  return Done();
}

dto::DefaultResponseDto RegisterPushToken(const Call& call) {
  if (call.IsAnonymous()) return Done();
  const QString token = call.Text("registrationId");
  for (Player previous : call.world.players.Where("push_token = ?1 AND ?1 != ''", {token})) {
    previous.push_token.clear();
    call.world.players.Save(previous);
  }
  call.world.players.Update(call.Caller().id, [&](Player& player) {
    player.push_token = call.Flag("accept") ? token : "";
  });
  return Done();
}

/// Asking for the messages after one acknowledges all up to it.
Reply Poll(const Call& call) {
  const QString token = call.Text("token");
  call.world.push_messages.Remove("token = ? AND id <= ?", {token, call.Number("after")});
  QJsonArray messages;
  for (const PushMessage& message :
       call.world.push_messages.Where("token = ? ORDER BY id", {token})) {
    messages.append(QJsonObject{{"id", qint64{message.id}},
                                {"data", QJsonDocument::fromJson(message.json).object()}});
  }
  return {.content_type = "application/json",
          .body = QJsonDocument(QJsonObject{{"messages", messages}}).toJson(QJsonDocument::Compact),
          .nothing_yet = messages.isEmpty()};
}

QByteArray Gunzip(QByteArray zipped) {
  constexpr int kGzipOnly = 16 + MAX_WBITS;
  QByteArray bytes(kLargestBatch, Qt::Uninitialized);
  z_stream stream{.next_in = reinterpret_cast<Bytef*>(zipped.data()),
                  .avail_in = static_cast<uInt>(zipped.size()),
                  .next_out = reinterpret_cast<Bytef*>(bytes.data()),
                  .avail_out = kLargestBatch};
  // Nothing may follow the stream, which would be dropped unread.
  const bool whole = inflateInit2(&stream, kGzipOnly) == Z_OK &&
                     inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  Require(whole, code::kBadRequest, "the body is not one gzip stream, or too large");
  bytes.truncate(static_cast<qsizetype>(stream.total_out));
  return bytes;
}

/// Before the lock, since it takes time as the batch grows.
QByteArray UnzipBatch(const Request& request) {
  QByteArray bytes = Gunzip(request.body);
  flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  Require(Kestra::Analytics::Data::VerifyBatchBuffer(verifier), code::kBadRequest,
          "the body is no batch");
  return bytes;
}

Reply Collect(const Call& call) {
  Require(call.Header("Api-Key") == call.world.options.collector_key, code::kNotAuthenticated,
          "the key is wrong");
  const QByteArray& bytes = call.body;
  // A batch sent again, because the answer to it was lost, is kept once. Its digest is compared
  // rather than its bytes, which are many.
  const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
  if (call.world.batches.Count("digest = ?", {digest}) > 0) return {.content_type = "text/plain"};
  const int64_t id = call.world.batches.Add({.bytes = bytes, .digest = digest}).id;
  call.world.batches.Remove("id <= ?", {id - kBatchesKept});
  return {.content_type = "text/plain"};
}

}  // namespace

Routes DeviceRoutes() {
  return {{"/rest/data/update", ReportDevice},
          {"/rest/settings/push/android", RegisterPushToken},
          {"/push/poll", Poll},
          {"/v1/event", Collect, Asked::kByPost, UnzipBatch}};
}

}  // namespace tavlin::server

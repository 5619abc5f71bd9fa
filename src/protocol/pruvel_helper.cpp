/*
 * Turns whole messages into objects and back, leaving the body to the schema's read_body and
 * write_body. Both directions handle the version byte first, then the root id, then the body, and
 * this order is the message layout itself. The stream and file functions only move finished bytes,
 * so an encoding error strikes before a file is opened for writing.
 */
#include "protocol/pruvel_helper.h"

#include <QFile>
#include <QSaveFile>

#include <string>

#include "protocol/pruvel/reader.h"
#include "protocol/pruvel/writer.h"

namespace tavlin {
namespace {

using pruvel::PROTOCOL_VERSION;

[[noreturn]] void FailFor(const pruvel::Schema& type, const char* reason) {
  throw PruvelError(std::string("tavlin.model.dto.") + type.name + reason);
}

[[noreturn]] void FailFor(const QIODevice& device) {
  throw PruvelError(device.errorString().toStdString());
}

// The id travels as a signed number, and the cast restores the unsigned one. A type without a root
// id compares unequal to every number, so it never matches.
bool ReadsRootId(pruvel::Reader& in, const pruvel::Schema& type) {
  return static_cast<std::uint32_t>(in.readInt()) == type.root_id;
}

}  // namespace

std::shared_ptr<void> PruvelHelper::deserialize(QByteArrayView bytes, const pruvel::Schema& type) {
  pruvel::Reader in(bytes);
  if (const int version = in.readByte(); version != PROTOCOL_VERSION) {
    throw UnsupportedProtocolVersionException(
        "Unsupported protocol version : " + std::to_string(version) + ". Expecting " +
        std::to_string(PROTOCOL_VERSION));
  }
  if (!type.root_id) FailFor(type, " is not a PruvelRootElement");
  if (!ReadsRootId(in, type)) FailFor(type, " is not serialized type");
  return type.read_body(in);
}

bool PruvelHelper::Holds(QByteArrayView bytes, const pruvel::Schema& type) {
  try {
    pruvel::Reader in(bytes);
    // The version byte must be read first, since it also moves the reader on to the root id.
    return in.readByte() == PROTOCOL_VERSION && ReadsRootId(in, type);
  } catch (const PruvelError&) {
    return false;
  }
}

QByteArray PruvelHelper::Encode(const void* object, const pruvel::Schema& type) {
  if (!type.root_id) throw PruvelError("Object is not a PruvelRootElement");
  pruvel::Writer out;
  out.writeByte(PROTOCOL_VERSION);
  // Ids from 2147483648 up turn negative here: 3803934758 is sent as -491032538.
  out.WriteVarInt(static_cast<std::int32_t>(*type.root_id));
  type.write_body(out, object);
  return out.Bytes();
}

QByteArray PruvelHelper::ReadStream(QIODevice& stream) { return stream.readAll(); }

QByteArray PruvelHelper::ReadFile(const QString& file_name) {
  QFile file(file_name);
  if (!file.open(QIODevice::ReadOnly)) FailFor(file);
  return file.readAll();
}

qint64 PruvelHelper::WriteStream(const QByteArray& bytes, QIODevice& stream) {
  if (stream.write(bytes) != bytes.size()) FailFor(stream);
  return stream.size();
}

qint64 PruvelHelper::WriteFile(const QByteArray& bytes, const QString& file_name) {
  QSaveFile file(file_name);
  if (!file.open(QIODevice::WriteOnly)) FailFor(file);
  const qint64 length = WriteStream(bytes, file);
  // QSaveFile replaces the target only on commit, so a throw before this point leaves an existing
  // file as it was.
  if (!file.commit()) FailFor(file);
  return length;
}

}  // namespace tavlin

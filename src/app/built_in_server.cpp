/*
 * Starts the game server on the port saved by the last run, falls back to any port if that fails,
 * then saves the port it got.
 */
#include "app/built_in_server.h"

#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/private_file.h"

namespace tavlin {
namespace {

constexpr int kAnyPort = 0;

QString Folder() { return Wiring::Get<IDataFolder>().FilePath("server"); }
QString PortFile() { return Folder() + "/port"; }

int LastPort() {
  QFile file(PortFile());
  // Text that is no number, or one above 65535, gives 0, which is kAnyPort, just as a missing file
  // does.
  return file.open(QIODevice::ReadOnly) ? file.readAll().toUShort() : kAnyPort;
}

server::HttpFront Listen(server::GameServer& game) {
  try {
    return server::HttpFront(game, LastPort());
  } catch (const std::runtime_error&) {
    return server::HttpFront(game, kAnyPort);
  }
}

}  // namespace

// game_ must stay declared before front_, since Listen needs it already built.
BuiltInServer::BuiltInServer()
    : game_({.data_folder = Folder(), .seed = QRandomGenerator::system()->generate()}),
      front_(Listen(game_)) {
  if (!WritePrivateFile(PortFile(), QByteArray::number(QUrl(Url()).port()))) {
    Log::Warning("[BuiltInServer] Cannot write {0}", PortFile());
  }
}

}  // namespace tavlin

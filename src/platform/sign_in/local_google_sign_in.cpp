#include "platform/sign_in/local_google_sign_in.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "platform/storage/private_file.h"

namespace tavlin {
namespace {

constexpr int kLockWaitMs = 5000;

QStringList AccountNames() { return {"Alex Morgan", "Billie Chen", "Camille Okafor"}; }

/// 128 bits in hexadecimal, which nothing of the account tells.
QString DrawId() {
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

/// Makes the folder, or the one that is there already, its owner's alone: whoever else could write
/// into it could put there ids that they know. False for one that is not the user's to change.
bool MakeFolder(const QString& path) {
  const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  return (QFileInfo(path).isDir() || QDir().mkpath(path)) && QFile::setPermissions(path, owner);
}

/// The account's id in the file, added to it if it has none yet. Empty when the file cannot be
/// read, or written to; a file that cannot be read is left as it is, since it may hold the ids of
/// game accounts. One that others may read is made the user's alone first, and one that is not
/// the user's to change is not trusted. Installations that start at once agree through the lock.
QString IdOf(const QString& ids_path, const QString& name) {
  if (!MakeFolder(QFileInfo(ids_path).absolutePath())) return {};
  QLockFile lock(ids_path + ".lock");
  if (!lock.tryLock(kLockWaitMs)) return {};

  QJsonObject ids;
  if (QFile file(ids_path); file.exists()) {
    if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) return {};
    if (!file.open(QIODevice::ReadOnly)) return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return {};
    ids = document.object();
  }
  if (const QString id = ids.value(name).toString(); !id.isEmpty()) return id;
  const QString id = DrawId();
  ids.insert(name, id);
  return WritePrivateFile(ids_path, QJsonDocument(ids).toJson()) ? id : QString();
}

}  // namespace

void LocalGoogleSignIn::SignInSilently(Done done) {
  Trace("silent sign-in");
  done({.user = SignedInUser()});
}

void LocalGoogleSignIn::SignIn(Done done) {
  Trace("sign-in");
  if (const auto user = SignedInUser()) return done({.user = user});

  // A second request takes over the chooser that is open.
  pending_ = std::move(done);
  if (chooser_) return;
  chooser_ = Instantiate("platform/sign_in/AccountChooser", Stage::Instance().overlay(),
                         {{"names", AccountNames()}});
  for (Button* button : GetComponentsInChildren<Button>(chooser_)) {
    const QString name = button->property("account").toString();
    connect(button, &Button::clicked, this, [this, name] { CloseChooser(name); });
  }
}

void LocalGoogleSignIn::SignOut() {
  Trace("sign-out");
  QFile::remove(account_path_);
}

std::optional<IGoogleSignIn::User> LocalGoogleSignIn::SignedInUser() const {
  QFile file(account_path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString name = QString::fromUtf8(file.readLine());
  if (!AccountNames().contains(name)) return std::nullopt;
  const QString id = IdOf(ids_path_, name);
  if (id.isEmpty()) return std::nullopt;

  User user{.UserId = id};
  if (configuration_.RequestProfile) user.DisplayName = name;
  if (configuration_.RequestIdToken) {
    user.IdToken = configuration_.WebClientId + '.' + Random::Guid().toString(QUuid::Id128);
  }
  return user;
}

void LocalGoogleSignIn::CloseChooser(const QString& chosen_name) {
  Destroy(chooser_);
  const Done done = std::exchange(pending_, {});
  if (chosen_name.isEmpty()) return done({});
  const auto user =
      WritePrivateFile(account_path_, chosen_name.toUtf8()) ? SignedInUser() : std::nullopt;
  if (!user) return done({.error = "The account could not be saved"});
  done({.user = user});
}

void LocalGoogleSignIn::Trace(const char* step) const {
  if (debug_logging_) Log::Info("[LocalGoogleSignIn] {0}", step);
}

}  // namespace tavlin

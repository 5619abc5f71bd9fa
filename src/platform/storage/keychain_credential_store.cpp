/*
 * Puts a cache and marker files in front of the secret service. `Read` asks the service only for a
 * name that is marked and not yet in `known_`. `Write` updates the cache first and lets the
 * service catch up in the background, and `Remove` clears the cache, the marker and the stored
 * secret.
 */
#include "platform/storage/keychain_credential_store.h"

#include <QEventLoop>
#include <QFile>
#include <QUrl>
#include <qt6keychain/keychain.h>

#include "engine/core/log.h"
#include "platform/storage/private_file.h"

namespace tavlin {
namespace {

constexpr char kService[] = "Tavlin";

/// The job deletes itself when it has finished.
template <typename Job>
Job& NewJob(const QString& key) {
  auto& job = *new Job(kService);
  job.setKey(key);
  job.setInsecureFallback(false);
  return job;
}

std::optional<QString> ReadFromService(const QString& key) {
  std::optional<QString> secret;
  QEventLoop loop;
  auto& job = NewJob<QKeychain::ReadPasswordJob>(key);
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
    if (job.error() == QKeychain::NoError) secret = job.textData();
    loop.quit();
  });
  job.start();
  // Timers and other events still run during this wait; only user input is held back.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return secret;
}

}  // namespace

std::optional<QString> KeychainCredentialStore::Read(const QString& name) {
  if (!known_.contains(name) && QFile::exists(MarkerPath(name))) {
    // A failure is remembered as nullopt, so a service that refuses is not asked again at the next
    // read.
    known_.insert(name, ReadFromService(MarkerPath(name)));
  }
  return known_.value(name);
}

void KeychainCredentialStore::Write(const QString& name, const QString& secret) {
  if (known_.value(name) == secret) return;
  known_[name] = secret;

  const auto warn = [name] { Log::Warning("[Credentials] {0} is kept for this run only", name); };
  // The marker comes first: without it a stored secret would not be looked up in a later run,
  // while a marker without a secret costs one vain question.
  if (!WritePrivateFile(MarkerPath(name), {})) return warn();
  auto& job = NewJob<QKeychain::WritePasswordJob>(MarkerPath(name));
  job.setTextData(secret);
  connect(&job, &QKeychain::Job::finished, this, [this, name, warn](const QKeychain::Job* done) {
    if (done->error() == QKeychain::NoError) return;
    QFile::remove(MarkerPath(name));
    warn();
  });
  job.start();
}

void KeychainCredentialStore::Remove(const QString& name) {
  known_.remove(name);
  if (QFile::remove(MarkerPath(name))) {
    NewJob<QKeychain::DeletePasswordJob>(MarkerPath(name)).start();
  }
}

QString KeychainCredentialStore::MarkerPath(const QString& name) const {
  // Encoding keeps a name to one file: "a/b" becomes "a%2Fb.in-keychain".
  return data_folder_ + '/' + QUrl::toPercentEncoding(name) + ".in-keychain";
}

}  // namespace tavlin

#pragma once

#include <QHash>
#include <QObject>

#include "platform/storage/credential_store.h"

namespace tavlin {

/// Secrets in the desktop's secret service. Asking that service can make it prompt for a password,
/// so an empty file in the data folder marks each name that it may hold, and others are not asked.
class KeychainCredentialStore final : public QObject, public ICredentialStore {
 public:
  explicit KeychainCredentialStore(QString data_folder) : data_folder_(std::move(data_folder)) {}

  /// The first read of a stored name waits for the service.
  std::optional<QString> Read(const QString& name) override;
  void Write(const QString& name, const QString& secret) override;
  void Remove(const QString& name) override;

 private:
  /// Also the secret's key in the service, which keeps installations apart.
  QString MarkerPath(const QString& name) const;

  QString data_folder_;
  QHash<QString, std::optional<QString>> known_;
};

}  // namespace tavlin

/*
 * Registers the doubles with `Wiring` and renews that for each launch. The doubles belong to the
 * platform object and outlast a reset of the globals, so a relaunch finds the old data, while a
 * reinstallation empties the stores and the data folder before wiring them again.
 */
#include "support/fake_platform.h"

#include <QDir>

#include "engine/core/wiring.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/user_folder.h"

namespace tavlin::test {
namespace {

// One body serves both folder interfaces, which `Wiring` tells apart by type.
template <class Folder>
class GivenFolder final : public Folder {
 public:
  explicit GivenFolder(QString path) : path_(std::move(path)) {}
  QString Path() const override { return path_; }

 private:
  QString path_;
};

}  // namespace

void FakePlatform::Install() {
  Wiring::Provide<IDataFolder>(std::make_shared<GivenFolder<IDataFolder>>(sandbox_.folder()));
  Wiring::Provide<IUserFolder>(std::make_shared<GivenFolder<IUserFolder>>(user_folder_.path()));
  Wiring::Provide<IKeyValueStore>(preferences_);
  Wiring::Provide<ICredentialStore>(credentials_);
  Wiring::Provide<IUrlOpener>(urls_);
  Wiring::Provide<IDevice>(device_);
  Wiring::Provide<IHttpClient>(http_);
  http_->Attach();
}

void FakePlatform::Relaunch() {
  // The reset has to come first, or it would undo the new wiring.
  sandbox_.ResetGlobals();
  Install();
}

void FakePlatform::Reinstall() {
  sandbox_.ResetGlobals();
  preferences_->DeleteAll();
  credentials_->secrets.clear();
  // A new data folder comes with a new device id.
  device_->identifier = "fedcba9876543210fedcba9876543210";
  // Only the contents go, hidden entries included; the folder itself stays, as its path is handed
  // out again.
  const QDir folder(sandbox_.folder());
  for (const QFileInfo& entry :
       folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
  }
  Install();
}

}  // namespace tavlin::test

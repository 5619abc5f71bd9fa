#include "support/fake_platform.h"

#include "engine/core/wiring.h"
#include "platform/storage/data_folder.h"

namespace tavlin::test {
namespace {

class GivenDataFolder final : public IDataFolder {
 public:
  explicit GivenDataFolder(QString path) : path_(std::move(path)) {}
  QString Path() const override { return path_; }

 private:
  QString path_;
};

}  // namespace

void FakePlatform::Install() {
  Wiring::Provide<IDataFolder>(std::make_shared<GivenDataFolder>(sandbox_.folder()));
  Wiring::Provide<IKeyValueStore>(preferences_);
  Wiring::Provide<ICredentialStore>(credentials_);
  Wiring::Provide<IUrlOpener>(urls_);
  Wiring::Provide<IDevice>(device_);
  Wiring::Provide<IHttpClient>(http_);
  http_->Attach();
}

void FakePlatform::Relaunch() {
  sandbox_.ResetGlobals();
  Install();
}

}  // namespace tavlin::test

#pragma once

#include <QList>

#include "platform/storage/credential_store.h"
#include "platform/storage/key_value_store.h"
#include "platform/system/device.h"
#include "platform/system/url_opener.h"
#include "support/fake_http_client.h"
#include "support/sandbox.h"

namespace tavlin::test {

struct MemoryKeyValueStore final : BasicKeyValueStore {
  void Flush() override { ++flushes; }

  int flushes = 0;
};

struct MemoryCredentialStore final : ICredentialStore {
  std::optional<QString> Read(const QString& name) override {
    return secrets.contains(name) ? std::optional(secrets[name]) : std::nullopt;
  }
  void Write(const QString& name, const QString& secret) override { secrets[name] = secret; }
  void Remove(const QString& name) override { secrets.remove(name); }

  QHash<QString, QString> secrets;
};

struct RecordingUrlOpener final : IUrlOpener {
  bool OpenUrl(const QUrl& url) override {
    opened << url;
    return !refuses;
  }

  QList<QUrl> opened;
  /// As on a device without a browser or an e-mail program.
  bool refuses = false;
};

struct FakeDevice final : IDevice {
  QString OperatingSystem() const override { return operating_system; }
  QString SystemName() const override { return system_name; }
  QString SystemVersion() const override { return system_version; }
  QString DeviceModel() const override { return model; }
  QString UniqueIdentifier() override { return identifier; }
  QLocale Locale() const override { return locale; }
  QString AppVersion() const override { return app_version; }
  QString BuildId() const override { return "test-build"; }
  bool IsInternetReachable() const override { return reachable; }
  void SetScreenSleepTimeout(int timeout) override { sleep_timeout = timeout; }

  QString operating_system = "Linux debian 12";
  QString system_name = "Linux debian";
  QString system_version = "12";
  QString model = "Acme Slate 3";
  QString identifier = "0123456789abcdef0123456789abcdef";
  QLocale locale{"en_US"};
  QString app_version = "1.0.0";
  bool reachable = true;
  int sleep_timeout = kSystemSleepSetting;
};

/// Wires every basic facility to a double, with the sandbox's folder as the data folder and a
/// folder of its own as the user's, which no test shares with another:
///
///     Sandbox sandbox;
///     FakePlatform platform{sandbox};
class FakePlatform {
 public:
  explicit FakePlatform(Sandbox& sandbox) : sandbox_(sandbox) { Install(); }

  /// Wires the same doubles again after `Sandbox::ResetGlobals`: what they stored is still there.
  void Install();
  void Relaunch();
  /// As a relaunch, but of another installation of the same user: only the user's folder stays.
  void Reinstall();

  MemoryKeyValueStore& preferences() { return *preferences_; }
  MemoryCredentialStore& credentials() { return *credentials_; }
  RecordingUrlOpener& urls() { return *urls_; }
  FakeDevice& device() { return *device_; }
  FakeHttpClient& http() { return *http_; }
  QString user_folder() const { return user_folder_.path(); }

 private:
  Sandbox& sandbox_;
  QTemporaryDir user_folder_;
  std::shared_ptr<MemoryKeyValueStore> preferences_ = std::make_shared<MemoryKeyValueStore>();
  std::shared_ptr<MemoryCredentialStore> credentials_ = std::make_shared<MemoryCredentialStore>();
  std::shared_ptr<RecordingUrlOpener> urls_ = std::make_shared<RecordingUrlOpener>();
  std::shared_ptr<FakeDevice> device_ = std::make_shared<FakeDevice>();
  std::shared_ptr<FakeHttpClient> http_ = std::make_shared<FakeHttpClient>();
};

}  // namespace tavlin::test

#pragma once

#include "foundation/model/app_context.h"
#include "protocol/pruvel_helper.h"
#include "shell/app_root/app_account.h"
#include "shell/app_root/services_root.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/levels/side_panel.h"
#include "shell/levels/tavlin_view_manager.h"
#include "shell/levels/view_loader_manager.h"
#include "support/foundation.h"
#include "support/ui.h"

namespace tavlin::test {

/// Reports success at its start, unless its parameter "init" is "fail" or "wait".
class TestScreen : public TavlinViewManager {
  Q_OBJECT

 public:
  void OnPaused(bool paused) override { calls << Format("paused {0}", paused); }
  bool OnRemoteNotification(const TavlinPushNotification&) override {
    calls << "notification";
    return consumes;
  }
  LevelParams Params() const { return initParams_.value_or(LevelParams()); }

  QStringList calls;
  bool consumes = false;

 private:
  void OnAwake() override {}
  void OnStart() override {
    if (const QString init = Params().value("init"); init != "wait") SetInitialized(init != "fail");
  }
  bool ParseInitParam(const QString& key, const QString&) override { return key == "init"; }
};

class TestPanel : public Component, public ISidePanel {
  Q_OBJECT

 public:
  bool IsShown() const override { return shown_; }
  void Show() override { shown_ = true; }
  void Hide() override { shown_ = false; }

 private:
  bool shown_ = false;
};

struct FakeAccount final : IAppAccount {
  bool IsUserLogged() const override {
    return Player::IsValid(AppContext::Instance().LocalPlayer());
  }
  void CheckLoginStatus() override { calls << "check"; }
  void Reset() override { calls << "reset"; }

  QStringList calls;
};

/// The real start-up scene without the features: test screens for the levels "Home", "Login", "A"
/// and "B", an account that a test drives, and a server that acknowledges everything.
struct RootScene : Ui {
  static constexpr qint64 kUserId = 1007;

  explicit RootScene(const QString& launch_notification = {});

  static TavlinAppRoot& root() { return *TavlinAppRoot::Root(); }
  static ViewLoaderManager& loader() { return *ViewLoaderManager::Instance(); }
  static TestScreen* screen() { return GetComponent<TestScreen>(root().CurrentView()); }
  static QString Shown() { return screen() ? screen()->object()->objectName() : ""; }
  static void SetRemote(const QString& key, const QString& value);
  static HttpResponse Reply(const auto& object) {
    return HttpReply(PruvelHelper::serialize(object));
  }
  FakeHttpClient& http() { return foundation.http(); }

  void Start();
  /// Starts, reports a login and lets the first screen come.
  void LogIn();
  void Go(const QString& level, const QString& params = {},
          const ViewConstants::LoadOptions& opts = {});
  void ListGame(qint64 id);

  Foundation foundation{*this};
  std::shared_ptr<FakeAccount> account = std::make_shared<FakeAccount>();
  std::shared_ptr<StartupPlan> plan = std::make_shared<StartupPlan>();
  /// The `FeatureEvents` that concern notifications.
  QStringList features;
};

}  // namespace tavlin::test

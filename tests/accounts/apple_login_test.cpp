/*
 * Tests Apple sign-in from the button to the requests sent. The name test calls the conversion
 * directly; the others start an app on the "returning" scenario and wait for levels. They cover a
 * cancelled and a completed login against a fake manager, the credential check at launch, and the
 * simulated login.
 */
#include <gmock/gmock.h>

#include "accounts/auth/auth_service.h"
#include "accounts/local_player.h"
#include "accounts/sign_in/svc_apple_login.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "support/app.h"

namespace tavlin::test {
namespace {

using State = IAppleAuthManager::CredentialState;

// Answers nothing at once: a request stores its answer in `pending`, and the next `Update`
// delivers it. A newer request replaces an undelivered one.
struct FakeApple final : IAppleAuthManager {
  void Update() override {
    // Emptied before the call, so that an answer may make a new request.
    if (pending) std::exchange(pending, {})();
  }
  void GetCredentialState(const QString&, std::function<void(CredentialState)> on_state,
                          OnError) override {
    // `state` is read from the fake when the answer is delivered, not when it is requested.
    pending = [=, this] { on_state(state); };
  }
  void LoginWithAppleId(LoginOptions, const QString& sent, OnCredential on_credential,
                        OnError on_error) override {
    nonce = sent;
    pending = [=, this] {
      cancels ? on_error({.Code = 1001}) : on_credential(Credential{"apple-7", "apple-token"});
    };
  }

  State state = State::Authorized;
  bool cancels = false;
  QString nonce;
  std::function<void()> pending;
};

TEST(AppleLogin, BuildsTheUserName) {
  // The first field wins when it is filled; otherwise the second is shown with the initial of the
  // third. The third alone gives an empty name.
  const std::pair<IAppleAuthManager::PersonName, QString> kNames[] = {
      {{"", "Ada", "Byron"}, "Ada B."},
      {{"Countess", "Ada", "Byron"}, "Countess"},
      {{"", "Ada", ""}, "Ada"},
      {{"", "", "Byron"}, ""}};
  for (const auto& [name, shown] : kNames) {
    EXPECT_EQ(SvcAppleLogin::GetAppleSignInData({.User = "id", .FullName = name}, {}).UserName,
              shown);
  }
}

TEST(AppleLogin, SignsInAndChecksTheCredentialAtEachLaunch) {
  const auto apple = std::make_shared<FakeApple>();
  App app({.scenario = "returning"});
  Wiring::Provide<IAppleAuthManager>(apple);
  app.WaitForLevel("Login");
  app.Screenshot("login_with_apple");
  apple->cancels = true;
  app.Click("apple");
  app.Settle();
  EXPECT_TRUE(app.Logged("AppleSignIn - login error Canceled"));

  apple->cancels = false;
  app.Click("apple");
  app.WaitForLevel("Home");
  EXPECT_THAT(apple->nonce.toStdString(), testing::MatchesRegex("[0-9a-f]{64}"));
  // The server has to receive the very nonce that went to the manager.
  EXPECT_EQ(app.http().Last("/player/auth/apple").Param("nonce"), apple->nonce);

  const std::pair<State, QString> kLaunches[] = {{State::Authorized, "Home"},
                                                 {State::Transferred, "Login"}};
  for (const auto& [state, level] : kLaunches) {
    apple->state = state;
    app.Relaunch();
    // Provided again before any waiting, so that the check at launch meets this fake and its new
    // state.
    Wiring::Provide<IAppleAuthManager>(apple);
    app.WaitForLevel(level);
  }
  EXPECT_EQ(app.http().Count("/player/auth/apple/quick"), 1);
  EXPECT_FALSE(app.Logged("apple-7") || app.Logged("apple-token"));
}

TEST(AppleLogin, IsMadeUpOnlyUnderTheDevelopmentSetting) {
  App app({.scenario = "returning"});
  app.WaitForLevel("Login");
  AuthService::Registered().LoginToApple(true);
  app.Settle();
  EXPECT_EQ(app.http().Count("/player/auth/apple"), 0);

  ConfigManager::Override("APPLE_SIGN_IN_SIMULATED", "true");
  AuthService::Registered().LoginToApple(true);
  app.WaitForLevel("Home");
  EXPECT_TRUE(LocalPlayerOrEmpty()->HasAppleId());
  // Kept to show that the relaunch finds the same account and not a new one.
  const qint64 player = AppContext::Instance().LocalPlayerId();

  // Without the setting, the id stored on the device still reconnects the account.
  app.Relaunch();
  app.WaitForLevel("Home");
  EXPECT_EQ(app.http().Count("/player/auth/apple/quick"), 1);
  EXPECT_EQ(AppContext::Instance().LocalPlayerId(), player);
}

}  // namespace

}  // namespace tavlin::test

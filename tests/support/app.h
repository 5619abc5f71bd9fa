#pragma once

#include "support/fake_platform.h"
#include "support/ui.h"

namespace tavlin::server {
class GameServer;
}

namespace tavlin::test {

class HttpLink;

struct AppOptions {
  /// The local server's scenarios for new accounts, separated by commas.
  QString scenario{};
  qint64 seed = 1;
  QSize window_size{450, 800};
  /// The device's language.
  QString locale = "en_US";
  /// Deployment settings, as by --set.
  std::vector<std::pair<QString, QString>> settings{};
  /// Sends the requests through libcurl and a loopback port instead of handing them over.
  bool real_http = false;
};

/// The real app on a fresh folder, against the local server in this process and on the manual
/// clock. No frame has run on return from the constructor or a relaunch, so that replies can still
/// be scripted. A text key without a text fails the test.
///
///     App app({.scenario = "full-list"});
///     app.http().Script("/game/list", HttpFailure());
///     app.WaitForPopup("popupNetwork0");
class App : public Ui {
 public:
  explicit App(AppOptions options = {});
  ~App() override;

  /// Quits and starts again on the same preferences, folder and server. `launch_notification` is
  /// the payload of a notification that launches it, as JSON.
  void Relaunch(const QString& launch_notification = {});
  /// Quits and starts another installation of the same user of the computer, on the same server.
  void Reinstall();
  void Pause();
  /// After that many seconds in the background.
  void Resume(double seconds = 0);
  bool HasQuit() const;

  /// Runs frames until every service has started. Like the other waits, it throws after a while.
  void WaitUntilStarted();
  /// Runs frames until that level's screen is in view and the splash is gone.
  void WaitForLevel(const QString& name, double timeout = 20);
  /// The name of the screen in view; empty before the first.
  QString Level() const;
  void WaitForPopup(const QString& key, double timeout = 20);
  /// The key of the popup on top; empty for none.
  QString PopupKey() const;
  /// Runs frames until no request is pending, no screen is loading and no spinner blocks input.
  void Settle(double timeout = 20);
  /// Runs frames until `condition` holds; `what` names it in the error.
  void Await(const QString& what, const std::function<bool()>& condition, double timeout = 20);

  /// Goes from the launch, or from the login screen, to "Home" as a guest.
  void SignInAsGuest();

  /// Scripts replies and records requests. What is not scripted reaches the server.
  FakeHttpClient& http() { return platform_.http(); }
  FakePlatform& platform() { return platform_; }
  server::GameServer& server() { return *server_; }
  /// The server's answer: for a handler that changes one, or for a second player.
  HttpResponse Serve(const SentRequest& request);
  /// Asks the server without the app: `Get("/rest/game/list?playerId=2")`.
  HttpResponse Get(const QString& path_and_query);

 private:
  void Start(const QString& launch_notification);
  void OnMissingText(const QString& key) const;

  AppOptions options_;
  FakePlatform platform_{*this};
  std::unique_ptr<server::GameServer> server_;
  std::unique_ptr<HttpLink> link_;
};

/// The server's refusal of a request, with that code.
HttpResponse RefusalWith(const QString& code);

}  // namespace tavlin::test

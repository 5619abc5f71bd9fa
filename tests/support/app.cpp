/*
 * Runs the whole app inside a test, against a game server in the same process and under a manual
 * clock. Requests from the fake HTTP client are turned into server requests and answered directly,
 * or sent over a real link if the options ask for it. Starting, relaunching and reinstalling share
 * one launch path, while the server lives as long as the test's app. The waiting helpers move time
 * forward until a condition holds and throw with a description of the screen if it never does.
 */
#include "support/app.h"

#include <gtest/gtest.h>

#include "app/launch.h"
#include "app/options.h"
#include "foundation/localization/localization.h"
#include "local_server/game_server.h"
#include "protocol/dto/error.h"
#include "protocol/pruvel_helper.h"
#include "server_client/network/svc_network.h"
#include "shell/app_root/services_root.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/levels/view_loader_manager.h"
#include "shell/popups/canvas_popup_controller.h"
#include "shell/popups/svc_popup.h"
#include "support/http_link.h"

namespace tavlin::test {
namespace {

/// Nothing listens there: the fake client hands each request to the server's core.
const QString kServerUrl = "http://127.0.0.1:1";

server::Request ForServer(const SentRequest& sent) {
  server::Request request{.method = sent.method == HttpMethod::kPost ? "POST" : "GET",
                          .path = sent.Path(),
                          .query = sent.url.section('?', 1).toUtf8(),
                          .body = sent.body};
  // The headers have to be copied before the content type is read from them below; without such a
  // header it is empty.
  for (const auto& [name, value] : sent.headers) request.headers[name.toUtf8()] = value.toUtf8();
  request.content_type = request.headers["Content-Type"];
  if (sent.form) {
    for (const auto& [name, value] : sent.form->fields) request.parameters[name] = value.toUtf8();
    // The binary part shares the map with the fields and would replace a field of the same name.
    if (const auto& part = sent.form->binary_part) request.parameters[part->name] = part->data;
  }
  return request;
}

}  // namespace

// The window size is read before the options are moved away. From then on the member has to be
// used, as it is for the server, which relies on its being declared ahead of the server. The
// server's clock is the test's own, brought from microseconds to milliseconds, so both sides agree
// on the time.
App::App(AppOptions options)
    : Ui(options.window_size),
      options_(std::move(options)),
      server_(std::make_unique<server::GameServer>(
          server::ServerOptions{.seed = options_.seed,
                                .clock = [this] { return clock().UnixMicroseconds() / 1000; },
                                .scenario = options_.scenario,
                                .base_url = kServerUrl})) {
  platform_.device().locale = QLocale(options_.locale);
  if (options_.real_http) link_ = std::make_unique<HttpLink>(*server_);
  // Has to be in place before the launch below, which may already send requests.
  http().Handle("", [this](const SentRequest& request) {
    // The port would hold a long poll in real time, while the manual clock stands still.
    const bool over_http = link_ && request.channel != HttpChannel::kLongPoll;
    return over_http ? link_->Fetch(request) : Serve(request);
  });
  Start({});
}

// Now, while the server and the doubles are still there.
App::~App() { ResetProcess(); }

void App::Start(const QString& launch_notification) {
  const QString& url = link_ ? link_->Url() : kServerUrl;
  Options options{.server = url,
                  .data_dir = folder(),
                  .settings = options_.settings,
                  .launch_notification = launch_notification};
  options.settings.insert(options.settings.begin(), {"PUSH_URL", url + "/push/poll"});
  Launch(options);
  // Added with each launch, so that missing texts are also noticed after a relaunch or a
  // reinstall.
  Localization::instance().OnMissingKey.Add(&http(),
                                            [this](const QString& key) { OnMissingText(key); });
}

void App::Relaunch(const QString& launch_notification) {
  // The old run has to end before the platform is relaunched and a new window opened. The server
  // is left alone, so what it knows from before is still there for the next run.
  FrameLoop::Instance().OnQuit();
  platform_.Relaunch();
  OpenWindow();
  Start(launch_notification);
}

void App::Reinstall() {
  FrameLoop::Instance().OnQuit();
  platform_.Reinstall();
  OpenWindow();
  Start({});
}

void App::Pause() {
  FrameLoop::Instance().SetPaused(true);
  Step();
}

void App::Resume(double seconds) {
  // The clock moves while the loop is still paused, so no frames run for that time. The first step
  // after the pause meets the whole gap at once, as after a real stay in the background.
  clock().Advance(seconds);
  FrameLoop::Instance().SetPaused(false);
  Step();
}

bool App::HasQuit() const { return FrameLoop::Instance().quit_requested(); }

void App::WaitUntilStarted() { Await("the services", ServicesRoot::IsReady, 20); }

void App::WaitForLevel(const QString& name, double timeout) {
  const auto arrived = [&] {
    // The name alone is not enough: the view may still be loading or lie under the splash screen,
    // where a click would not reach it.
    return Level() == name && !ViewLoaderManager::Instance()->IsLoading() && !FindWithTag("Splash");
  };
  Await("the level " + name, arrived, timeout);
}

QString App::Level() const {
  const SceneObject* view = TavlinAppRoot::Root()->CurrentView();
  return view ? view->objectName() : QString();
}

void App::WaitForPopup(const QString& key, double timeout) {
  Await(
      "the popup " + key, [&] { return PopupKey() == key; }, timeout);
}

QString App::PopupKey() const {
  const CanvasPopupController* top = SvcPopup::Instance().GetTopPopup();
  return top ? top->key() : QString();
}

void App::Settle(double timeout) {
  // Gives the last click a frame to send its requests or begin loading a level. Without it the app
  // could look calm before anything has started.
  Step();
  const auto calm = [] {
    // Calm means no open request, no level being loaded and a canvas that takes input again.
    return SvcNetwork::Instance().PendingRequests().empty() &&
           !ViewLoaderManager::Instance()->IsLoading() && BlocksRaycasts(FindWithTag("Canvas"));
  };
  Await("the app to settle", calm, timeout);
}

void App::SignInAsGuest() {
  WaitForLevel("Login");
  Click("guest");
  Step();
  // The warning is answered only if it is on top after one step, so signing in works with or
  // without it.
  if (PopupKey() == "AlertGuestPopup") Click("stayGuest");
  WaitForLevel("Home");
  Settle();
}

HttpResponse App::Serve(const SentRequest& request) {
  const server::Reply reply = server_->Handle(ForServer(request));
  return HttpReply(reply.body, reply.status);
}

HttpResponse App::Get(const QString& path_and_query) {
  // Asks the server directly, past the app's client and the real link, so a test can look at the
  // server's state without the app noticing.
  return Serve({{.url = kServerUrl + path_and_query}});
}

void App::Await(const QString& what, const std::function<bool()>& condition, double timeout) {
  // Returns as soon as the condition holds. Otherwise the error names the level, the popup and the
  // visible text, which shows where the app got stuck.
  if (AdvanceUntil(condition, timeout)) return;
  throw Error(Format("Waited in vain for {0}. Level \"{1}\" with popup \"{2}\" says:\n{3}", what,
                     Level(), PopupKey(), Text()));
}

void App::OnMissingText(const QString& key) const {
  // Finished texts and names are looked up too, and come back as they are.
  static const QRegularExpression kLooksLikeKey(R"(^\w+([._][\w-]+)+$)");
  // A key is taken to be word characters with at least one dot or underscore between parts:
  // "Txt.Error.Code" fits, while "labelCoins" or a name with a space does not and is passed over.
  if (kLooksLikeKey.match(key).hasMatch()) {
    ADD_FAILURE() << "No text for the key " << key;
  }
}

HttpResponse RefusalWith(const QString& code) {
  // Only the code is filled in; the other fields of the error keep their defaults.
  return HttpReply(PruvelHelper::serialize(dto::ErrorResponseDto{.code = code}));
}

}  // namespace tavlin::test

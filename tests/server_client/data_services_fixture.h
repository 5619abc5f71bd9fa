#pragma once

#include <gmock/gmock.h>

#include "engine/core/frame_loop.h"
#include "engine/core/wiring.h"
#include "foundation/model/player.h"
#include "protocol/dto/error.h"
#include "protocol/dto/settings.h"
#include "protocol/pruvel_helper.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/player_data/data_service_shell.h"
#include "server_client/player_data/login_source.h"
#include "support/foundation.h"

namespace tavlin::test {

/// Writes down what the data services ask of the layers above them.
struct RecordingDataShell final : IDataServiceShell,
                                  IGuestAlert,
                                  IBannerCheck,
                                  IErrorResponseHandler {
  using Action = std::function<void()>;

  void Show(const QString& key, const QString& text, Action action) {
    calls << "show " + key;
    message = text;
    button = std::move(action);
  }
  void ShowRetryPopup(const QString& key, const QString&, const QString& text,
                      Action action) override {
    Show(key, text, action);
  }
  void ShowErrorMessagePopup(const QString& key, const QString&, const QString& text,
                             Action action) override {
    Show(key, text, action);
  }
  void ShowConfirmationMessagePopup(const QString& key, const QString&, const QString& text,
                                    Action action) override {
    Show(key, text, action);
  }
  void ShowConfirmationCanvasPopup(const QString& key, const QString& text,
                                   Action action) override {
    Show(key, text, action);
  }
  void ShowAlertGuest(Action, Action, Action onGoogle) override { Show("guest", {}, onGoogle); }
  void ClosePopup(const QString& key, Closing) override { calls << "close " + key; }
  void ShowSpinner(const QString& key) override { calls << "spin " + key; }
  void HideSpinner(const QString& key) override { calls << "stop " + key; }
  QString GetCurrentLevelName() const override { return level; }
  void ReloadLevel(const QString& name) override { calls << "reload " + name; }
  void CheckAppleAssociate(const QString& name) override { calls << "apple " + name; }
  void CheckGoogleAssociate(const QString& name) override { calls << "google " + name; }
  void CheckBanner() override { ++banner_checks; }
  void HandleError(const std::shared_ptr<dto::ErrorResponseDto>& error) override {
    calls << "error " + error->code;
  }

  QStringList calls;
  /// Of the last popup.
  QString message;
  Action button;
  QString level = "Home";
  int banner_checks = 0;
};

/// The real request layer and codec on a scripted transport, with the app's one-second fixed step.
class DataServicesTest : public testing::Test, public Sandbox {
 protected:
  DataServicesTest() {
    FrameLoop::Instance().SetFixedStep(1);
    Wiring::Provide<IDataServiceShell>(shell);
    Wiring::Provide<IGuestAlert>(shell);
    Wiring::Provide<IBannerCheck>(shell);
    Wiring::Provide<IErrorResponseHandler>(shell);
  }

  /// Answers every request for `path` from now on.
  void Serve(const QString& path, const auto& reply) {
    http.Handle(path, HttpReply(PruvelHelper::serialize(reply)));
  }
  /// The same, with the first entry of the reply's first list turned into a class that the client
  /// lacks, which it reads as null.
  template <typename Reply>
  void ServeWithNullEntry(const QString& path, const Reply& reply) {
    const qsizetype header = PruvelHelper::serialize(Reply{}).size() - 1;
    QByteArray bytes = PruvelHelper::serialize(reply);
    bytes[header + 3] = 1;  // The type byte follows the element id, serializer id and count.
    http.Handle(path, HttpReply(bytes));
  }
  void Refuse(const QString& path, const QString& code) {
    Serve(path, dto::ErrorResponseDto{.code = code});
  }

  static void Configure(const QMap<QString, QString>& settings) {
    dto::PropertiesDto reply;
    for (const auto& key : settings.keys())
      reply.entries.push_back(dto::EntryDto{key, settings[key]});
    SvcConfigManager::Instance().ParseDto(reply);
  }

  /// Binds the service and lets its first load end.
  template <typename Service>
  Service& LogIn() {
    Service::Instance().Init(auth);
    auth.OnLoginSuccess(*Player::CreateEmpty());
    Step();
    return Service::Instance();
  }

  /// Runs that many fixed steps.
  void Wait(int seconds) { Step(seconds, 1); }

  /// A callback that writes `what` among the shell's calls.
  auto Note(const QString& what) {
    return [this, what](auto&&...) { shell->calls << what; };
  }
  void NoteEvent(Event<>& event, const QString& what) { event.Add(&listener_, Note(what)); }
  QStringList TakeCalls() { return std::exchange(shell->calls, {}); }

  Foundation platform{*this};
  FakeHttpClient& http = platform.http();
  std::shared_ptr<RecordingDataShell> shell = std::make_shared<RecordingDataShell>();
  ILoginSource auth;

 private:
  QObject listener_;
};

}  // namespace tavlin::test

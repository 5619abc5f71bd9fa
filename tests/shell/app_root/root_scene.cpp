/*
 * Builds the real start-up scene on top of a fake server and a fake account. The constructor
 * installs platform, analytics and shell, provides the account and the plan, registers the replies
 * and listeners, and then creates the scene and the level templates. Tests may still change plan,
 * replies and remote settings before `Start` or `LogIn` lets frames run.
 */
#include "shell/app_root/root_scene.h"

#include <QQmlComponent>

#include "app/install_analytics.h"
#include "app/install_platform.h"
#include "app/install_shell.h"
#include "engine/core/wiring.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "foundation/config/config_manager.h"
#include "protocol/dto/acknowledgement.h"
#include "protocol/dto/inventory.h"
#include "protocol/dto/settings.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/app_root/feature_events.h"
#include "shell/push/push_notifications.h"
#include "shell/push/svc_notification.h"

namespace tavlin::test {

TAVLIN_QML_TYPE(TestScreen)
TAVLIN_QML_TYPE(TestPanel)

RootScene::RootScene(const QString& launch_notification) {
  // The path matches the "/push/poll" handler below, so polling reaches the fake server.
  ConfigManager::Override("PUSH_URL", "http://127.0.0.1:1/push/poll");
  InstallPlatform(folder());
  InstallAnalytics();
  InstallShell(launch_notification);
  // Both must be provided before the scene is created, so that its objects find the test versions.
  Wiring::Provide<IAppAccount>(account);
  Wiring::Provide<StartupPlan>(plan);
  plan->steps = {{[] { SvcConfigManager::Instance().GetAppConfigFromServer(); }},
                 {[] { SvcNotification::Instance().Configure(); }},
                 {[this] { SvcPlayerGames::Instance().Init(*account); }}};

  // The empty path is the fallback for requests without a handler of their own.
  http().Handle("", Reply(dto::DefaultResponseDto{}));
  http().Handle("/settings/global", Reply(dto::PropertiesDto{}));
  http().Handle("/inventory", Reply(dto::UserInventoryResponseDto{}));
  http().Handle("/push/poll", HttpReply(R"({"messages": []})"));
  ListGame(5);

  FeatureEvents& events = FeatureEvents::Instance();
  events.OnOpenGame.Add(&events, [this](qint64 id) { features << Format("open {0}", id); });
  events.OnDailyBonusDue.Add(&events, [this] { features << "bonus"; });
  events.OnChatBlocked.Add(&events,
                           [this](const auto& blocked) { features << "block " + blocked.RoomId; });

  Instantiate(QString("scenes/Startup"));
  QQmlEngine* engine = Stage::Instance().qml();
  auto* source = new QQmlComponent(engine, engine);
  // Each screen hands its panel to the back key, which lets a test check that the panel closes
  // before the level is left.
  source->setData(R"(import QtQuick; import Tavlin
    Page { TestScreen { sidepanelToUseBack: [panel] } Item { id: panel; TestPanel {} } })",
                  QUrl("qrc:/screen.qml"));
  // One component serves all four levels; tests tell the screens apart by their object name, which
  // is the level.
  for (const char* level : {"Home", "Login", "A", "B"}) loader().UseTemplate(level, source);
}

void RootScene::SetRemote(const QString& key, const QString& value) {
  dto::PropertiesDto reply;
  reply.entries = {std::make_shared<dto::EntryDto>(dto::EntryDto{.key = key, .value = value})};
  // The value takes the same way in as a reply of the server, without a request.
  SvcConfigManager::Instance().ParseDto(reply);
}

void RootScene::Start() {
  // Throwing ends the test here instead of letting it go on with a root that is not ready.
  if (!AdvanceUntil(ServicesRoot::IsReady)) throw Error("The services did not start");
}

void RootScene::LogIn() {
  Start();
  // The player must exist first: the next line dereferences it, and `IsUserLogged` looks at it.
  Foundation::SignIn();
  account->OnLoginSuccess(*AppContext::Instance().LocalPlayer());
  Advance(0.3);
}

void RootScene::Go(const QString& level, const QString& params,
                   const ViewConstants::LoadOptions& opts) {
  root().SwitchToLevel(level, params, opts);
  // Long enough for a screen that reports at its start; with "init=wait" the old one is still in
  // view afterwards.
  Advance(0.2);
}

void RootScene::ListGame(qint64 id) {
  dto::ListGameItemDto game;
  game.id = id;
  dto::ListGameResponseDto list;
  list.yourMoves = {std::make_shared<dto::ListGameItemDto>(game)};
  http().Handle("/game/list", Reply(list));
}

}  // namespace tavlin::test

#include "moc_root_scene.cpp"

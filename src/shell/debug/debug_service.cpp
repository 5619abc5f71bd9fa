/*
 * Fetches a JSON list of results over HTTP and adds a score to a graph for each item. Load waits a
 * random time, sends the request, awaits the answer and the end of a frame, and then looks up the
 * graph and parses the body.
 */
#include "shell/debug/debug_service.h"

#include <QJsonArray>

#include "engine/core/random.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "foundation/config/json_object.h"
#include "platform/http/http_client.h"

namespace tavlin {
namespace {

HttpRequest StatsRequest(QString url) {
  if (url.isEmpty()) {
    // Percent-encoding keeps a character such as & in the id from ending the parameter.
    const QString player = ConfigManager::Config().GetString("DEBUG_PLAYER_ID");
    url = ConfigManager::GAME_SERVER_URL() +
          "/rest/friend/stats?playerId=" + QUrl::toPercentEncoding(player);
  }
  return {.url = url, .headers = {{"Accept", "application/json"}}};
}

}  // namespace

TAVLIN_QML_TYPE(DebugService)

Routine DebugService::Load() {
  co_await Seconds(2 * Random::Value());
  const Completion<HttpResponse> answer;
  Wiring::Get<IHttpClient>().Send(StatsRequest(url_), answer);
  const HttpResponse response = co_await answer;
  co_await EndOfFrame();

  // The cast also gives null for an unset ctrler_, so that ends in the same error as an object of
  // another type.
  auto* graph = dynamic_cast<IScoreGraph*>(ctrler_);
  if (!graph) throw Error("DebugService has no graph to fill");
  const QJsonObject document = ParseJsonObject(response.body, "DebugService's reply");
  for (const QJsonArray items = document["items"].toArray(); const QJsonValue item : items) {
    // A missing or mistyped field reads as 0 or an empty string, so such an item still adds a
    // score.
    graph->AddScore(item["playerScore"].toInt(), item["opponentScore"].toInt(),
                    item["opponentName"].toString(), item["publicId"].toString(), /*pictureUrl=*/{},
                    /*level=*/1, /*isFake=*/false);
  }
}

}  // namespace tavlin

#include "moc_debug_service.cpp"

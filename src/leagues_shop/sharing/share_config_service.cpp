/*
 * Fetches share texts from the server and keeps them in memory by kind of text, player and locale.
 * Both getters go through one template, which answers from the cache at once or else sends the
 * request it was given. A reply reaches the handler and then the cache; an error is logged and
 * raised as an event, and stores nothing.
 */
#include "leagues_shop/sharing/share_config_service.h"

#include "engine/core/log.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/error.h"
#include "protocol/dto/share.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {
namespace {

// For player 42 and the locale "fr", "TT" gives "TT42fr".
QString GetKeyForService(const char* service) {
  auto& context = AppContext::Instance();
  return service + QString::number(context.LocalPlayerId()) + context.UserSettings().Locale();
}

}  // namespace

void ShareConfigService::GetTwitterText(Handler handler) {
  GetText("TT", SvcNetworkServices::GetTwitterText, &dto::ShareTwitter::body, std::move(handler));
}

void ShareConfigService::GetDeeplinkText(Handler handler) {
  GetText("DL", SvcNetworkServices::GetDeeplinkText, &dto::DeepLinkResponseDto::message,
          std::move(handler));
}

template <typename Reply>
void ShareConfigService::GetText(const char* service,
                                 void (*request)(OnSuccess<Reply>, OnServiceError),
                                 QString Reply::*text, Handler handler) {
  // Taken before the request, so a reply that comes after a change of player or locale is still
  // stored under those it was asked for.
  const QString key = GetKeyForService(service);
  if (cache_.contains(key)) return handler(cache_.value(key));

  const auto onReply = [this, key, text, handler](const std::shared_ptr<Reply>& reply) {
    handler((*reply).*text);
    cache_.insert(key, (*reply).*text);
  };
  request(Weak(this, onReply), Weak(this, &ShareConfigService::OnErrorResponse));
}

void ShareConfigService::OnErrorResponse(const std::shared_ptr<dto::ErrorResponseDto>& error) {
  Log::Error("error loading share-config: {0}", error->message);
  OnLoadFailed(error);
}

}  // namespace tavlin

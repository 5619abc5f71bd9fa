#pragma once

#include <QHash>

#include "engine/core/event.h"
#include "foundation/services/service_repository.h"
#include "server_client/network/i_request.h"

namespace tavlin {

/// The server's texts for telling others about the game, kept for each player and language.
class ShareConfigService : public QObject, public Service {
 public:
  using Handler = std::function<void(const QString& text)>;

  /// The text of a public post. After a failure the handler is not called.
  void GetTwitterText(Handler handler);
  /// The invitation, with its link.
  void GetDeeplinkText(Handler handler);

  Event<const std::shared_ptr<dto::ErrorResponseDto>&> OnLoadFailed;

 private:
  template <typename Reply>
  void GetText(const char* service, void (*request)(OnSuccess<Reply>, OnServiceError),
               QString Reply::*text, Handler handler);
  void OnErrorResponse(const std::shared_ptr<dto::ErrorResponseDto>& error);

  QHash<QString, QString> cache_;
};

}  // namespace tavlin

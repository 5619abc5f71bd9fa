#pragma once

#include "engine/scene/component.h"
#include "leagues_shop/sharing/share_config_service.h"

namespace tavlin {

/// Behind the buttons that tell others about the game: fetches a text and opens the share sheet.
class FriendCodeNativeSharingController : public Component {
  Q_OBJECT

 public:
  /// A public post.
  Q_INVOKABLE void OnShare();
  /// An invitation.
  Q_INVOKABLE void OnInvite();

 protected:
  void OnDestroy() override { StopWaiting(); }

 private:
  void Fetch(const QString& spinnerKey,
             void (ShareConfigService::*getText)(ShareConfigService::Handler));
  void Share(const QString& message);
  void OnLoadFailed(const std::shared_ptr<dto::ErrorResponseDto>& error);
  void StopWaiting();

  /// Empty unless a text is awaited.
  QString spinnerKey_;
};

}  // namespace tavlin

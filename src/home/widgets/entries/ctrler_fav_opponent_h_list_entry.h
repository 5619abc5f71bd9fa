#pragma once

#include "engine/ui/label.h"
#include "protocol/dto/friends.h"
#include "shell/images/raw_image_loader.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

/// A favourite in a horizontal list. A click goes on to the choice of a bet against them.
class CtrlerFavOpponentHListEntry : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::RawImageLoader* avatar MEMBER avatar_)
  Q_PROPERTY(tavlin::Label* name MEMBER name_)

 public:
  const dto::FriendsStatsListItemDto& Dto() const { return dto_; }
  void SetWithDto(const dto::FriendsStatsListItemDto& favourite);

  QString GetName() const { return name_->text(); }
  void SetName(const QString& name) { ShowPlayerName(name_, name); }
  void LoadAvatarFromUrl(const QString& url) { avatar_->LoadFromUrl(url); }

  Q_INVOKABLE void HandleButtonClick();

 private:
  RawImageLoader* avatar_ = nullptr;
  Label* name_ = nullptr;
  dto::FriendsStatsListItemDto dto_;
};

}  // namespace tavlin

#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "protocol/dto/friends.h"
#include "shell/images/raw_image_loader.h"
#include "shell/labels/localized_text.h"
#include "shell/lists/item_in_scrollable_list.h"
#include "shell/popups/action.h"

namespace tavlin {

class CtrlerPlayerEntryList;

/// A favourite with the head-to-head score, and a bar that grows to the player's share of it. The
/// two score labels are rich.
class CtrlerFavOpponentListEntry : public ItemInScrollableList {
  Q_OBJECT
  Q_PROPERTY(tavlin::RawImageLoader* avatar MEMBER avatar_)
  Q_PROPERTY(tavlin::Label* name MEMBER name_)
  Q_PROPERTY(tavlin::Label* ownScore MEMBER ownScore_)
  Q_PROPERTY(tavlin::Label* opponentScore MEMBER opponentScore_)
  Q_PROPERTY(tavlin::Slider* ratioBar MEMBER ratioBar_)
  Q_PROPERTY(tavlin::Button* actionButton MEMBER actionButton_)

 public:
  const dto::FriendsStatsListItemDto& Dto() const { return dto_; }
  void SetWithDto(const dto::FriendsStatsListItemDto& favourite);

  QString GetName() const { return name_->text(); }
  void SetName(const QString& name) { ShowPlayerName(name_, name); }
  void LoadAvatarFromUrl(const QString& url) { avatar_->LoadFromUrl(url); }
  void SetScore(int mine, int other);
  /// The bar stays empty until that many seconds from now.
  void SetAnmTimeBeginOffset(double seconds);
  void SetBtnAction(Action action) { actionButton_->OnClick.Add(this, std::move(action)); }

  Event<CtrlerPlayerEntryList*> OnResignGameSuccessEvent;

 private:
  void Update() override;
  void ApplyImmediateData() override {}
  void ApplyDelayedData() override {}

  RawImageLoader* avatar_ = nullptr;
  Label* name_ = nullptr;
  Label* ownScore_ = nullptr;
  Label* opponentScore_ = nullptr;
  Slider* ratioBar_ = nullptr;
  Button* actionButton_ = nullptr;
  dto::FriendsStatsListItemDto dto_;
  double ratio_ = 0;
  std::optional<double> barStart_;
};

}  // namespace tavlin

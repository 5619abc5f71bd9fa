#pragma once

#include "engine/ui/scroll_rect.h"
#include "home/opponents/opponents_tab.h"
#include "leagues_shop/favorites/favorite_controller.h"
#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The favourites and the last opponents as two tabs side by side. The screen comes into view once
/// both lists have arrived.
class OpponentsView : public TavlinViewManager, public IOpponentsScreen {
  Q_OBJECT
  Q_PROPERTY(tavlin::ScrollRect* generalScrollRect MEMBER generalScrollRect_)
  Q_PROPERTY(tavlin::OpponentsTab* favorites MEMBER favorites_)
  Q_PROPERTY(tavlin::OpponentsTab* lastOpponents MEMBER lastOpponents_)

 public:
  /// Whether a drag that ends at that normalised position leads to the favourites. `velocity` is
  /// the pointer's, to the right.
  static bool SettlesOnFavorites(double position, double velocity);

  /// Mirrors the change into both tabs. A former favourite keeps its row, with the star off.
  void OnOpponentFavoriteStatusChanged(const QString& opponentId, bool isFavorite) override;
  void RefreshCurrentTab() override;

  Q_INVOKABLE void OnFavoritePressed();
  Q_INVOKABLE void OnLastPressed();
  Q_INVOKABLE void OnPlayPressed();
  Q_INVOKABLE void OnBackPressed();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void Update() override;

 private:
  void OnFavoritesReceived(const std::shared_ptr<dto::FriendsStatsListResponseDto>& reply);
  void OnLastOpponentsReceived(const std::shared_ptr<dto::OpponentsHistoryResponseDto>& reply);
  void OnListFilled();
  void FinishLoading(bool success);

  void ShowTab(bool favorites);
  void OnTouch() { autoscrollActive_ = false; }
  void OnRelease();
  void Autoscroll();

  ScrollRect* generalScrollRect_ = nullptr;
  OpponentsTab* favorites_ = nullptr;
  OpponentsTab* lastOpponents_ = nullptr;

  int listsAwaited_ = 2;
  bool isOnFavoriteTab_ = true;
  bool autoscrollActive_ = false;
  bool touched_ = false;
};

}  // namespace tavlin

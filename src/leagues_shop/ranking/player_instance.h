#pragma once

#include "engine/ui/label.h"
#include "protocol/dto/leagues.h"
#include "shell/behaviours/cull_tester_behavior.h"
#include "shell/images/player_image_controller.h"

namespace tavlin {

/// One player's row of a ranking. Its picture is fetched once the row comes into view.
class Leagues_MainView_PlayerInstance : public CullTesterBehavior {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* background MEMBER background_)
  Q_PROPERTY(tavlin::Label* rank MEMBER rank_)
  Q_PROPERTY(tavlin::Label* name MEMBER name_)
  Q_PROPERTY(tavlin::Label* score MEMBER score_)
  Q_PROPERTY(tavlin::PlayerImageController* avatar MEMBER avatar_)
  Q_PROPERTY(QQuickItem* leftDivider MEMBER leftDivider_)

 public:
  static constexpr int NameCharCount = 15;
  static QString TruncateName(const QString& name);

  void InitForCup(const dto::LeagueClientPlayerRankDto& player, const QColor& text,
                  const QColor& background);
  /// Without a colour there is no divider.
  void InitForLeague(const dto::LeagueClientPlayerRankDto& player,
                     const std::optional<QColor>& divider);
  void SetAsFirst();
  /// The row also follows the player's profile from then on.
  void SetAsMe(const QColor& text, const QColor& background);

  Q_INVOKABLE void OnPicturePressed();

 private:
  SceneObject* GetCullTester() override { return avatar_->object(); }
  bool OnCullChanged(bool culled) override;
  void Paint(const QColor& text, const QColor& background);

  SceneObject* background_ = nullptr;
  Label* rank_ = nullptr;
  Label* name_ = nullptr;
  Label* score_ = nullptr;
  PlayerImageController* avatar_ = nullptr;
  SceneObject* leftDivider_ = nullptr;
  dto::LeagueClientPlayerRankDto player_;
};

}  // namespace tavlin

#include "home/bets/choice/bet_entry_controller.h"

#include "engine/scene/qml_type.h"
#include "foundation/colors/gui_colors.h"
#include "home/bets/svc_game_bet.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/images/player_image_controller.h"
#include "shell/labels/localized_text.h"

namespace tavlin {
namespace {

void ShowAmount(int amount, const QColor& color, Label* text, SceneObject* coin) {
  ShowNumber(text, amount);
  text->SetColor(color);
  SetColor(coin, color);
}

}  // namespace

TAVLIN_QML_TYPE(BetEntryController)
TAVLIN_QML_TYPE(ProBetEntryController)

void BetEntryController::SetData(dto::Ref<dto::BetConfDto> data) {
  data_ = std::move(data);
  if (data_) SetStyle();
}

void BetEntryController::SetStyle() {
  object()->setObjectName("bet" + data_->name);
  textBetName_->SetText(data_->name + " : ");
  ShowAmount(data_->bet, GUIColors::GetColorForBetChoiceEntryText(data_->type), textBet_,
             textBetCoins_);
  ShowAmount(data_->gain, GUIColors::GetColorForBetChoiceEntryGain(data_->type), textGain_,
             textGainCoins_);

  const bool locked = SvcPlayerStats::Instance().Level() < data_->minEloLevel;
  SetActive(gameObjectLocked_, locked);
  SetActive(gameObjectUnlocked_, !locked);
  auto* level = GetComponentInChildren<ILevelImage>(levelLocked_);
  if (level) level->Init(data_->minEloLevel);
}

void ProBetEntryController::SetData(dto::Ref<dto::BetConfDto> data) {
  BetEntryController::SetData(std::move(data));
  SetTime();
}

void ProBetEntryController::Update() {
  if (!SvcGameBet::Instance().HasSpecialBetConf()) return Destroy(object());
  SetTime();
}

void ProBetEntryController::SetTime() {
  if (time_) time_->SetText(SvcGameBet::Instance().GetSpecialBetTimerReadable());
}

}  // namespace tavlin

#include "moc_bet_entry_controller.cpp"

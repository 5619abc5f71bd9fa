/*
 * Fills one entry of the bet list from its data: name, amounts, colours and locked state. SetData
 * stores the bet and styles the entry at once. The pro variant adds a remaining time, which Update
 * renews until the special bet is over and the entry destroys itself.
 */
#include "home/bets/choice/bet_entry_controller.h"

#include "engine/scene/qml_type.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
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

/// How tests and tools find the entry in any language: a special bet by its type, of which there
/// is one at a time, and another by its id.
QString EntryName(const dto::BetConfDto& bet) {
  using enum dto::BetTypeDto;
  switch (bet.type) {
    case PRO_BET:
      return "betPro";
    case CRAZY_TIME_BET:
      return "betCrazy Time";
    case HAPPY_HOUR_BET:
      return "betHappy Hour";
    case MODE_SEVEN_BET:
      return "betMode Seven";
    case FLASH_BET:
      return "betFlash";
    default:
      // Only the first letter is raised: the id "small" gives "betSmall", and an empty id gives
      // "bet".
      return "bet" + bet.id.left(1).toUpper() + bet.id.mid(1);
  }
}

}  // namespace

TAVLIN_QML_TYPE(BetEntryController)
TAVLIN_QML_TYPE(ProBetEntryController)

void BetEntryController::SetData(dto::Ref<dto::BetConfDto> data) {
  data_ = std::move(data);
  // A null bet is stored but leaves the look unchanged, since SetStyle dereferences it.
  if (data_) SetStyle();
}

void BetEntryController::SetStyle() {
  object()->setObjectName(EntryName(*data_));
  textBetName_->SetText(LocaleUtils::Get("Txt.BetChoice.Entry.Name", data_->name));
  ShowAmount(data_->bet, GUIColors::GetColorForBetChoiceEntryText(data_->type), textBet_,
             textBetCoins_);
  ShowAmount(data_->gain, GUIColors::GetColorForBetChoiceEntryGain(data_->type), textGain_,
             textGainCoins_);

  // This decides only the look. BetChoiceV2View judges the click itself and lets special bets
  // through while the stats are not loaded.
  const bool locked = SvcPlayerStats::Instance().Level() < data_->minEloLevel;
  SetActive(gameObjectLocked_, locked);
  SetActive(gameObjectUnlocked_, !locked);
  auto* level = GetComponentInChildren<ILevelImage>(levelLocked_);
  if (level) level->Init(data_->minEloLevel);
}

void ProBetEntryController::SetData(dto::Ref<dto::BetConfDto> data) {
  BetEntryController::SetData(std::move(data));
  // Sets the time at once, so the label need not wait for the first update.
  SetTime();
}

void ProBetEntryController::Update() {
  // Returns after Destroy, so the label of an entry on its way out is not touched.
  if (!SvcGameBet::Instance().HasSpecialBetConf()) return Destroy(object());
  SetTime();
}

void ProBetEntryController::SetTime() {
  // The time label is optional; without one, Start disables the component.
  if (time_) time_->SetText(SvcGameBet::Instance().GetSpecialBetTimerReadable());
}

}  // namespace tavlin

#include "moc_bet_entry_controller.cpp"

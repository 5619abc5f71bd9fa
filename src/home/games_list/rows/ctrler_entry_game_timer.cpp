/*
 * Shows either a game's outcome or a countdown to the end of its turn. SetGameItem hides
 * everything first and then picks at most one of the two. Only the countdown leaves the component
 * enabled, so that Update can rewrite the text about once a second, while an outcome is written
 * once. The game is kept between calls because Update reads its end date at each refresh.
 */
#include "home/games_list/rows/ctrler_entry_game_timer.h"

#include "engine/core/clock.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "server_client/player_data/list_game_extensions.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerEntryGameTimer)

void CtrlerEntryGameTimer::SetGameItem(const dto::Ref<dto::ListGameItemDto>& game,
                                       bool isPlayerTurn) {
  game_ = game;
  Hide();
  // A plain return is enough here, since Hide has already cleared the row and switched the
  // component off.
  if (!game || !ListGameExtensions::IsAccepted(*game) || game->type == dto::GameTypeDto::REMOTE_AI)
    return;
  // An outcome returns before SetEnabled, so no countdown overwrites it.
  if (ShowPlayerStatus(game->yourStatus)) return;
  // It has no clock, and a countdown that stands at zero would say that time is up.
  if (game->type == dto::GameTypeDto::PASS_AND_PLAY && game->playMoveTimeLimit <= 0) return;

  if (isPlayerTurn && ListGameExtensions::ShowAlertPlayTime(*game)) {
    DisplayWarningTimer();
  } else {
    DisplayBasicTimer();
  }
  SetEnabled(true);
  // Hide has set the wait to 0, so this call writes the text at once and the label does not show
  // an old one until the next frame.
  Update();
}

void CtrlerEntryGameTimer::Hide() {
  SetEnabled(false);
  untilNextText_ = 0;
  SetActive(label_, false);
  SetActive(image_, false);
}

bool CtrlerEntryGameTimer::ShowPlayerStatus(dto::PlayerGameStatusDto status) {
  const bool won = status == dto::PlayerGameStatusDto::WINNER;
  if (!won && status != dto::PlayerGameStatusDto::LOOSER) return false;
  ShowLocalized(label_, [won] {
    return LocaleUtils::Get(won ? LabelKeyConstants::HOME_GAME_LIST_ENTRY_VICTORY
                                : LabelKeyConstants::HOME_GAME_LIST_ENTRY_DEFEAT);
  });
  // The empty sprite leaves an outcome without a clock image.
  Display(won ? GUIColors::COLOR_PALETTE_NAME_POSITIVE : GUIColors::COLOR_PALETTE_NAME_NEGATIVE,
          {});
  return true;
}

void CtrlerEntryGameTimer::DisplayWarningTimer() {
  Display(GUIColors::COLOR_PALETTE_NAME_NEGATIVE, redSprite_);
}

void CtrlerEntryGameTimer::DisplayBasicTimer() {
  Display(GUIColors::COLOR_PALETTE_NAME_TEXT_3, greySprite_);
}

void CtrlerEntryGameTimer::Display(const char* colorName, const QString& sprite) {
  label_->SetColor(GUIColors::GetColorFromName(colorName));
  SetActive(label_, true);
  if (image_) image_->SetSource(sprite);
  SetActive(image_, !sprite.isEmpty());
}

void CtrlerEntryGameTimer::Update() {
  untilNextText_ -= Time::DeltaTime();
  if (!game_ || untilNextText_ > 0) return;
  // The wait is set to 1, not increased by 1, so a long frame causes one refresh and no burst:
  // with 0.2 left and a step of 3 it falls to -2.8, the text is written once, and the next is due
  // after 1.
  untilNextText_ = 1;
  ShowLocalized(label_, [end = ListGameExtensions::GetTurnEndDate(*game_)] {
    return DateTimeToStringUtils::DescDurationTwoDigit(end);
  });
}

}  // namespace tavlin

#include "moc_ctrler_entry_game_timer.cpp"

// What the player does with a turn, and what the server answers.

#include "analytics/tavlin_events.h"
#include "engine/core/log.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"
#include "foundation/model/game_context.h"
#include "game_board/animations/gameboard_anim_manager.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/footer/gameboard_footer_manager.h"
#include "game_board/game_data/refused_word.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/placement/word_manager.h"
#include "game_board/rack/rack_letters_builder.h"
#include "game_board/screen/gameboard_controller.h"
#include "game_board/screen/gameboard_view.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "home/nudges/svc_insist_button.h"
#include "leagues_shop/achievements/svc_play_services.h"
#include "leagues_shop/rating/svc_app_rating.h"
#include "protocol/dto/moves.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {
namespace {

constexpr auto kUnknownWordCode = "8";
constexpr double kRefusalSeconds = 1.5;

}  // namespace

void GameboardController::PlayWord() {
  TavlinEvents::GameboardPlay();
  if (const QString code = boardLettersBuilder_->invalidWordCode(); !code.isEmpty()) {
    InvalidWordDetected(code, {}, /*stateChanged=*/false);
  } else {
    footerManager_->HideFlashBet();
    SvcNetworkServices::PlayWord(
        GameId(), Version(), boardLettersBuilder_->wordData(),
        Weak(this, [this](const auto& reply) { PlayServiceSuccess(reply, /*wordLaid=*/true); }),
        ActError("Txt.Popup.Message.MoveUnknown"));
    TavlinEvents::PlayWord();
    userDoSkipOrPlay_ = true;
  }
  CancelActiveDragginLetters();
  HideScoreIconOverlays();
}

void GameboardController::SkipTurn() {
  if (Game().info.OrEmpty().amountSkipAvailable <= 0) {
    AskToPlayOnOrResign("PopupPlayOrResign", "Txt.Popup.ConfirmCantSkip");
  } else {
    const QString key = "SkipConfirm";
    SvcPopup::Instance().ShowAskConfirmationPopup(
        key, Localization::Localize("Txt.Popup.ConfirmSkip.Title"),
        Localization::Localize("Txt.Popup.ConfirmSkip.Message"),
        SvcPopup::CloseThen(key, /*valid=*/true, Weak(this, &GameboardController::Skip)),
        Localization::Localize("Txt.Popup.Buttons.Yes"), SvcPopup::CloseThen(key, /*valid=*/false),
        Localization::Localize("Txt.Popup.Buttons.No"));
  }
  CancelActiveDragginLetters();
  TavlinEvents::GameboardSkip();
  HideScoreIconOverlays();
}

void GameboardController::Skip() {
  SvcNetworkServices::SkipWord(
      GameId(), Version(),
      Weak(this, [this](const auto& reply) { PlayServiceSuccess(reply, /*wordLaid=*/false); }),
      ActError("Txt.Popup.Message.SkipUnknown"));
  TavlinEvents::PlayWord();
  boardLettersBuilder_->CancelCurrentLetters();
  userDoSkipOrPlay_ = true;
}

void GameboardController::Cancel() {
  boardLettersBuilder_->CancelCurrentLetters();
  CancelActiveDragginLetters();
  HideScoreIconOverlays();
}

void GameboardController::Shuffle() {
  rackLettersBuilder_->Shuffle();
  view_->PlayClickSound();
  CancelActiveDragginLetters();
  TavlinEvents::GameboardShuffle();
  HideScoreIconOverlays();
}

void GameboardController::HideScoreIconOverlays() {
  for (SceneObject* overlay : std::as_const(scoreIconOverlays_)) SetActive(overlay, false);
}

void GameboardController::AskToPlayOnOrResign(const QString& key, const QString& texts,
                                              Action playOn) {
  // The cross and the back key play on as well: resigning is only ever the button that says so.
  const Action goOn = SvcPopup::CloseThen(key, /*valid=*/false, std::move(playOn));
  SvcPopup::Instance().ShowAskConfirmationPopup(
      key, Localization::Localize(texts + ".Title"), Localization::Localize(texts + ".Message"),
      goOn, Localization::Localize(texts + ".Close"),
      SvcPopup::CloseThen(key, /*valid=*/true, Weak(this, &GameboardController::Resign)),
      Localization::Localize(texts + ".Resign"), goOn);
}

void GameboardController::AskToResign() {
  SvcPlayerGames::Instance().ResignOrDeclineGame(
      GameId(), Weak(this, &GameboardController::RemoveGameAndQuit));
}

void GameboardController::Resign() {
  SvcPlayerGames::Instance().ResignGame(
      GameId(), Weak(this, &GameboardController::RemoveGameAndQuit), /*withSpinner=*/true);
}

void GameboardController::RemoveGameAndQuit() {
  SvcPlayerGames::Instance().RemoveGame(GameId());
  SvcPlayerInventory::Refresh();
  SvcTutorial::Instance().ClearTutorialGame();
  SvcTutorial::Instance().GameboardClosed();
  TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_MENU, {ViewConstants::DirectionBack});
  TavlinAppRoot::Root()->ClearLevelHistory();
}

void GameboardController::PlayServiceSuccess(
    const std::shared_ptr<dto::PlayWord2ResponseDto>& responseDto, bool wordLaid) {
  const bool hintHeld = HasGameHint(Game());
  if (!context_->PushNewData(*responseDto)) return;
  if (IsFinished(Game())) gainDueAt_ = Version();
  if (responseDto->valid) {
    OnMoveAccepted(wordLaid);
  } else {
    // A refusal gives the state a new version but leaves the turn, for which the hint was paid.
    if (hintHeld) {
      dto::GameHintResponseDto hint = *Game().gameHint;
      hint.gameVersion = Version();
      Game().gameHint = hint;
    }
    InvalidWordDetected(responseDto->invalidCode, responseDto->invalidWord, /*stateChanged=*/true);
  }
  SvcPlayerGames::Instance().UpdateGameData(*responseDto);
  SvcPlayServices::Instance().GamePlayed(*responseDto);
}

void GameboardController::OnMoveAccepted(bool wordLaid) {
  // The tutorial praises a first word, which a skip is not.
  if (wordLaid) {
    SvcTutorial::Instance().FirstWordPlaced();
    view_->ShowAfterFirstWordPopup(
        Weak(this, [this, version = Version()] { OnAfterFirstWordPopupQuit(version); }));
  }

  Game().gameHint = nullptr;
  Game().gameAutoPlay = nullptr;
  DisplayGameHint(Game());

  SvcAppRating::Instance().Progress();
  SvcInsistButton::Instance().BlockInsistForGame(GameId(), /*isFirstDelay=*/true);
  boardLettersBuilder_->ValidCurrentLetters();
  Redraw();
  ScheduleGameRefreshIfNecessary();
}

void GameboardController::OnAfterFirstWordPopupQuit(int versionOfMove) {
  SvcTutorial::Instance().AfterFirstWordPlaced();
  ReloadGame();
  if (Version() == versionOfMove) ScheduleGameRefreshIfNecessary();
}

void GameboardController::InvalidWordDetected(const QString& code, const QString& word,
                                              bool stateChanged) {
  SvcPlayerStats::Refresh();
  const QString message = LocaleUtils::GetPlayWordError(code, word);
  if (stateChanged && code == kUnknownWordCode) {
    view_->ShowPopupBadWord(message, {});
    return RefuseInvalidWord(word);
  }

  // The refusal changes nothing on the board, so the last move is not drawn again.
  view_->ShowPopupBadWord(message, [this] { boardLettersBuilder_->CancelCurrentLetters(); });
  LaunchGameboardAnim([this, game = Clone(Game())] { BadWordGameboardAnimationEnded(game); },
                      kRefusalSeconds);
}

void GameboardController::RefuseInvalidWord(const QString& invalidWord) {
  LastRefusal() = {.game = GameId(), .version = Version(), .word = invalidWord};
  const std::vector<QPoint> cells = FindRefusedWord(
      invalidWord, boardLettersBuilder_->currentWord()->pendingLetters(), [this](QPoint cell) {
        const LetterBuilder* letter = GetLetterAt(cell.x(), cell.y());
        return letter ? letter->letter() : QString();
      });
  SvcSound::Instance().OnPlayWrongWord();

  if (cells.empty()) {
    BadWordGameboardAnimationEnded(Clone(Game()));
    return Log::Warning("Cannot find invalid word: {0} in board", invalidWord);
  }
  for (const QPoint cell : cells) {
    auto* anim = GetLetterAt(cell.x(), cell.y())->GetComponent<LetterAnim>();
    anim->AddToBadWord();
    gameboardAnimManager_->AddAnim(anim);
  }
  LaunchGameboardAnim([this, game = Clone(Game())] { BadWordGameboardAnimationEnded(game); });
}

void GameboardController::BadWordGameboardAnimationEnded(const GameData& game) {
  view_->HidePopupBadWord();
  boardLettersBuilder_->CancelCurrentLetters();
  ShowMessages(game);
}

}  // namespace tavlin

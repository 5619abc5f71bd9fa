#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "protocol/dto/dto_fwd.h"
#include "shell/blocking/svc_canvas_container.h"
#include "shell/popups/action.h"
#include "shell/popups/popup_choice.h"

namespace tavlin {

class CanvasPopupController;
class PopupMessageController;
class TournamentThemeDecorator;
enum class EndOfLeagueType;
enum class EPlayerColor;

/// The stack of popups above the screens, and the catalogue of the app's dialogs. A popup is known
/// by its key: a new one opens on top, pauses the one below and replaces one with the same key.
/// The `Show…` of a feature's popup is defined in that feature's folder, beside the popup.
class SvcPopup : public Svc<SvcPopup, SvcCanvasContainer> {
 public:
  static constexpr auto POPUP_MAINTENANCE_KEY = "popup503";
  static constexpr auto POPUP_TAVLIN_CUP_PRESENTATION_KEY = "popupTavlinCupPresentationKey";
  static constexpr auto POPUP_TAVLIN_CUP_END_KEY = "popupTavlinCupEndKey";
  static constexpr auto POPUP_SUPPORT_DICTIONARY_KEY = "PopupContactSupportDictionary";
  static constexpr auto PRO_BET_POPUP_KEY = "Pro_Bet_Popup";
  static constexpr auto FLASH_BET_POPUP_KEY = "Flash_Bet_Popup";
  static constexpr auto FLASH_BET_CONFIRMATION_POPUP_KEY = "Flash_Bet_Popup_Confirmation";
  static constexpr auto SPECIAL_BET_CRAZY_TIME_POPUP_KEY = "Special_Bet_Crazy_Time_Popup";
  static constexpr auto SPECIAL_BET_HAPPY_HOUR_POPUP_KEY = "Special_Bet_Happy_Hour_Popup";
  static constexpr auto SPECIAL_BET_MODE_SEVEN_POPUP_KEY = "Special_Bet_Mode_Seven_Popup";
  static constexpr auto PLEASE_COME_BACK_POPUP_KEY = "PopupPleaseComeBack";
  static constexpr auto LEVEL_UP_POPUP_KEY = "LevelUp_Popup";
  static constexpr auto UNLOCK_BET_KEY = "UnlockBet_Popup";
  static constexpr auto LEAGUE_PRESENTATION_POPUP_KEY = "LeaguePresentation_Popup";
  static constexpr auto LEAGUE_ENDOFLEAGUE_POPUP_KEY = "LeagueEndOfLeague_Popup";
  static constexpr auto LEAGUE_RULES_POPUP_KEY = "League_RulesPopupKey";
  static constexpr auto FACEBOOK_GAME_REWARD_INVITATION_POPUP_KEY =
      "FACEBOOK_GAME_REWARD_INVITATION_POPUP_KEY";

  // The stack.

  /// Opens a popup whose root has a `T`, without showing the container.
  template <typename T>
  T* InstantiatePopupTemplate(const QString& templatePath, const QString& key) {
    return &dynamic_cast<T&>(Open(templatePath, key));
  }
  template <typename T>
  T* ShowTemplatePopup(const QString& key, const QString& templatePath) {
    T* popup = InstantiatePopupTemplate<T>(templatePath, key);
    ShowPopup();
    return popup;
  }
  /// Shows the container and dims the screen.
  void ShowPopup() { SetViewInteractable(false); }

  bool IsPopupOpened() const { return !activePopups_.empty(); }
  bool HasActivePopup() const { return IsPopupOpened(); }
  bool ContainsPopup(const QString& key) const { return GetPopupByKey(key) != nullptr; }
  CanvasPopupController* GetPopupByKey(const QString& key) const;
  CanvasPopupController* GetTopPopup() const;

  void ClosePopup(const QString& key, bool valid);
  void ClosePopup(CanvasPopupController* popup, bool valid);
  /// Without an animation. Analytics hears of it only when `valid` is given.
  void ClosePopupImmediatly(const QString& key, std::optional<bool> valid = {});
  void ClosePopupImmediatly(CanvasPopupController* popup, std::optional<bool> valid = {});
  void ClosePopupImmediatlyIfExist(const QString& key);
  void CloseAllPopup();
  void CloseAllPopupImmediatly();
  void PopupClosed(CanvasPopupController* popup);

  /// An action that closes the popup with that key and then runs `then`, if there is one.
  static Action CloseThen(const QString& key, bool valid, Action then = {});

  // Generic dialogs. An action closes nothing by itself, except in the `…CanvasPopup` forms.

  PopupMessageController* InstantiateMessageTemplate(const QString& key, const QString& message,
                                                     Action onValid, const QString& validText,
                                                     Action onCancel = {},
                                                     const QString& cancelText = {},
                                                     Action onQuit = {}, bool boldable = false);
  void ShowConfirmationMessagePopup(const QString& key, const QString& title,
                                    const QString& message, Action onValid);
  void ShowErrorMessagePopup(const QString& key, const QString& title, const QString& message,
                             Action onValid);
  void ShowBlockerErrorMessagePopup(const QString& key, const QString& title,
                                    const QString& message);
  /// A `boldable` message is markup: escape any outside text in it.
  void ShowAskConfirmationPopup(const QString& key, const QString& title, const QString& message,
                                Action onValid, const QString& validText, Action onCancel,
                                const QString& cancelText = {}, Action onQuit = {},
                                bool boldable = false);
  void ShowInformationCanvasPopup(const QString& text, Action onOk = {});
  void ShowInformationCanvasPopup(const QString& title, const QString& text, Action onOk = {});
  /// A key without a text is shown as an error code, with a way to support.
  void ShowErrorCanvasPopup(const QString& titleKey, const QString& textKey, Action onOk = {});
  void ShowErrorCanvasPopup(const QString& textKey, Action onOk = {});
  void ShowErrorMessageWithSupportPopup(const QString& key, const QString& code, Action action);
  void ShowConfirmationCanvasPopup(const QString& text, Action onCancel, Action onOk,
                                   const QString& key = {});
  void ShowConfirmationCanvasPopup(const QString& title, const QString& text, Action onCancel,
                                   Action onOk, const QString& key = {});
  void ShowRetryPopup(const QString& key, const QString& title, const QString& message,
                      Action onRetry);
  void ShowMultipleChoicePopup(const QString& key, const QString& title, const QString& message,
                               bool isCloseEnable, const std::vector<PopupChoice>& buttons);
  void ShowMaintenancePopup(Action onRetry);
  void HideMaintenancePopup();

  // The shell's single-purpose dialogs.

  void ShowFacebookGameRewardInvitation(qint64 coins, qint64 jokers);
  void ShowEloPopup(Action onQuit);
  void ShowNewsMessagePopup(const QString& message);
  void ShowLastTutoMessagePopup(Action onQuit);
  /// `length` is how long the tournament lasts, as the server runs it.
  void ShowLeaguesRules(std::chrono::milliseconds length);
  void ShowCupRules(std::chrono::milliseconds length);

  // game_board/. Those that return a flag open only so many times, and say whether they did.

  void ShowTutoHint(Action onUse);
  bool ShowUnlockHint();
  bool ShowHintNotFree(Action onUse);
  void ShowHintNoMoreJokers();
  void ShowTutoAutoplay(Action onUse);
  bool ShowUnlockAutoplay();
  bool ShowAutoplayNotFree(Action onUse);
  void ShowAutoplayNoMoreJokers();
  void ShowGameboardExplanationsPopup(Action onClose);
  void ShowWrongWordUseJokers(Action onPass, Action onBuy, Action onUseFirst, EPlayerColor color,
                              const QString& wrongword, bool hasVideoBonus);
  /// `onPass` and `onBuy` are offered only beside a joker that is not free.
  void ShowFirstWrongWordUseJokers(Action onClick, Action onPass, Action onBuy, EPlayerColor color,
                                   bool useFreeJoker, const QString& wrongword);
  void ShowSupportDictionary();

  // accounts/

  void ShowAlertFacebook(Action onCancel, Action onApple, Action onGoogle);
  void ShowAlertGuest(Action onGuest, Action onApple, Action onGoogle);

  // home/

  void ShowUnlockBetPopup(const dto::UnlockBetDto& unlockBetDto);
  void ShowProBetPopup();
  void CloseProBetPopup() { ClosePopup(PRO_BET_POPUP_KEY, false); }
  void ShowSpecialBetCrazyTimePopup();
  void ShowSpecialBetHappyHourPopup();
  void ShowSpecialBetModeSevenPopup();
  void ShowFlashBetPopup();
  void ShowFlashBetConfirmation(Action onYes);
  void ShowPleaseComeBackPopup(const dto::RewardDto& reward);
  void ClosePleaseComeBackPopup() { ClosePopup(PLEASE_COME_BACK_POPUP_KEY, true); }

  // leagues_shop/

  void ShowLevelUpPopup(Action onQuit, int level);
  void CloseLevelUpPopup() { ClosePopup(LEVEL_UP_POPUP_KEY, false); }
  void ShowLeagueCupPopup(int cupLevel);
  void ShowLeaguePresentationPopup(Action onQuit);
  void CloseLeaguePresentationPopup() { ClosePopup(LEAGUE_PRESENTATION_POPUP_KEY, false); }
  void ShowTavlinCupPresentation(const TournamentThemeDecorator& theme, qint64 enddate);
  void ShowTavlinCupEnd(const TournamentThemeDecorator& theme, int position, int coins, int jokers,
                        int coinsBonus, int jokersBonus);
  /// A result; a result after an absence; an absence without a result.
  void ShowLeagueEndOfLeaguePopup(Action onQuit, int levelPlayer, int levelLeague, int rank,
                                  int pool, int coins, int jokers, int coinsBonus, int jokersBonus,
                                  EndOfLeagueType type);
  void ShowLeagueEndOfLeaguePopup(Action onQuit, int levelPlayer, int rank, int pool, int coins,
                                  int jokers, int coinsBonus, int jokersBonus,
                                  int previousLevelLeague, int nextLevelLeague);
  void ShowLeagueEndOfLeaguePopup(Action onQuit, int levelPlayer, int previousLevelLeague,
                                  int nextLevelLeague);
  void CloseLeagueEndOfLeaguePopup() { ClosePopup(LEAGUE_ENDOFLEAGUE_POPUP_KEY, false); }

  void OnStart() override;

 private:
  CanvasPopupController& Open(const QString& templatePath, const QString& key);
  void AddPopup(CanvasPopupController* popup);
  void RemovePopup(CanvasPopupController* popup);
  void PauseTopPopup();
  void UnPauseTopPopup();
  void SetViewInteractable(bool isInteractable);
  /// The mask dims as the popup in front asks; it blocks either way.
  void UpdateDimming();
  /// From a template that holds a `PopupRetryController`.
  void ShowRetryPopup(const QString& templatePath, const QString& key, const QString& title,
                      const QString& message, Action onRetry);

  /// From the bottom to the top.
  std::vector<CanvasPopupController*> activePopups_;
  /// The first item of the container, under every popup.
  WeakRef<SceneObject> mask_;
};

}  // namespace tavlin

/*
 * Holds the game board's share of SvcPopup: help, joker and refused-word popups and the dictionary
 * question. The local helpers each cover one kind of popup, and the methods supply its key, prefab
 * and texts. The key that opens a popup is also the one that closes it, so both uses must agree.
 * Stored preferences limit how often some popups appear. The methods that return a bool tell the
 * caller whether a popup was shown.
 */
#include "accounts/support/svc_support.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_service.h"
#include "foundation/preferences/user_preference_utils.h"
#include "game_board/popups/help_popups.h"
#include "game_board/popups/popup_first_wrong_word_controller.h"
#include "game_board/popups/popup_wrong_word_use_jokers_controller.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using namespace LabelKeyConstants;
using namespace UserPreferenceUtils;
using LocaleUtils::Get;

// `then` is handed to CloseThen under the same key as the popup. By default it is empty, for help
// that leads to nothing further.
void ShowHelp(const QString& key, const QString& path, Action then = {}) {
  SvcPopup::Instance().ShowTemplatePopup<PopupHelpController>(key, path)->Configure(
      SvcPopup::CloseThen(key, true, std::move(then)));
}

/// The popup's key is also that of the flag which remembers it.
bool ShowHelpOnce(const QString& key, const QString& path) {
  // Changing a key would therefore show its popup again to players who have already seen it.
  auto& preferences = *ServiceRepository::GetService<UserPreferenceService>();
  if (preferences.LoadBoolValue(key)) return false;
  ShowHelp(key, path);
  preferences.SaveBoolValue(key, true);
  return true;
}

void ShowNotFree(const QString& key, const QString& path, const char* textKey, int cost,
                 Action onUse) {
  // The cost and the joker symbol are arguments to the localised text. Only the first button
  // carries `onUse`; the second closes with false and no action.
  SvcPopup::Instance().ShowTemplatePopup<PopupHelpNotFreeController>(key, path)->Configure(
      SvcPopup::CloseThen(key, true, std::move(onUse)), SvcPopup::CloseThen(key, false),
      Get(textKey, cost, SPECIAL_CHAR_JOKERS));
}

void ShowNoMoreJokers(const QString& key, const char* titleKey, const char* textKey,
                      const char* validKey, const char* cancelKey) {
  const Action shop =
      SvcPopup::CloseThen(key, true, [] { TavlinAppRoot::Root()->SwitchToLevel("Shop"); });
  // Used twice below, for the cancel button and as the last argument, so it must be copied and not
  // moved.
  const Action cancel = SvcPopup::CloseThen(key, false);
  SvcPopup::Instance().ShowAskConfirmationPopup(key, Get(titleKey), Get(textKey), shop,
                                                Get(validKey), cancel, Get(cancelKey), cancel);
}

}  // namespace

void SvcPopup::ShowTutoHint(Action onUse) {
  // Counted before the popup opens, so it counts showings, not uses of the hint.
  IncrementNbSeenFreeHintTuto();
  ShowHelp("PopupTutoHintKey", "prefabs/Popups/help/PopupTutoHintPrefab", std::move(onUse));
}

bool SvcPopup::ShowUnlockHint() {
  return ShowHelpOnce("PopupUnlockHintKey", "prefabs/Popups/help/PopupUnlockHintPrefab");
}

bool SvcPopup::ShowHintNotFree(Action onUse) {
  const SvcConfigManager& config = SvcConfigManager::Instance();
  // With a limit of 2, stored counts of 0 and 1 show the popup and 2 does not; a limit of 0 never
  // shows it. On false `onUse` has not been run, so going on is up to the caller.
  if (NbSeenNotFreeHintTuto() >= config.NotFreeHintNbTutoShow()) return false;
  ShowNotFree("PopupHintNotFreeKey", "prefabs/Popups/help/PopupHintNotFreePrefab",
              POPUP_HINT_NOT_FREE_CONTENT, config.HintCost(), std::move(onUse));
  IncrementNbSeenNotFreeHintTuto();
  return true;
}

void SvcPopup::ShowHintNoMoreJokers() {
  // The key differs from the autoplay one, so the two popups stay distinct.
  ShowNoMoreJokers("PopupNoMoreJokerHintKey", POPUP_NO_JOKER_FOR_HINT_TITLE,
                   POPUP_NO_JOKER_FOR_HINT_CONTENT, POPUP_NO_JOKER_FOR_HINT_BTN_VALID,
                   POPUP_NO_JOKER_FOR_HINT_BTN_CANCEL);
}

void SvcPopup::ShowTutoAutoplay(Action onUse) {
  // Autoplay has a counter of its own; seeing the hint's tutorial does not add to it.
  IncrementNbSeenFreeAutoplayTuto();
  ShowHelp("PopupTutoAutoplayKey", "prefabs/Popups/help/PopupTutoAutoplayPrefab", std::move(onUse));
}

bool SvcPopup::ShowUnlockAutoplay() {
  return ShowHelpOnce("PopupUnlockAutoplayKey", "prefabs/Popups/help/PopupUnlockAutoplayPrefab");
}

bool SvcPopup::ShowAutoplayNotFree(Action onUse) {
  const SvcConfigManager& config = SvcConfigManager::Instance();
  // The same rule as for the hint, with a separate counter and limit: using up one popup's
  // showings leaves the other's untouched.
  if (NbSeenNotFreeAutoplayTuto() >= config.NotFreeAutoplayNbTutoShow()) return false;
  ShowNotFree("PopupAutoplayNotFreeKey", "prefabs/Popups/help/PopupAutoplayNotFreePrefab",
              POPUP_AUTOPLAY_NOT_FREE_CONTENT, config.AutoplayCost(), std::move(onUse));
  IncrementNbSeenNotFreeAutoplayTuto();
  return true;
}

void SvcPopup::ShowAutoplayNoMoreJokers() {
  ShowNoMoreJokers("PopupNoMoreJokerAutoplayKey", POPUP_NO_JOKER_FOR_AUTOPLAY_TITLE,
                   POPUP_NO_JOKER_FOR_AUTOPLAY_CONTENT, POPUP_NO_JOKER_FOR_AUTOPLAY_BTN_VALID,
                   POPUP_NO_JOKER_FOR_AUTOPLAY_BTN_CANCEL);
}

void SvcPopup::ShowGameboardExplanationsPopup(Action onClose) {
  // No flag or counter is kept, so this opens whenever it is asked for.
  ShowHelp("PopupGameboardExplanationsKey", "prefabs/Popups/Tuto/PopupGameboardExplanations",
           std::move(onClose));
}

void SvcPopup::ShowWrongWordUseJokers(Action onPass, Action onBuy, Action onUseFirst,
                                      EPlayerColor color, const QString& wrongword,
                                      bool hasVideoBonus) {
  // Configure takes three actions of one type in the order pass, buy, use. Swapping two would
  // still compile and would put the wrong action behind a button.
  ShowTemplatePopup<PopupWrongWordUseJokersController>(
      PopupWrongWordUseJokersController::KEY, "prefabs/Popups/PopupWrongWordUseJokersPrefab")
      ->Configure(std::move(onPass), std::move(onBuy), std::move(onUseFirst), color, wrongword,
                  hasVideoBonus);
}

void SvcPopup::ShowFirstWrongWordUseJokers(Action onClick, Action onPass, Action onBuy,
                                           EPlayerColor color, bool useFreeJoker,
                                           const QString& wrongword) {
  // Here the order is click, pass, buy, unlike the popup above, and the word comes before the
  // colour.
  ShowTemplatePopup<PopupFirstWrongWordController>(PopupFirstWrongWordController::KEY,
                                                   "prefabs/Popups/PopupFirstWrongWordPrefab")
      ->Configure(std::move(onClick), std::move(onPass), std::move(onBuy), wrongword, color,
                  useFreeJoker);
}

void SvcPopup::ShowSupportDictionary() {
  using enum PopupChoice::ButtonType;
  // Each choice turns to support first and then closes the popup itself by its key: true for the
  // rules, false for the contest.
  const auto rules = [this] {
    SvcSupport::Instance().ExplainDictionaryRules();
    ClosePopup(POPUP_SUPPORT_DICTIONARY_KEY, true);
  };
  const auto contest = [this] {
    // The conversation starts with no prefilled text; the tag is what marks it as being about a
    // contested word.
    SvcSupport::Instance().ShowConversationWithPrefillText({}, SvcSupport::Tag::CONTESTED_WORD);
    ClosePopup(POPUP_SUPPORT_DICTIONARY_KEY, false);
  };
  ShowMultipleChoicePopup(
      POPUP_SUPPORT_DICTIONARY_KEY, Get(POPUP_SUPPORT_DICTIONARY_TITLE),
      Get(POPUP_SUPPORT_DICTIONARY_CONTENT), /*isCloseEnable=*/true,
      {{Get("Txt.Popup.Support.Dictionary.Button.Rules"), FRONTWARD, rules},
       {Get("Txt.Popup.Support.Dictionary.Button.Contest"), BACKWARD, contest}});
}

}  // namespace tavlin

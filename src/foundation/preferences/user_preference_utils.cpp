#include "foundation/preferences/user_preference_utils.h"

#include "foundation/preferences/user_preference_service.h"

namespace tavlin::UserPreferenceUtils {
namespace {

constexpr auto IsMyFirstGameLaunchPreferenceKey = "isMyFirstGameLaunch";
constexpr auto NameAskedKey = "nameAsked";
constexpr auto NameAskedCounterKey = "nameAskedCounter";
constexpr auto HaveSeenMyProfileKey = "haveSeenMyProfileKey";
constexpr auto IsMyFirstPlayWordPreferenceKey = "isMyFirstPlayWord";
constexpr auto IsMyFirstLetterStolenPreferenceKey = "isMyFirstLetterStolen";
constexpr auto DidEditNickNamePreferenceKey = "didEditNickName";
constexpr auto NbVortexFirstwordPopupShowedKey = "nbVortexFirstWordPopupShowed";
constexpr auto NbVortexPopupShowedKey = "nbVortexPopupShowed";
constexpr auto TextsFirstWrongWordPopupKey = "textsfirstwrongwordpopupkey_validinvalidwords";
constexpr auto NbSeenFreeHintTutoKey = "nbSeenFreeHintTuto";
constexpr auto NbSeenNotFreeHintTutoKey = "nbSeenNotFreeHintTuto";
constexpr auto NbSeenFreeAutoplayTutoKey = "nbSeenFreeAutoplayTuto";
constexpr auto NbSeenNotFreeAutoplayTutoKey = "nbSeenNotFreeAutoplayTuto";
constexpr auto LastFlashBetIDKey = "lastFlashBetId";
constexpr auto NbSeenFlashBetExplainKey = "nbSeenFlashBetExplain";
constexpr auto TopScoresRankingHelpViewCountKey = "topScoresRankingHelpViewCount";

constexpr int kCallsBeforeAskingForName = 3;

UserPreferenceService& Store() { return UserPreferenceService::Registered(); }

bool GetBool(const char* key) { return Store().LoadBoolValue(key); }
void SetBool(const char* key, bool value) { Store().SaveBoolValue(key, value); }
int GetInt(const char* key) { return Store().LoadValue<int>(key); }
void SetInt(const char* key, int value) { Store().SaveValue(key, value); }

void IncrementValue(const char* key) {
  if (const int value = GetInt(key); value < std::numeric_limits<int>::max())
    SetInt(key, value + 1);
}

bool IsLastFlashBet(const QString& id) { return Store().LoadValue(LastFlashBetIDKey) == id; }

}  // namespace

bool IsMyFirstGameLaunch() { return !GetBool(IsMyFirstGameLaunchPreferenceKey); }
void SetDoneMyFirstGameLaunch() { SetBool(IsMyFirstGameLaunchPreferenceKey, true); }
bool IsMyFirstPlayWord() { return !GetBool(IsMyFirstPlayWordPreferenceKey); }
void SetDoneMyFirstPlayWord() { SetBool(IsMyFirstPlayWordPreferenceKey, true); }
bool IsMyFirstLetterStolen() { return !GetBool(IsMyFirstLetterStolenPreferenceKey); }
void SetDoneMyFirstLetterStolen() { SetBool(IsMyFirstLetterStolenPreferenceKey, true); }
bool HaveSeenMyProfile() { return GetBool(HaveSeenMyProfileKey); }
void SetHaveSeenMyProfile() { SetBool(HaveSeenMyProfileKey, true); }
bool DidEditNickName() { return GetBool(DidEditNickNamePreferenceKey); }
void SetDoneEditNickName() { SetBool(DidEditNickNamePreferenceKey, true); }

bool CanAskForName() {
  if (GetBool(NameAskedKey)) return false;
  const int earlier_calls = GetInt(NameAskedCounterKey);
  IncrementValue(NameAskedCounterKey);
  return earlier_calls == kCallsBeforeAskingForName;
}

void SetNameAsked() { SetBool(NameAskedKey, true); }

bool IsMustShowVortexPopup() {
  if (GetInt(NbVortexPopupShowedKey) >= LimitVortexPopupShow) return false;
  IncrementValue(NbVortexPopupShowedKey);
  return true;
}

int GetNbVortexFirstWordPopupShowed() { return GetInt(NbVortexFirstwordPopupShowedKey); }
void IncrementNbVortexFirstWordPopupShowed() { IncrementValue(NbVortexFirstwordPopupShowedKey); }

bool GetTextsFirstWrongWordPopup() { return GetBool(TextsFirstWrongWordPopupKey); }
void SetTextsFirstWrongWordPopup() {
  SetBool(TextsFirstWrongWordPopupKey, !GetTextsFirstWrongWordPopup());
}

int NbSeenFreeHintTuto() { return GetInt(NbSeenFreeHintTutoKey); }
void IncrementNbSeenFreeHintTuto() { IncrementValue(NbSeenFreeHintTutoKey); }
int NbSeenNotFreeHintTuto() { return GetInt(NbSeenNotFreeHintTutoKey); }
void IncrementNbSeenNotFreeHintTuto() { IncrementValue(NbSeenNotFreeHintTutoKey); }
int NbSeenFreeAutoplayTuto() { return GetInt(NbSeenFreeAutoplayTutoKey); }
void IncrementNbSeenFreeAutoplayTuto() { IncrementValue(NbSeenFreeAutoplayTutoKey); }
int NbSeenNotFreeAutoplayTuto() { return GetInt(NbSeenNotFreeAutoplayTutoKey); }
void IncrementNbSeenNotFreeAutoplayTuto() { IncrementValue(NbSeenNotFreeAutoplayTutoKey); }

int GetNbFlashBetExplain(const QString& flashBetId) {
  return IsLastFlashBet(flashBetId) ? GetInt(NbSeenFlashBetExplainKey) : 0;
}

void IncrementNbSeenFlashBetExplain(const QString& flashBetId) {
  if (IsLastFlashBet(flashBetId)) return IncrementValue(NbSeenFlashBetExplainKey);
  Store().SaveValue(LastFlashBetIDKey, flashBetId);
  SetInt(NbSeenFlashBetExplainKey, 1);
}

int GetTopScoresRankingHelpViewCount() { return GetInt(TopScoresRankingHelpViewCountKey); }
void IncrementTopScoresRankingHelpViewCount() { IncrementValue(TopScoresRankingHelpViewCountKey); }

}  // namespace tavlin::UserPreferenceUtils

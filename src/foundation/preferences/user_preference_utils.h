#pragma once

#include <QString>

/// The player's first-time flags, and how often each tutorial and explanation was seen.
namespace tavlin::UserPreferenceUtils {

inline constexpr int LimitVortexPopupShow = 5;

bool IsMyFirstGameLaunch();
void SetDoneMyFirstGameLaunch();
bool IsMyFirstPlayWord();
void SetDoneMyFirstPlayWord();
bool IsMyFirstLetterStolen();
void SetDoneMyFirstLetterStolen();
bool HaveSeenMyProfile();
void SetHaveSeenMyProfile();
bool DidEditNickName();
void SetDoneEditNickName();

/// Counts its calls, and is true at the fourth only, unless the name was asked before.
bool CanAskForName();
void SetNameAsked();

/// Counts its calls, and is true for the first `LimitVortexPopupShow` of them.
bool IsMustShowVortexPopup();
int GetNbVortexFirstWordPopupShowed();
void IncrementNbVortexFirstWordPopupShowed();

bool GetTextsFirstWrongWordPopup();
/// Toggles the flag, so that the popup's two texts take turns.
void SetTextsFirstWrongWordPopup();

int NbSeenFreeHintTuto();
void IncrementNbSeenFreeHintTuto();
int NbSeenNotFreeHintTuto();
void IncrementNbSeenNotFreeHintTuto();
int NbSeenFreeAutoplayTuto();
void IncrementNbSeenFreeAutoplayTuto();
int NbSeenNotFreeAutoplayTuto();
void IncrementNbSeenNotFreeAutoplayTuto();

/// Only the count of the last flash bet seen is kept.
int GetNbFlashBetExplain(const QString& flashBetId);
void IncrementNbSeenFlashBetExplain(const QString& flashBetId);

int GetTopScoresRankingHelpViewCount();
void IncrementTopScoresRankingHelpViewCount();

}  // namespace tavlin::UserPreferenceUtils

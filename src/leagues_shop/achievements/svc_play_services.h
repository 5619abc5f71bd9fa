#pragma once

#include "foundation/services/svc.h"
#include "protocol/dto/dto_fwd.h"
#include "protocol/dto/letters.h"

namespace tavlin {

/// The rules by which achievements are earned. No platform service receives them, so they have no
/// effect that a player could see.
class SvcPlayServices : public Svc<SvcPlayServices> {
 public:
  void Bet(const QString& betId);
  void EndOfGame(int myScore, int opponentScore);
  /// The reply to every move arrives here; the word rules are not applied to it.
  void GamePlayed(const dto::PlayWord2ResponseDto& /*reply*/) {}

  /// The word rules, for the reply to an accepted word.
  void ComputeAchievements(const dto::PlayWord2ResponseDto& reply);
  void ValidWord(int letters);
  void CollectStars(int stars);

  /// The longest row or column of letters through any of those that were placed.
  static int GetLongestWordForLetters(const dto::List<dto::LetterDto>& placed,
                                      const dto::List<dto::BoardLetterDto>& board, int width,
                                      int height);

  /// Where a platform's achievements and leaderboards would be told.
  virtual void UnlockAchievement(const QString& /*id*/) {}
  virtual void ReportScore(int /*score*/) {}
};

}  // namespace tavlin

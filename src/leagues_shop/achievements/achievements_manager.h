/*
 * Names the achievements as static functions, so that callers need not spell a key themselves:
 * `Letters4()` passes "LETTERS4" to the private `Id`, which returns the string configured under
 * it. The keys must match those in the JSON asset.
 */
#pragma once

#include <QString>

namespace tavlin {

/// The platform's id of each achievement, from assets/config/Achievements.json.
class AchievementsManager {
 public:
  static QString FirstWord() { return Id("FIRST_WORD"); }
  static QString Vortex() { return Id("VORTEX"); }
  static QString Thief() { return Id("THIEF"); }
  static QString Victory() { return Id("VICTORY"); }
  static QString Letters4() { return Id("LETTERS4"); }
  static QString Letters5() { return Id("LETTERS5"); }
  static QString Letters6() { return Id("LETTERS6"); }
  static QString Letters7() { return Id("LETTERS7"); }
  static QString Letters8() { return Id("LETTERS8"); }
  static QString MidBet() { return Id("MID_BET"); }
  static QString HighBet() { return Id("HIGH_BET"); }
  static QString BigWin() { return Id("BIG_WIN"); }
  static QString PerfectWin() { return Id("PERFECT_WIN"); }
  static QString Stars3() { return Id("STARS3"); }
  static QString Stars6() { return Id("STARS6"); }
  static QString Stars9() { return Id("STARS9"); }

 private:
  // Private, so that each key is written once, in a function above.
  static QString Id(const QString& key);
};

}  // namespace tavlin

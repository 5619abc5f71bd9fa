/*
 * UserStatsResponseDto holds plain counters directly and the records through nullable pointers, so
 * a record that the message leaves out differs from one whose value is 0.
 */
#pragma once

// The local player's records and counters.

#include "protocol/dto/trophies.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

/// A game's score against an opponent.
struct ScoreDto {
  QString opponentName;
  QString opponentPictureUrl;
  int opponentScore = 0;
  int playerScore = 0;
  QString opponentPublicId;
  static const Schema kSchema;
};

/// A statistic tied to an opponent.
struct PlayerStatDto {
  QString opponentName;
  QString opponentPictureUrl;
  int value = 0;
  QString opponentPublicId;
  static const Schema kSchema;
};

struct WinStreakDto {
  int max = 0;
  int current = 0;
  static const Schema kSchema;
};

// count is 0 by default, and in what OrEmpty() returns for a missing counter, so test it before
// dividing sum by it.
struct CounterDto {
  int min = 0;
  int max = 0;
  int count = 0;
  int sum = 0;
  static const Schema kSchema;
};

// A struct for a single text, because List entries travel as objects, each with a type byte and an
// end marker.
struct WordStatDto {
  QString word;
  static const Schema kSchema;
};

struct UserStatsResponseDto {
  int nbWonGames = 0;
  int nbLostGames = 0;
  int nbWonCoins = 0;
  // Test these records for null or read them through OrEmpty(): favoriteOpponent.OrEmpty().value
  // is 0 when there is no such record.
  Ref<ScoreDto> bestScore;
  Ref<ScoreDto> bestDeltaScore;
  Ref<PlayerStatDto> bestWinStreak;
  Ref<PlayerStatDto> favoriteOpponent;
  Ref<PlayerStatDto> favoriteVictim;
  Ref<PlayerStatDto> bestStollenPoints;
  Ref<PlayerStatDto> bestShot;
  Ref<PlayerStatDto> longestWordInAGame;
  Ref<PlayerStatDto> maxPlayedLettersInAGame;
  Ref<PlayerStatDto> maxStolenLettersInAGame;
  int nbPlayedAnagram = 0;
  int nbPlayedNineLetter = 0;
  qint64 lastPlayedDate = 0;
  Ref<WinStreakDto> globalWinStreak;
  Ref<CounterDto> wordsCounter;
  Ref<CounterDto> scoresCounter;
  int nbWonCoinsOfTheWeek = 0;
  Ref<PlayerStatDto> worseOpponent;
  int level = 0;
  int score = 0;
  int scoreMinRange = 0;
  int scoreMaxRange = 0;
  List<LeagueCupDto> leagueCups;
  int leagueLevel = 0;
  List<MedalDto> medals;
  List<WordStatDto> wrongWords;
  List<CupBadgeDto> cupBadges;
  static const Schema kSchema;
};

}  // namespace tavlin::dto

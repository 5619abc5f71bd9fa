#pragma once

#include "protocol/dto/game_events.h"

namespace tavlin {

/// The three statistics of the end-of-game screen. One that is absent reads as empty.
struct EndGameStat {
  using Record = dto::Ref<dto::GameStatsDto>;

  EndGameStat() = default;
  EndGameStat(const Record& longestWord, const Record& playedLetters, const Record& stolenLetters)
      : longestWordStats(longestWord.OrEmpty()),
        playedLettersStats(playedLetters.OrEmpty()),
        stolenLettersStats(stolenLetters.OrEmpty()) {}

  dto::GameStatsDto longestWordStats;
  dto::GameStatsDto playedLettersStats;
  dto::GameStatsDto stolenLettersStats;
};

}  // namespace tavlin

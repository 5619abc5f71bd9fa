/*
 * Gives two differently shaped DTOs, a favourite with statistics and a past opponent, one
 * interface for id, name, picture, row and bet parameters. Each subclass owns its DTO and reads it
 * on demand, so no value is held twice. What needs the concrete DTO type, such as the level or the
 * row's contents, goes through a virtual method.
 */
#pragma once

#include "protocol/dto/friends.h"
#include "protocol/dto/players.h"

namespace tavlin {

class CtrlerPlayerEntryList;

/// Somebody whom the player knows, presented as a suggested opponent.
class SuggestionPlayer {
 public:
  virtual ~SuggestionPlayer() = default;

  virtual QString id() const = 0;
  virtual QString name() const = 0;
  virtual QString pictureUrl() const = 0;
  // Follows the name and not the id, so two players with the same name share a hash. The cast to
  // int can make it negative.
  virtual int hash() const { return static_cast<int>(qHash(name())); }
  virtual bool isInvitation() const { return false; }

  /// The parameters that open the choice of a bet against this player.
  virtual QString CreateBetChoiceParam() const = 0;
  virtual void ConfigureEntry(CtrlerPlayerEntryList& row) const = 0;
};

class FavoritesSuggestionPlayer final : public SuggestionPlayer {
 public:
  // Taken by value and moved, so a caller that passes a temporary pays for no copy, and one that
  // passes its own DTO keeps it.
  explicit FavoritesSuggestionPlayer(dto::FriendsStatsListItemDto opponent)
      : opponent_(std::move(opponent)) {}

  QString id() const override { return opponent_.publicId; }
  QString name() const override { return opponent_.opponentName; }
  QString pictureUrl() const override { return opponent_.opponentPictureUrl; }
  QString CreateBetChoiceParam() const override;
  void ConfigureEntry(CtrlerPlayerEntryList& row) const override;

 private:
  dto::FriendsStatsListItemDto opponent_;
};

class OpponentsSuggestionPlayer final : public SuggestionPlayer {
 public:
  explicit OpponentsSuggestionPlayer(dto::OpponentDto opponent) : opponent_(std::move(opponent)) {}

  QString id() const override { return opponent_.publicId; }
  QString name() const override { return opponent_.name; }
  QString pictureUrl() const override { return opponent_.picture; }
  QString CreateBetChoiceParam() const override;
  void ConfigureEntry(CtrlerPlayerEntryList& row) const override;

 private:
  dto::OpponentDto opponent_;
};

}  // namespace tavlin

/*
 * Keeps a map from game id to the instant its nudge block ends, and writes the whole map to the
 * preferences after each change. Expired blocks are dropped when somebody asks about a game, not
 * by a timer. Init has to run first: it replaces the map, and saving is refused until it has run.
 */
#include "home/nudges/svc_insist_button.h"

#include "foundation/preferences/user_preference_service.h"
#include "foundation/preferences/user_preferences_binary.h"
#include "server_client/clock/svc_time_sync.h"

namespace tavlin {
namespace {

constexpr int kMinutesAfterMove = 15;
constexpr int kMinutesAfterNudge = 60;

QString Tagged(const char* text) { return QString("<color=lime>Insist Button</color> : ") + text; }

void LogUnblocked(qint64 gameId) { Log::Info(Tagged("Insist unblocked for game {0}"), gameId); }

}  // namespace

void SvcInsistButton::Init() {
  if (!LoadFromUserPrefs()) blockedUntil_.clear();
  initialised_ = true;
  Log::Info(Tagged("Initialised with {0} values from save"), blockedUntil_.size());
}

void SvcInsistButton::BlockInsistForGame(qint64 gameId, bool isFirstDelay) {
  const qint64 minutes = isFirstDelay ? kMinutesAfterMove : kMinutesAfterNudge;
  // Replaces an earlier block, even a longer one: a nudge at 12:00 blocks until 13:00, but a move
  // at 12:10 then brings the end to 12:25.
  blockedUntil_[gameId] = SvcTimeSync::Instance().UtcNow().addSecs(60 * minutes);
  Log::Info(Tagged("Insist blocked for game {0} for {1} minutes"), gameId, minutes);
  SaveInUserPrefs();
}

void SvcInsistButton::AllowInsistForGame(qint64 gameId) {
  if (blockedUntil_.erase(gameId) == 0) {
    Log::Info(Tagged("Insist already allowed for game {0}"), gameId);
    return;
  }
  LogUnblocked(gameId);
  SaveInUserPrefs();
}

bool SvcInsistButton::IsInsistBlocked(qint64 gameId) {
  UpdateBlockedGameList();
  return blockedUntil_.contains(gameId);
}

void SvcInsistButton::UpdateBlockedGameList() {
  Log::Info(Tagged("Update"));
  const QDateTime now = SvcTimeSync::Instance().UtcNow();
  const auto expired = std::erase_if(blockedUntil_, [&now](const auto& block) {
    const auto& [gameId, until] = block;
    // An end equal to now has not passed yet, so a block until 12:15:00 still holds at that very
    // instant.
    if (until < now) LogUnblocked(gameId);
    return until < now;
  });
  if (expired > 0) SaveInUserPrefs();
}

bool SvcInsistButton::LoadFromUserPrefs() {
  auto stored = UserPreferencesBinaryHelper::ReadRecord(
      &UserPreferenceService::Registered(), INSIST_PREFERENCE_KEY, FORMAT_VERSION,
      [](UserPreferencesBinaryReader& reader) {
        std::map<qint64, QDateTime> blocked;
        for (int left = reader.ReadInt(); left > 0; --left) {
          // Read in a statement of its own, as C++ does not fix the order in which arguments are
          // evaluated, and the id is stored before the time.
          const qint64 gameId = reader.ReadLong();
          if (!blocked.emplace(gameId, reader.ReadDateTime()).second)
            throw FormatError(Format("The game {0} is blocked twice", gameId));
        }
        return blocked;
      });
  if (!stored) return false;
  // Assigned only after the whole record was read, so a bad one never leaves half a map.
  blockedUntil_ = std::move(*stored);
  return true;
}

void SvcInsistButton::SaveInUserPrefs() const {
  if (!initialised_) {
    Log::Error(Tagged("Not initialised"));
    return;
  }
  auto writer = UserPreferencesBinaryHelper::GetWriter(&UserPreferenceService::Registered(),
                                                       INSIST_PREFERENCE_KEY, FORMAT_VERSION);
  // LoadFromUserPrefs reads in this same order: the count, then id and end for each game.
  writer.WriteInt(static_cast<qint32>(blockedUntil_.size()));
  for (const auto& [gameId, until] : blockedUntil_) {
    writer.WriteLong(gameId);
    writer.WriteDateTime(until);
  }
  writer.Save();
}

}  // namespace tavlin

// The remote configuration, the clock, and the texts that the server writes.

#include "protocol/dto/settings.h"

#include <QVariant>

#include "local_server/games/bets.h"
#include "local_server/leagues/tournaments.h"
#include "local_server/operations/routes.h"
#include "local_server/world/lists.h"
#include "protocol/dto/rewards.h"
#include "protocol/dto/share.h"

namespace tavlin::server {
namespace {

// Sent with the settings and with both share texts, so a change here marks all three as new.
constexpr char kVersion[] = "1";

/// The settings whose default in the client would not do.
dto::PropertiesDto Settings(const Call&) {
  // The values have mixed types here but all leave as text: true becomes "true", and 8 << 20
  // becomes "8388608". The two costs are the constants that PayForHelp charges, so the price the
  // client is told and the price taken cannot drift apart.
  const std::map<QString, QVariant> settings{
      {"advert.show.banner.enabled", true},
      {"app.forceLoginOnVersionUpdate", false},
      {"cache.images.sizeBytes", 8 << 20},
      {"chathistoric", true},
      {"game.autoplay.cost", kAutoplayCost},
      {"game.autoplay.enabled", true},
      {"game.cancelPopupDelay", 2 * kMinute},
      {"game.free.autoplay.nb.tuto.show", 1},
      {"game.free.hint.nb.tuto.show", 1},
      {"game.hint.cost", kHintCost},
      {"game.hint.enabled", true},
      {"game.not.free.autoplay.nb.tuto.show", 1},
      {"game.not.free.hint.nb.tuto.show", 1},
      {"games.remoteai.refreshdelay", 0},
      {"gui.popup.warningGuestAccount.First", 3},
      {"gui.popup.warningGuestAccount.Step", 10},
      {"League.Pool.MaxPlayer", kPoolSize},
      {"network.maxAppPauseDurationBeforeFlush", kMinute},
      {"network.playerStartAppPauseDuration", 5 * kMinute},
      {"network.store.timeout", 15},
      {"rating.condition", 40},
      {"rating.condition.after.upgrade", 80},
      {"timeSync.failReqCount", 10},
      {"timeSync.pauseDuration", 5},
      {"timeSync.pauseReqCount", 3},
      {"timeSync.tolerance", 1},
  };
  return {ListOf(settings,
                 [](auto entry) {
                   return dto::EntryDto{entry.first, entry.second.toString()};
                 }),
          kVersion};
}

// Answers with the server's clock in milliseconds and how far it is ahead of the client's, parted
// by a comma. With the server at 1000800 and t at 1000000 the body is "1000800,800". The second
// number is negative when the client's clock runs ahead, and it includes the time the request
// spent on its way.
Reply SyncTime(const Call& call) {
  const int64_t now = call.world.now_ms;
  const int64_t client_time = call.Number("t");
  // Besides being no sensible time, a negative t would be added to the clock by the subtraction
  // below and could overflow it.
  Require(client_time >= 0, code::kBadRequest, "t lies before 1970");
  return {200, "text/plain", QString("%1,%2").arg(now).arg(now - client_time).toLatin1()};
}

// One language's texts. The language is matched against the start of the client's locale, so it
// must be written in the same lower case.
struct Texts {
  const char* language;
  /// %1 is the friend code.
  const char* invitation;
  const char* news;
};

// The first entry is also what TextsFor falls back on, so English has to stay in front. The texts
// hold letters beyond ASCII, which QString reads as UTF-8.
constexpr std::array kTexts{
    Texts{"en", "Play Tavlin with me! My friend code is %1.",
          "Welcome to Tavlin! Every game you finish earns points in this week's league, and a "
          "bonus waits here every day."},
    Texts{"fr", "Viens jouer à Tavlin avec moi\u00A0! Mon code ami est %1.",
          "Bienvenue dans Tavlin\u00A0! Chaque partie terminée rapporte des points dans la ligue "
          "de la "
          "semaine, et un bonus t’attend ici chaque jour."},
    Texts{"it", "Gioca a Tavlin con me! Il mio codice amico è %1.",
          "Benvenuto in Tavlin! Ogni partita conclusa vale punti nella lega della settimana, e "
          "ogni giorno qui ti aspetta un bonus."},
    Texts{"es", "¡Juega a Tavlin conmigo! Mi código de amigo es %1.",
          "¡Bienvenido a Tavlin! Cada partida que terminas suma puntos en la liga de la semana, y "
          "cada día te espera aquí un bono."},
    Texts{"de", "Spiel Tavlin mit mir! Mein Freundescode ist %1.",
          "Willkommen bei Tavlin! Jede beendete Partie bringt Punkte in der Liga dieser Woche, und "
          "jeden Tag wartet hier ein Bonus."},
    Texts{"pt", "Jogue Tavlin comigo! Meu código de amigo é %1.",
          "Boas-vindas ao Tavlin! Cada partida concluída vale pontos na liga da semana, e todo dia "
          "há um bônus aqui para você."},
};

// Only the start of the locale is compared, so "fr_CA" finds French, while "nl" matches nothing
// and gets English. The reference points into kTexts, which lasts as long as the program.
const Texts& TextsFor(const Call& call) {
  for (const Texts& texts : kTexts) {
    if (call.Text("locale").startsWith(texts.language)) return texts;
  }
  return kTexts.front();
}

// The reply repeats the locale that was asked for, even when the text itself fell back to English.
dto::CurrentStoryResponseDto News(const Call& call) {
  return {1, call.Text("locale"), TextsFor(call).news};
}

QString Invitation(const Call& call) {
  // arg puts the caller's friend code where the text has %1. A translation without that mark would
  // send an invitation with no code in it.
  return QString(TextsFor(call).invitation).arg(call.Caller().public_id);
}

// The tag is added after the code is filled in, so it is the same in every language.
dto::ShareTwitter PostText(const Call& call) {
  return {call.Text("locale"), Invitation(call) + " #Tavlin", kVersion};
}

dto::DeepLinkResponseDto InvitationText(const Call& call) { return {Invitation(call), kVersion}; }

}  // namespace

// All of these only read, so HEAD is taken too, and Dispatch answers each request afresh without
// keeping the answer.
Routes SettingsRoutes() {
  return {{"/rest/settings/global", Settings, Asked::kToRead},
          {"/rest/time/sync", SyncTime, Asked::kToRead},
          {"/rest/news/current", News, Asked::kToRead},
          {"/rest/settings/share/twitter", PostText, Asked::kToRead},
          {"/rest/settings/share/deep_link", InvitationText, Asked::kToRead}};
}

}  // namespace tavlin::server

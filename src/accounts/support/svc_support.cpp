/*
 * Opens the help desk's pages and composes e-mails to the support. A message starts with
 * diagnostics about player, device and application, gains a line that depends on its tag, and ends
 * with the last crash if there is one. The tag also picks the recipient. SendMail is the common
 * way out and tells the player when no mail program could be opened.
 */
#include "accounts/support/svc_support.h"

#include <QUrl>

#include "accounts/local_player.h"
#include "engine/core/wiring.h"
#include "foundation/app_globals.h"
#include "foundation/config/config_manager.h"
#include "platform/system/crash_reporter.h"
#include "platform/system/device.h"
#include "platform/system/mail_request.h"
#include "shell/popups/open_address.h"

namespace tavlin {
namespace {

using enum SvcSupport::Tag;

QString HelpDeskLanguage() {
  using namespace AppGlobals;
  const QString& locale = AppContext::Instance().UserSettings().GameLocale();
  const QStringList translated{LOCALE_FR_FR, LOCALE_IT_IT, LOCALE_ES_ES, LOCALE_DE_DE,
                               LOCALE_PT_BR};
  // The help desk's path takes a two-letter language, so a listed locale is cut to its first two
  // letters; any other locale falls back to English.
  return translated.contains(locale) ? locale.left(2) : "en";
}

QString ConnectionType(const Player& player) {
  // The first match wins: a player with both an Apple and a Google id is reported as Apple. Guest
  // is what remains when no account is linked.
  if (player.HasAppleId()) return "Apple";
  if (player.HasIdAndFbToken()) return "Facebook";
  return player.HasGoogleId() ? "Google" : "Guest";
}

QStringList Diagnostics() {
  const UserSettings& settings = AppContext::Instance().UserSettings();
  const auto player = LocalPlayerOrEmpty();
  const IDevice& device = Wiring::Get<IDevice>();
  // The server hears of the handheld that it knows; the support is told the system that runs.
  return {"--",
          "language:" + settings.Locale(),
          "game_language:" + settings.GameLocale(),
          "friend_code:" + player->PublicId,
          "connection type:" + ConnectionType(*player),
          "OS: " + device.SystemName(),
          "OS Version: " + device.SystemVersion(),
          "Device: " + device.DeviceModel(),
          "",
          Format("application version:v{0}-c{1}-{2}", device.AppVersion(),
                 ConfigManager::BUNDLE_VERSION(), device.BuildId())};
}

QString Recipient(SvcSupport::Tag tag) {
  // Only reported players and contested words have an address of their own; errors and general
  // support share the contact address.
  if (tag == REPORT_PLAYER) return ConfigManager::REPORT_PLAYER_CONTACT_MAIL();
  return tag == CONTESTED_WORD ? ConfigManager::CONTESTED_CONTACT_MAIL()
                               : ConfigManager::CONTACT_MAIL();
}

}  // namespace

QString SvcSupport::SupportUrl() const {
  // The closing slash matters, because ExplainDictionaryRules appends its section directly to this
  // address.
  return ConfigManager::Config().GetString("HELP_DESK_URL") +
         Format("/hc/{0}/3-tavlin-mobile/", HelpDeskLanguage());
}

void SvcSupport::ShowFAQ() const { OpenAddress(SupportUrl()); }

void SvcSupport::ExplainDictionaryRules() const {
  OpenAddress(QUrl(SupportUrl() + "section/25-dictionary/"));
}

void SvcSupport::ShowConversationWithPrefillText(const QString& prefillText, Tag tag) const {
  QStringList lines = Diagnostics();
  // Here the prefilled text is an error, in the next case a friend code; each gets its own label
  // so that the reader can tell them apart.
  if (tag == REPORT_ERROR) lines << "error:" + prefillText;
  if (tag == REPORT_PLAYER) lines << "reported_friend_code:" + prefillText;
  if (const auto crash = Wiring::Get<ICrashReporter>().LastReport()) {
    // The two empty entries become blank lines once joined, setting the crash apart from the
    // diagnostics.
    lines << ""
          << "" << crash->time.toString("MM/dd/yyyy HH:mm:ss") << crash->text;
  }
  SendMail(Recipient(tag), "Tavlin Mobile Support", lines.join('\n') + '\n');
}

void SvcSupport::SendMail(const QString& email, const QString& subject, const QString& body) const {
  // A true result means that the request was taken, and nothing more is done. Otherwise the player
  // is told of the address, marked as a mail address and not a page.
  if (RequestMail(email, subject, body)) return;
  LogError("No e-mail program could be opened");
  TellAddressNotOpened(email, /*isMail=*/true);
}

}  // namespace tavlin

#include "platform/sign_in/local_google_sign_in.h"

#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "platform/sign_in/test_accounts_file.h"
#include "platform/storage/private_file.h"

namespace tavlin {
namespace {

constexpr int kLockWaitMs = 5000;

QStringList AccountNames() { return {"Alex Morgan", "Billie Chen", "Camille Okafor"}; }

/// 128 bits in hexadecimal, which nothing of the account tells.
QString DrawId() {
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

/// What the chooser tells the player of accounts that were set aside in that state.
QString RenewedNotice(TestAccountsFile::State state) {
  using enum TestAccountsFile::State;
  if (state == kUntrusted) return "Txt.Desktop.SignIn.Renewed";
  if (state == kDamaged) return "Txt.Desktop.SignIn.Damaged.Renewed";
  return {};
}

/// Why the test accounts cannot be used, for the log and for the player.
IGoogleSignIn::Outcome Failure(TestAccountsFile::State state, const QString& path) {
  using enum TestAccountsFile::State;
  if (state == kUntrusted) {
    return {.error = "The test accounts are not the user's own: " + path,
            .reason = "Txt.Desktop.SignIn.Untrusted"};
  }
  if (state == kDamaged) {
    return {.error = "The test accounts are damaged: " + path,
            .reason = "Txt.Desktop.SignIn.Damaged"};
  }
  if (state == kUnsafe) {
    return {.error = "Others may change the folder above " + path,
            .reason = "Txt.Desktop.SignIn.Unsafe",
            .reason_path = TestAccountsFile(path).FolderAbove()};
  }
  return {.error = "The test accounts cannot be read: " + path};
}

}  // namespace

auto LocalGoogleSignIn::IdOf(const QString& name) const -> Lookup {
  using enum TestAccountsFile::State;
  const TestAccountsFile file(ids_path_);
  // Once before the lock too, which makes the folders: the lock lies beside the file, in a folder
  // that must be the user's before anything is written into it.
  TestAccountsFile::Content content = file.Read();
  if (content.state == kTrusted) {
    QLockFile lock(ids_path_ + ".lock");
    if (!lock.tryLock(kLockWaitMs)) return {.failure = {.error = "The test accounts are locked"}};
    content = file.Read();
    if (content.state == kTrusted) {
      if (const QString id = content.ids.value(name).toString(); !id.isEmpty()) return {id};
      const QString id = DrawId();
      content.ids.insert(name, id);
      if (!file.Write(content.ids)) return {.failure = {.error = "The account could not be saved"}};
      return {id};
    }
  }
  return {.failure = Failure(content.state, ids_path_)};
}

void LocalGoogleSignIn::SignInSilently(Done done) {
  Trace("silent sign-in");
  done(SignedIn());
}

void LocalGoogleSignIn::SignIn(Done done) {
  using enum TestAccountsFile::State;
  Trace("sign-in");
  if (Outcome outcome = SignedIn(); outcome.user) return done(outcome);
  const TestAccountsFile file(ids_path_);
  const TestAccountsFile::State state = file.Read().state;
  if (state == kUnsafe) return done(Failure(state, ids_path_));
  // Whoever chooses an account from now on gets a new one, and is told so before choosing. What
  // stays in the way would only let the choice fail.
  const QString notice = RenewedNotice(state);
  if (!notice.isEmpty()) {
    if (const TestAccountsFile::Aside aside = file.SetAside(); !aside.done) {
      return done({.error = "The test accounts could not be set aside: " + aside.path,
                   .reason = "Txt.Desktop.SignIn.NotSetAside",
                   .reason_path = aside.path});
    }
  }

  // A second request takes over the chooser that is open.
  pending_ = std::move(done);
  if (chooser_) return;
  chooser_ = Instantiate("platform/sign_in/AccountChooser", Stage::Instance().overlay(),
                         {{"names", AccountNames()}, {"renewed", notice}});
  for (Button* button : GetComponentsInChildren<Button>(chooser_)) {
    const QString name = button->property("account").toString();
    connect(button, &Button::clicked, this, [this, name] { CloseChooser(name); });
  }
}

void LocalGoogleSignIn::SignOut() {
  Trace("sign-out");
  QFile::remove(account_path_);
}

IGoogleSignIn::Outcome LocalGoogleSignIn::SignedIn() const {
  QFile file(account_path_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString name = QString::fromUtf8(file.readLine());
  if (!AccountNames().contains(name)) return {};
  const Lookup lookup = IdOf(name);
  if (lookup.id.isEmpty()) return lookup.failure;

  User user{.UserId = lookup.id};
  if (configuration_.RequestProfile) user.DisplayName = name;
  if (configuration_.RequestIdToken) {
    user.IdToken = configuration_.WebClientId + '.' + Random::Guid().toString(QUuid::Id128);
  }
  return {.user = user};
}

void LocalGoogleSignIn::CloseChooser(const QString& chosen_name) {
  Destroy(chooser_);
  const Done done = std::exchange(pending_, {});
  if (chosen_name.isEmpty()) return done({});
  if (!WritePrivateFile(account_path_, chosen_name.toUtf8()))
    return done({.error = "The account could not be saved"});
  Outcome outcome = SignedIn();
  if (!outcome.user && !outcome.error) outcome.error = "The account could not be saved";
  done(outcome);
}

void LocalGoogleSignIn::Trace(const char* step) const {
  if (debug_logging_) Log::Info("[LocalGoogleSignIn] {0}", step);
}

}  // namespace tavlin

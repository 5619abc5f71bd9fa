#include "platform/sign_in/local_google_sign_in.h"

#include <QFile>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "platform/storage/private_file.h"

namespace tavlin {
namespace {

QStringList AccountNames() { return {"Alex Morgan", "Billie Chen", "Camille Okafor"}; }

}  // namespace

void LocalGoogleSignIn::SignInSilently(Done done) {
  Trace("silent sign-in");
  done({.user = SignedInUser()});
}

void LocalGoogleSignIn::SignIn(Done done) {
  Trace("sign-in");
  if (const auto user = SignedInUser()) return done({.user = user});

  // A second request takes over the chooser that is open.
  pending_ = std::move(done);
  if (chooser_) return;
  chooser_ = Instantiate("platform/sign_in/AccountChooser", Stage::Instance().overlay(),
                         {{"names", AccountNames()}});
  for (Button* button : GetComponentsInChildren<Button>(chooser_)) {
    const QString name = button->property("account").toString();
    connect(button, &Button::clicked, this, [this, name] { CloseChooser(name); });
  }
}

void LocalGoogleSignIn::SignOut() {
  Trace("sign-out");
  QFile::remove(account_path_);
}

std::optional<IGoogleSignIn::User> LocalGoogleSignIn::SignedInUser() const {
  QFile file(account_path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString name = QString::fromUtf8(file.readLine());
  if (!AccountNames().contains(name)) return std::nullopt;

  User user{.UserId = "local-" + name.toLower().replace(' ', '-')};
  if (configuration_.RequestProfile) user.DisplayName = name;
  if (configuration_.RequestIdToken) {
    user.IdToken = configuration_.WebClientId + '.' + Random::Guid().toString(QUuid::Id128);
  }
  return user;
}

void LocalGoogleSignIn::CloseChooser(const QString& chosen_name) {
  Destroy(chooser_);
  const Done done = std::exchange(pending_, {});
  if (chosen_name.isEmpty()) return done({});
  if (!WritePrivateFile(account_path_, chosen_name.toUtf8())) {
    return done({.error = "The account could not be saved"});
  }
  done({.user = SignedInUser()});
}

void LocalGoogleSignIn::Trace(const char* step) const {
  if (debug_logging_) Log::Info("[LocalGoogleSignIn] {0}", step);
}

}  // namespace tavlin

#pragma once

#include <QObject>

#include "engine/core/weak.h"
#include "engine/scene/scene_object.h"
#include "platform/sign_in/google_sign_in.h"

namespace tavlin {

/// Stands in for Google with a chooser of local test accounts. The chosen one stays signed in on
/// its installation, across runs too, until `SignOut`.
///
/// An account's id is drawn from the system's random source the first time that the user of the
/// computer chooses it, and kept in a file that only this user can read. Every installation of the
/// user that is given the same file finds the same id, and so the same game account, while nobody
/// who knows only the account's name can claim it. A file that somebody else could have written, or
/// that does not hold ids, is not used: the chooser sets it aside and says why the accounts are
/// new. Where it cannot be set aside, the sign-in fails at once and names what is in the way.
class LocalGoogleSignIn final : public QObject, public IGoogleSignIn {
 public:
  /// `account_path` keeps this installation's choice; `ids_path`, the user's ids.
  LocalGoogleSignIn(QString account_path, QString ids_path)
      : account_path_(std::move(account_path)), ids_path_(std::move(ids_path)) {}

  void Configure(const Configuration& configuration) override { configuration_ = configuration; }
  void EnableDebugLogging(bool enabled) override { debug_logging_ = enabled; }
  void SignInSilently(Done done) override;
  void SignIn(Done done) override;
  void SignOut() override;

 private:
  struct Lookup {
    QString id{};
    Outcome failure{};
  };

  /// Nobody when none was chosen, and an error when the account's id cannot be read or kept.
  Outcome SignedIn() const;
  /// The account's id, drawn the first time.
  Lookup IdOf(const QString& name) const;
  void CloseChooser(const QString& chosen_name);
  void Trace(const char* step) const;

  QString account_path_;
  QString ids_path_;
  Configuration configuration_;
  bool debug_logging_ = false;
  WeakRef<SceneObject> chooser_;
  Done pending_;
};

}  // namespace tavlin

#pragma once

#include <QObject>

#include "engine/core/weak.h"
#include "engine/scene/scene_object.h"
#include "platform/sign_in/google_sign_in.h"

namespace tavlin {

/// Stands in for Google with a chooser of local test accounts. The chosen one stays signed in,
/// across runs too, until `SignOut`.
class LocalGoogleSignIn final : public QObject, public IGoogleSignIn {
 public:
  explicit LocalGoogleSignIn(QString account_path) : account_path_(std::move(account_path)) {}

  void Configure(const Configuration& configuration) override { configuration_ = configuration; }
  void EnableDebugLogging(bool enabled) override { debug_logging_ = enabled; }
  void SignInSilently(Done done) override;
  void SignIn(Done done) override;
  void SignOut() override;

 private:
  std::optional<User> SignedInUser() const;
  void CloseChooser(const QString& chosen_name);
  void Trace(const char* step) const;

  QString account_path_;
  Configuration configuration_;
  bool debug_logging_ = false;
  WeakRef<SceneObject> chooser_;
  Done pending_;
};

}  // namespace tavlin

/*
 * Starts the settings and the preference service over the fake platform, at construction and again
 * after each relaunch, when the doubles are wired anew.
 */
#include "support/foundation.h"

#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"

namespace tavlin::test {

void Foundation::Relaunch() {
  FakePlatform::Relaunch();
  Start();
}

void Foundation::SignIn(qint64 player_id, const QString& name) {
  auto player = Player::CreateEmpty();
  player->PlayerId = player_id;
  // Player 7 gets user id 1007 and public id "PUB7", so different player ids give different users.
  player->UserId = player_id + 1000;
  player->PublicId = Format("PUB{0}", player_id);
  player->SetName(name);
  player->SetLoginFlag(true);
  AppContext::Instance().SetLocalPlayer(std::move(player));
}

void Foundation::Start() {
  // Loading the settings selects the language.
  AppContext::Instance();
  UserPreferenceService::RegisterDefault();
}

}  // namespace tavlin::test

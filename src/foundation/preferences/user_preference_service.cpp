#include "foundation/preferences/user_preference_service.h"

#include "foundation/preferences/encrypted_user_preference_service.h"
#include "foundation/preferences/engine_preference_service.h"

namespace tavlin {

void UserPreferenceService::RegisterDefault() {
  ServiceRepository::RegisterService<UserPreferenceService>(
      std::make_shared<EncryptedUserPreferenceService>(
          std::make_unique<EnginePreferenceService>()));
}

UserPreferenceService& UserPreferenceService::Registered() {
  return ServiceRepository::GetService<UserPreferenceService>();
}

}  // namespace tavlin

#include "foundation/preferences/user_preference_service.h"

#include "engine/core/log.h"
#include "foundation/preferences/encrypted_user_preference_service.h"
#include "foundation/preferences/engine_preference_service.h"

namespace tavlin {

void UserPreferenceService::RegisterDefault() {
  ServiceRepository::RegisterService<UserPreferenceService>(
      std::make_shared<EncryptedUserPreferenceService>(
          std::make_unique<EnginePreferenceService>()));
}

void UserPreferenceService::SetAsideDamaged(const QString& key, const QString& callerKey) const {
  Log::Warning("[Preferences] The value of {0} cannot be read: it was set aside", callerKey);
  MoveAside(key);
}

UserPreferenceService& UserPreferenceService::Registered() {
  return *ServiceRepository::GetService<UserPreferenceService>();
}

}  // namespace tavlin

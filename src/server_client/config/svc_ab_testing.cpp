/*
 * Draws a group once per save key and stores it, so a later change of a ratio between 0 and 1
 * moves nobody.
 */
#include "server_client/config/svc_ab_testing.h"

#include "engine/core/random.h"
#include "engine/core/wiring.h"
#include "platform/storage/key_value_store.h"

namespace tavlin {

QString SvcABTesting::GetABForTarget(const QString& saveKey, double ratio) const {
  if (ratio <= 0) return "A";
  if (ratio >= 1) return "B";

  auto& preferences = Wiring::Get<IKeyValueStore>();
  QString group = preferences.GetString(saveKey);
  if (group.isEmpty()) {
    // With a ratio of 0.25, a draw of 0.6 gives "A" and one of 0.1 gives "B".
    group = Random::Value() > ratio ? "A" : "B";
    preferences.SetString(saveKey, group);
  }
  return group;
}

}  // namespace tavlin

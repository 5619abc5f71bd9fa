#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tavlin::server {

struct World;

/// A state that ordinary play takes days to reach, given to each account as it is created.
struct Scenario {
  const char* name;
  const char* description;
  std::function<void(World&, int64_t player)> apply;
};

const std::vector<Scenario>& Scenarios();

/// For names separated by commas. Throws std::invalid_argument for one that is unknown.
std::vector<Scenario> FindScenarios(const QString& names);

/// Applies those that the server's options name.
void ApplyScenarios(World& world, int64_t player);

}  // namespace tavlin::server

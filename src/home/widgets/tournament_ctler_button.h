#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// `REWARD` is a finished tournament whose rewards are awaited.
enum class TournamentButtonKind { LEAGUE, REWARD, CUP };

/// The banner of a league or a cup above the list of games.
class TournamentCtlerButton : public Component {
 public:
  virtual void SetKind(TournamentButtonKind kind) = 0;
  void SetActive(bool active) { tavlin::SetActive(object(), active); }
  SceneObject* GetTransform() const { return object(); }

  virtual void Localize() = 0;
  virtual void LocalizeCounter() = 0;

 private:
  void OnEnable() override { Localize(); }
  void Update() override { LocalizeCounter(); }
};

}  // namespace tavlin

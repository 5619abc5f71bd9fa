#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "shell/images/raw_image_loader.h"

namespace tavlin {

/// Shows the name and the picture of this device's last guest. Both fields are optional.
class LoginFetchPlayerData : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::RawImageLoader* avatarImage MEMBER avatarImage_)
  Q_PROPERTY(tavlin::Label* guestSubText MEMBER guestSubText_)

 public:
  /// The kept name of the guest that a guest login reconnects; none when that login would make a
  /// new account, because no guest id is kept or no name was.
  static std::optional<QString> ReturningGuestName();

 protected:
  void Start() override;

 private:
  RawImageLoader* avatarImage_ = nullptr;
  Label* guestSubText_ = nullptr;
};

}  // namespace tavlin

#pragma once

namespace tavlin {

/// A panel that slides over a screen, and that the back key closes before it leaves the screen.
class ISidePanel {
 public:
  virtual ~ISidePanel() = default;

  virtual bool IsShown() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace tavlin

/*
 * Looks up its key in the skin when it awakes, when the key changes and when the skin changes, and
 * passes the result on to its object.
 */
#include "shell/behaviours/color_chooser.h"

#include "engine/core/wiring.h"
#include "engine/ui/picture.h"

namespace tavlin {

TAVLIN_QML_TYPE(ColorChooser)

void ColorChooser::SetColorKey(TavlinColorKey key) {
  colorKey_ = key;
  // Until Awake has run, the key is only stored.
  if (following_) Apply();
}

void ColorChooser::Awake() {
  following_ = true;
  Wiring::Get<IBoardSkin>().OnChangeSkin().Add(this, &ColorChooser::Apply);
  Apply();
}

void ColorChooser::Apply() {
  const IBoardSkin& skin = Wiring::Get<IBoardSkin>();
  if (!skin.IsSprite(colorKey_)) {
    QColor color = skin.GetColor(colorKey_);
    // The graphic keeps its own opacity, so a faded one stays faded under a new skin.
    color.setAlpha(ColorOf(object()).alpha());
    return SetColor(object(), color);
  }
  auto* picture = GetComponent<Picture>();
  if (const QString sprite = skin.GetSprite(colorKey_); picture && !sprite.isEmpty()) {
    picture->SetSource(sprite);
    picture->SetFit(Picture::Contain);
  }
}

}  // namespace tavlin

#include "moc_color_chooser.cpp"

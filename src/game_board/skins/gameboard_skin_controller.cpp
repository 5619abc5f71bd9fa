/*
 * Keeps one skin choice for the whole process, picked by bet type from a JSON asset, and serves
 * its colours and sprites. ChangeSkin stores the type and raises the event; controller instances,
 * which subscribe in their constructor, then rebuild their map of named colours. C++ callers use
 * the static getters or the two interfaces that Install provides.
 */
#include "game_board/skins/gameboard_skin_controller.h"

#include "engine/core/wiring.h"
#include "engine/scene/qml_type.h"
#include "foundation/colors/color_util.h"
#include "foundation/config/json_object.h"
#include "protocol/dto/game_info.h"

namespace tavlin {

namespace {

// The state behind the static methods. The type has to be a key of the skins, so the asset must
// hold a standard-bet skin.
struct Wardrobe {
  SwitchBetweenSkin skins = SwitchBetweenSkin::Parse(LoadJsonAsset("config/BoardSkins.json"));
  dto::BetTypeDto type = dto::BetTypeDto::STANDARD_BET;
  Event<> onChangeSkin;
};

// The foundation numbers the players' colours as the skin does.
static_assert(static_cast<int>(ISkinColors::Key::JELLY_PINK) == ColorChooser::JELLY_PINK);
static_assert(static_cast<int>(ISkinColors::Key::JELLY_GREEN_DARK) ==
              ColorChooser::JELLY_GREEN_DARK);

// Holds no state: each call asks the current skin, so an interface fetched once stays right after
// a change.
class SkinAccess : public ISkinColors, public IBoardSkin {
 public:
  // Relies on both enums sharing their numbers, since the cast checks nothing.
  QColor GetColor(Key key) const override { return GetColor(static_cast<TavlinColorKey>(key)); }
  QColor GetColor(TavlinColorKey key) const override { return Skin::GetColor(key); }
  QString GetSprite(TavlinColorKey key) const override { return Skin::GetSprite(key); }
  Event<>& OnChangeSkin() override { return Skin::OnChangeSkin(); }

  bool IsSprite(TavlinColorKey key) const override {
    return Skin::GetTypeValue(key) == GameBoardSkin::ValueTypeTavlinColorEnum::spriteValue;
  }

 private:
  using Skin = GameboardSkinController;
};

}  // namespace

TAVLIN_QML_TYPE(GameboardSkinController)

GameboardSkinController::GameboardSkinController() {
  // The handler gets no skin and looks it up itself. The direct call below fills the map for a
  // component created after the last change.
  OnChangeSkin().Add(this, &GameboardSkinController::ReadColors);
  ReadColors();
}

void GameboardSkinController::Install() {
  const auto access = std::make_shared<SkinAccess>();
  Wiring::Provide<ISkinColors>(access);
  Wiring::Provide<IBoardSkin>(access);
}

void GameboardSkinController::ChangeSkin(dto::BetTypeDto type) {
  auto& wardrobe = Global<Wardrobe>();
  // Current looks this type up with at, so an unknown one must be replaced before it is stored.
  wardrobe.type = wardrobe.skins.SubSkinsDico.contains(type) ? type : dto::BetTypeDto::STANDARD_BET;
  wardrobe.onChangeSkin();
}

Event<>& GameboardSkinController::OnChangeSkin() { return Global<Wardrobe>().onChangeSkin; }

const GameBoardSkin& GameboardSkinController::Current() {
  const auto& wardrobe = Global<Wardrobe>();
  return wardrobe.skins.SubSkinsDico.at(wardrobe.type);
}

void GameboardSkinController::ReadColors() {
  QVariantMap colors;
  const QMetaEnum keys = QMetaEnum::fromType<TavlinColorKey>();
  for (int index = 0; index < keys.keyCount(); ++index) {
    const auto key = static_cast<TavlinColorKey>(keys.value(index));
    // A key that the skin lacks is left out of the map, so a template that reads it gets
    // undefined.
    if (HasKey(key)) colors[keys.key(index)] = GetColor(key);
  }
  // Stores the new map and compares it with the old one, so bindings are not run again when the
  // event brings the same colours.
  if (std::exchange(colors_, colors) != colors) emit colorsChanged();
}

}  // namespace tavlin

#include "moc_gameboard_skin_controller.cpp"

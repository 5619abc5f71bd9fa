#include "game_board/skins/game_board_skin.h"

#include <QJsonObject>

#include "engine/core/log.h"
#include "protocol/dto/game_info.h"

namespace tavlin {

namespace {

constexpr auto kSprite = GameBoardSkin::ValueTypeTavlinColorEnum::spriteValue;

void AppendEntries(const QJsonObject& values,
                   std::vector<GameBoardSkin::TavlinColorUnion>& colors) {
  for (const QString& name : values.keys()) {
    const int key = QMetaEnum::fromType<TavlinColorKey>().keyToValue(name.toUtf8());
    if (key < 0) throw Error("No skin key is named " + name);
    const QString text = values[name].toString();
    using Value = GameBoardSkin::ValueTavlinColor;
    colors.push_back({static_cast<TavlinColorKey>(key),
                      text.startsWith('#') ? Value{QColor(text)} : Value{{}, text, kSprite}});
  }
}

}  // namespace

GameBoardSkin::GameBoardSkin(std::vector<TavlinColorUnion> colors) {
  if (colors.empty()) {
    Log::Warning("GameBoardSkin: script was loaded and it's empty");
    colors = Standard();
  }
  for (const auto& [key, value] : colors) colorsDico_[key] = value;
}

std::vector<GameBoardSkin::TavlinColorUnion> GameBoardSkin::Standard() {
  using enum TavlinColorKey;
  return {{BACK, {0xFFFFFF}},
          {GAMEBOARD_SCORE, {0x242424}},
          {GAMEBOARD_MENU_PICTO, {0x818181}},
          {GAMEBOARD_DARK, {0xEFEFEF}},
          {GAMEBOARD_LIGHT, {0xFFFFFF}},
          // The dark and the light grey, times 0.88; no byte value is exactly either.
          {GAMEBOARD_DARK_OVER, {QColor::fromRgbF(0.82478434f, 0.82478434f, 0.82478434f)}},
          {GAMEBOARD_LIGHT_OVER, {QColor::fromRgbF(0.88f, 0.88f, 0.88f)}},
          {GAMEBOARD_STAR, {0xFED000}},
          {GAMEBOARD_VORTEX, {0xD4D4D4}},
          {GAMEBOARD_CENTER, {0xD4D4D4}},
          {JELLY_PINK, {0xFE2264}},
          {JELLY_BLUE, {0x389AC8}},
          {JELLY_YELLOW, {0xF9BF3B}},
          {JELLY_GREEN, {0x35CC6F}},
          {JELLY_PINK_DARK, {0xB60032}},
          {JELLY_BLUE_DARK, {0x00628B}},
          {JELLY_YELLOW_DARK, {0xF49700}},
          {JELLY_GREEN_DARK, {0x0A7C36}},
          {BACK_OVER, {.valueType = kSprite}},
          {GAMEBOARD_CELL_LIGHT, {0xFFFFFF}},
          {GAMEBOARD_CELL_DARK, {0xEFEFEF}},
          {GAMEBOARD_OUTLINE, {0xD4D4D4}}};
}

const GameBoardSkin::ValueTavlinColor& GameBoardSkin::ValueOf(TavlinColorKey key) const {
  const auto found = colorsDico_.find(key);
  if (found == colorsDico_.end()) throw Error(Format("The skin has no key {0}", key));
  return found->second;
}

SwitchBetweenSkin SwitchBetweenSkin::Parse(const QJsonObject& asset) {
  SwitchBetweenSkin skins;
  for (const QString& name : asset.keys()) {
    const auto type = dto::Parse<dto::BetTypeDto>(name);
    if (!type) continue;
    auto colors = GameBoardSkin::Standard();
    AppendEntries(asset["all"].toObject(), colors);
    AppendEntries(asset[name].toObject(), colors);
    skins.SubSkinsDico.emplace(*type, std::move(colors));
  }
  return skins;
}

}  // namespace tavlin

/*
 * Builds the deployment settings from two JSON assets on first need and lays overrides over them.
 * A `Deployment` puts a switch over the bundles ahead of the common list inside one union, and
 * keeps its own pointers to the current bundle and the common list. Reads go through the union,
 * while overrides write straight into one of those two lists, and since the objects are shared the
 * next read sees the change. Text and file overrides both end in `Deployment::Override`, which
 * checks key and type before it writes.
 */
#include "foundation/config/config_manager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "engine/core/global.h"
#include "engine/core/wiring.h"
#include "foundation/config/common_config_asset.h"
#include "foundation/config/json_object.h"
#include "foundation/config/switch_between_config_asset.h"
#include "foundation/config/union_config_asset.h"
#include "platform/system/device.h"

namespace tavlin {
namespace {

using ValueType = CommonConfigAsset::ValueTypeEnum;
using ValueUnion = CommonConfigAsset::ValueUnion;

/// Whether `value` can stand in for `authored`. Any number can for another.
bool HaveSameType(const ValueUnion& value, const ValueUnion& authored) {
  // Folds int into float before the comparison, so 2.5 may replace an authored 2 and 2 an authored
  // 2.5, while a string or a boolean may replace neither.
  const auto kind = [](ValueType type) {
    return type == ValueType::intValue ? ValueType::floatValue : type;
  };
  return kind(value.valueType) == kind(authored.valueType);
}

class Deployment {
 public:
  Deployment() {
    const QJsonObject flavours = LoadJsonAsset("config/Bundles.json");
    const QString current = flavours["currentbundleId"].toString();
    const QJsonObject subconfigs = flavours["subconfigs"].toObject();
    std::vector<BundleIdToAbstractConfig> bundles;
    for (const QString& id : subconfigs.keys()) {
      auto bundle = std::make_shared<CommonConfigAsset>(subconfigs[id].toObject());
      // Takes its share of the pointer before the next line moves it away.
      if (id == current) bundle_ = bundle;
      bundles.push_back({id, std::move(bundle)});
    }
    // The order sets the priority: a key in the current bundle hides the same key in the common
    // list. `common_` is already loaded here, as member initializers run before the constructor
    // body.
    config_.emplace(std::vector<std::shared_ptr<AbstractConfigAsset>>{
        std::make_shared<SwitchBetweenConfigAsset>(current, bundles), common_});
  }

  AbstractConfigAsset& config() { return *config_; }

  /// An override replaces the entry in its own list, so that references to it follow.
  CommonConfigAsset& ListOf(const QString& key) {
    // Going through the union first also makes an unmatched current id throw, so `bundle_` is not
    // null on the next line.
    if (!config_->HasKey(key)) throw Error("Unknown setting " + key);
    return bundle_->HasKey(key) ? *bundle_ : *common_;
  }

  void Override(const QString& key, const QJsonValue& json) {
    CommonConfigAsset& list = ListOf(key);
    const auto value = ValueUnion::FromJson(json);
    // The undefined value is tested on its own, because it stands for text that could not be read
    // and must be refused whatever the authored type is.
    if (json.isUndefined() || !HaveSameType(value, list.Entry(key))) {
      throw Error("Wrong type of value for setting " + key);
    }
    list.SetEntry(key, value);
  }

 private:
  std::shared_ptr<CommonConfigAsset> common_ =
      std::make_shared<CommonConfigAsset>(LoadJsonAsset("config/Common.json"));
  std::shared_ptr<CommonConfigAsset> bundle_;
  std::optional<UnionConfigAsset> config_;
};

}  // namespace

AbstractConfigAsset& ConfigManager::Config() { return Global<Deployment>().config(); }

void ConfigManager::Override(const QString& key, const QString& text) {
  auto& deployment = Global<Deployment>();
  // A string setting takes the text as it is, without quotes: "12" stays the string "12" and is
  // not read as a number.
  if (deployment.ListOf(key).Entry(key).valueType == ValueType::stringValue) {
    return deployment.Override(key, text);
  }
  // Qt reads a bare value only inside an array.
  deployment.Override(key, QJsonDocument::fromJson('[' + text.toUtf8() + ']').array().at(0));
}

void ConfigManager::OverrideFromFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) throw Error(Format("{0}: {1}", path, file.errorString()));
  const QJsonObject values = ParseAuthoredObject(file.readAll(), path);
  for (const QString& key : values.keys()) {
    try {
      // Members are applied one by one, so those before a refused one stay in force when the error
      // leaves this loop.
      Global<Deployment>().Override(key, values[key]);
    } catch (const Error& error) {
      // The player may not know that the file is there.
      throw Error(Format("{0}: {1}", path, error.message()));
    }
  }
}

QString ConfigManager::BUNDLE_VERSION() { return Wiring::Get<IDevice>().AppVersion(); }

}  // namespace tavlin

#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <variant>
#include <vector>

namespace tavlin {

/// What a screen is opened with.
using LevelParams = QMap<QString, QString>;

/// Is given the name of the level whose screen failed to initialise.
using LoadFailedHandler = std::function<void(const QString& viewName)>;

enum class ViewTransitionDirection { None, RightToLeft, LeftToRight };

/// The options of a switch: `SwitchToLevel("Home", {ViewConstants::ForceReload})`.
namespace ViewConstants {

struct ForceReloadOption {
  bool Value = false;
};

struct DontPushToHistoryOption {
  bool Value = false;
};

/// Accepted and ignored: switches are not animated.
struct TransitionDirectionOption {
  ViewTransitionDirection Value = ViewTransitionDirection::None;
};

using LoadOption =
    std::variant<ForceReloadOption, DontPushToHistoryOption, TransitionDirectionOption>;
using LoadOptions = std::vector<LoadOption>;

inline constexpr ForceReloadOption ForceReload{true};
inline constexpr DontPushToHistoryOption DontPushToHistory{true};
inline constexpr TransitionDirectionOption DefaultDirection;
inline constexpr TransitionDirectionOption DirectionNone;
inline constexpr TransitionDirectionOption DirectionForward{ViewTransitionDirection::RightToLeft};
inline constexpr TransitionDirectionOption DirectionBack{ViewTransitionDirection::LeftToRight};

}  // namespace ViewConstants
}  // namespace tavlin

import QtQuick
import Tavlin

// A time beside a clock.
Row {
    id: timer

    property alias label: label
    property alias icon: icon
    property color ink: Theme.ink
    property real size: Theme.heading

    spacing: size * 0.25

    Icon { id: icon; anchors.verticalCenter: label.verticalCenter; name: "timer"; size: timer.size * 1.15; color: timer.ink }
    Label { id: label; size: timer.size; color: timer.ink }
}

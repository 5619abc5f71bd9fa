import QtQuick
import Tavlin

// Shades the box that it lies in while `control` is hovered or pressed.
Box {
    required property Selectable control

    anchors.fill: parent
    radius: parent.radius
    color: Theme.navy
    visible: control.pressed || control.hovered
    opacity: control.pressed ? 0.12 : 0.05
}

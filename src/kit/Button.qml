import QtQuick
import Tavlin

// A slab to click. A screen has one in Theme.primary; the quiet ones are Theme.paper on white and
// Theme.card on paper.
Clickable {
    id: button

    property color color: Theme.primary
    property alias text: label.text
    property alias label: label
    property string icon
    property color ink: Theme.inkOn(color)

    implicitWidth: Math.max(height, row.fullWidth + 2 * Theme.margin)
    implicitHeight: Theme.buttonHeight

    Slab {
        anchors.fill: parent
        radius: Math.min(Theme.radius, button.height * 0.3)
        sunk: button.pressed
        color: !button.interactable ? Theme.paperDeep
             : !button.hovered ? button.color
             : Theme.isLight(button.color) ? Qt.darker(button.color, 1.04) : Qt.lighter(button.color, 1.1)

        Row {
            id: row

            readonly property real iconWidth: button.icon ? glyph.width + (label.text ? spacing : 0) : 0
            readonly property real fullWidth: iconWidth + label.implicitWidth

            anchors.centerIn: parent
            spacing: 16

            Icon {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                visible: button.icon !== ""
                name: button.icon
                size: label.size * 1.3
                color: label.color
            }
            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - row.iconWidth - 1.5 * Theme.gap)
                size: button.height < 120 ? Theme.body : Theme.heading
                color: button.interactable ? button.ink : Theme.inkFaint
            }
        }
    }
}

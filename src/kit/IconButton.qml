import QtQuick
import Tavlin

// A round button that is just an icon, bare or on a disc of `color`.
Clickable {
    id: button

    property alias icon: glyph.name
    property color ink: Theme.inkSoft
    property color color: Theme.clear

    implicitWidth: 112
    implicitHeight: 112

    Box {
        anchors.fill: parent
        radius: height / 2
        color: button.color
        Highlight { control: button }
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        size: button.height * 0.62
        color: button.ink
        opacity: button.interactable ? 1 : 0.35
    }
}

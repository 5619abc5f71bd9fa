import QtQuick
import Tavlin

// A row of a menu: an icon, a text, and a chevron unless something else goes at its right end.
CardButton {
    id: row

    property alias icon: glyph.name
    property alias iconColor: glyph.color
    property alias text: label.text
    property alias label: label
    property bool chevron: true
    property real trailingWidth: 64

    width: parent.width
    implicitHeight: 140

    Icon {
        id: glyph
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.blueDark
    }
    Label {
        id: label
        x: glyph.name ? glyph.x + glyph.width + 32 : Theme.margin
        width: row.width - x - row.trailingWidth - Theme.margin - Theme.gap
        height: row.height
        color: row.interactable ? Theme.ink : Theme.inkFaint
    }
    Icon {
        visible: row.chevron
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
    }
}

import QtQuick
import Tavlin

// One of the three tabs at the bottom of the home screen.
Checkable {
    id: tab

    required property int place
    property alias icon: glyph.name
    property alias glyph: glyph
    property alias key: caption.key
    readonly property color ink: isOn ? Theme.blueDark : Theme.inkSoft

    x: place * width
    width: parent.width / 3
    height: parent.height
    group: parent

    Box {
        anchors.centerIn: glyph
        width: tab.isOn ? 176 : 132
        height: 96
        radius: height / 2
        color: tab.isOn || tab.pressed ? Theme.bluePale : tab.hovered ? Theme.paper : Theme.clear
        Behavior on width { NumberAnimation { duration: Theme.quick } }
    }
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        size: 76
        color: tab.ink
    }
    Label {
        x: Theme.gap
        y: 120
        width: tab.width - 2 * x
        align: Text.AlignHCenter
        size: Theme.caption
        color: tab.ink
        UiLocalize { id: caption }
    }
}

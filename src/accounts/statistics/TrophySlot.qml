import QtQuick
import Tavlin

// A trophy on a length of shelf, with its name and how often it was won.
Item {
    id: slot

    property alias picture: picture
    property alias name: name
    property alias counter: counter
    property alias count: count.label

    width: 188
    height: 196

    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: 136; height: width }
    Box { x: -8; y: 134; width: slot.width + 16; height: 14; radius: 7; color: Theme.paperDeep }
    Label {
        id: name
        x: 4; y: 152; width: slot.width - 8
        align: Text.AlignHCenter
        size: Theme.small
        color: counter.visible ? Theme.ink : Theme.inkFaint
    }
    Box {
        id: counter
        x: slot.width - width - 8
        y: 66
        width: count.width + 12
        height: count.height + 12
        radius: height / 2
        visible: false
        color: Theme.gold

        Badge { id: count; anchors.centerIn: parent; height: 46; color: Theme.card }
    }
}

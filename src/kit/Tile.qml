import QtQuick
import Tavlin

// A letter tile. The second seat's tiles carry a dot, so that colour is never the only cue.
Slab {
    id: tile

    property alias letter: label.text
    property alias label: label
    property bool dotted: false

    implicitWidth: 116
    implicitHeight: 116
    color: Theme.blue
    radius: width * 0.19
    edge: height * 0.075

    Label {
        id: label
        anchors.centerIn: parent
        size: tile.height * 0.58
        color: Theme.inkOn(tile.color)
    }
    Box {
        visible: tile.dotted
        x: tile.width * 0.76
        y: tile.width * 0.11
        width: tile.width * 0.13
        height: width
        radius: width / 2
        color: label.color
    }
}

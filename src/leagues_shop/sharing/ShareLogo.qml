import QtQuick
import Tavlin

// The game's name in tiles, which signs a shared picture.
Row {
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 10

    Repeater {
        model: ["T", "A", "V", "L", "I", "N"]

        Tile {
            required property string modelData
            required property int index

            width: 88
            height: width
            letter: modelData
            color: index < 3 ? Theme.blue : Theme.pink
        }
    }
}

import QtQuick
import Tavlin

// The row for a refused word's tiles, which shrinks when the word is long.
Row {
    property alias tile: template

    objectName: "refusedWord"
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 8
    scale: Math.min(1, parent.width / Math.max(1, width))

    Component {
        id: template

        Tile {
            id: tile

            color: Theme.silver

            PopupWrongWordUseJokersLetterController {
                background: tile
                letter: tile.label
                blue: Theme.blue
                green: Theme.mint
                orange: Theme.orange
                pink: Theme.pink
            }
        }
    }
}

import QtQuick
import Tavlin

// The row for a refused word's tiles, which shrinks when the word is long.
Row {
    property Component tile: Tile {
        id: letter

        color: Theme.silver

        PopupWrongWordUseJokersLetterController {
            background: letter
            letter: letter.label
            blue: Theme.blue
            green: Theme.mint
            orange: Theme.orange
            pink: Theme.pink
        }
    }

    objectName: "refusedWord"
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 8
    scale: Math.min(1, parent.width / Math.max(1, width))
}

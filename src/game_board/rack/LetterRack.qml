import QtQuick
import Tavlin

// The tray under the board, whose slots share its width.
Box {
    id: tray

    required property GameboardSkinController skin
    readonly property alias letters: letters
    readonly property alias dropHandler: dropHandler

    component Place: Item {
        required property int index
        required property int count

        x: (parent.width - count * width) / 2 + index * width
        y: (parent.height - height) / 2
        width: Math.min(parent.height, parent.width / count)
        height: width
    }

    width: 1045
    height: 180
    radius: Theme.radius
    color: skin.colors.GAMEBOARD_DARK

    Item { id: backs; anchors { fill: parent; margins: 10 } }
    Item { id: fronts; anchors.fill: backs }

    RackDropHandler { id: dropHandler }
    RackLettersBuilder {
        id: letters

        rackDropHandler: dropHandler
        containerBack: backs
        containerFront: fronts
        letterPrefab: LetterTile {}
        lettersBackPrefab: Place {
            Box {
                anchors { fill: parent; margins: parent.width * 0.045 }
                radius: width * 0.2
                color: tray.skin.colors.GAMEBOARD_DARK_OVER
            }
        }
        lettersFrontPrefab: Place {
            CellContainer {}
            RackCellDropHandler {}
        }
    }
}

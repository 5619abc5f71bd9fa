import QtQuick
import Tavlin

// The board with its cells and tiles. It is built for its own size: use `scale` for another.
Item {
    id: grid

    readonly property alias builder: builder
    readonly property alias letters: letters
    readonly property alias skin: boardSkin

    signal starClicked
    signal vortexClicked

    width: 1045
    height: width

    GameboardSkinController { id: boardSkin }

    // Square, so that it is not painted again under every cell that changes.
    Rectangle { anchors.fill: parent; color: boardSkin.colors.GAMEBOARD_OUTLINE }

    // Shows between the cells while a vortex ripples through them.
    Rectangle {
        id: cellFloor

        x: 5
        y: x
        width: grid.width - 2 * x
        height: width
        color: boardSkin.colors.GAMEBOARD_VORTEX
    }

    Item {
        anchors.fill: cellFloor

        FixedBoardBuilder {
            id: builder

            cellPrefab: BoardCell {
                floor: cellFloor
                skin: boardSkin

                CellContainer {}
            }
            specialCellPrefab: BoardCell {
                id: special

                floor: cellFloor
                skin: boardSkin

                SpecialCellContainer { button: button }
                Clickable {
                    id: button

                    z: -1
                    anchors.fill: parent
                    onClicked: special.isStar ? grid.starClicked() : grid.vortexClicked()
                }
            }
        }

        BoardLettersBuilder { id: letters; boardBuilder: builder; letterPrefab: LetterTile {} }
    }
}

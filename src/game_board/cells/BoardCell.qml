import QtQuick
import Tavlin

// A cell without its container. Its background lies on the board's `floor`, so that no neighbour
// covers a tile that swells.
Item {
    id: cell

    required property Item floor
    required property GameboardSkinController skin
    property alias place: builder.place
    readonly property alias isStar: builder.isStar

    x: place.x * width
    height: width

    Rectangle {
        id: background

        parent: cell.floor
        x: cell.x
        y: cell.place.y * cell.height
        // The overlap keeps rounding from opening a seam.
        width: cell.width + 1
        height: width
        scale: 0.45 + 0.55 * cell.scale
        // Too small to round anything, but it keeps the software renderer from counting the square
        // as opaque. While the ripple scales eighty-one of them at once, hiding what lies under
        // them would cost more in the sums of changed areas than drawing the floor does.
        radius: 0.001
    }

    Picture {
        anchors.centerIn: parent
        width: cell.width * (builder.isStart ? 0.5 : 0.64)
        height: width
        visible: source !== ""
        // A click on the symbol is for the button under it.
        Scene.blocksRaycasts: false
        source: builder.isStar ? "board/star" : builder.isVortex ? "board/vortex" : builder.isStart ? "board/centre" : ""
        color: source === "" ? Theme.clear
             : builder.isStar ? cell.skin.colors.GAMEBOARD_STAR
             : builder.isVortex ? cell.skin.colors.GAMEBOARD_VORTEX : cell.skin.colors.GAMEBOARD_CENTER
    }

    FixedCellBuilder { id: builder; background: background }
    Animator { machine: "prefabs/board/CellMachine" }
    CellAnim { exclusive: false }
}

import QtQuick
import Tavlin

// A scrap of board to illustrate a rule. In `rows` a capital is the player's tile and a small letter
// the opponent's; "*" is a star, "@" a vortex, "?" a hinted cell and "." an empty one. During a game
// the tiles take that game's seat colours, and the second seat's carry the dot, as on the board.
Box {
    id: sketch

    property var rows: []
    property real cellSize: 104
    readonly property color mine: seats.known ? seats.mine : Theme.pink
    readonly property color theirs: seats.known ? seats.theirs : Theme.blue
    readonly property bool mineDotted: seats.known && seats.mineDotted

    width: grid.width + 2 * grid.x
    height: grid.height + 2 * grid.y
    radius: cellSize * 0.3
    color: Theme.paper

    SeatColors { id: seats }

    Grid {
        id: grid

        x: sketch.cellSize * 0.14
        y: x
        columns: sketch.rows[0].length
        spacing: sketch.cellSize * 0.06

        Repeater {
            model: sketch.rows.join("").split("")

            Box {
                id: cell

                required property string modelData
                readonly property bool mine: modelData !== modelData.toLowerCase()
                readonly property bool theirs: modelData !== modelData.toUpperCase()

                width: sketch.cellSize
                height: width
                radius: tile.radius
                color: modelData === "?" ? Qt.alpha(Theme.joker, 0.16) : Theme.card

                Picture {
                    anchors { fill: parent; margins: cell.width * 0.14 }
                    source: ({ "*": "board/star", "@": "board/vortex" })[cell.modelData] ?? ""
                    color: cell.modelData === "*" ? Theme.gold : Theme.purple
                }
                Icon {
                    anchors.centerIn: parent
                    visible: cell.modelData === "?"
                    name: "lightbulb"
                    size: cell.width * 0.72
                    color: Theme.joker
                }
                Tile {
                    id: tile

                    objectName: "sketchTile_" + cell.modelData
                    anchors.fill: parent
                    visible: cell.mine || cell.theirs
                    letter: cell.modelData.toUpperCase()
                    color: cell.mine ? sketch.mine : sketch.theirs
                    dotted: cell.mine === sketch.mineDotted
                }
            }
        }
    }
}

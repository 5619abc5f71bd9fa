import QtQuick
import Tavlin

// A help button, and what it does to the board.
Row {
    id: sketch

    // An automatic play, or else a hint.
    property bool autoplay: false

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 16

    Slab {
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.buttonHeight
        height: width
        color: Theme.paper

        Icon { anchors.centerIn: parent; name: sketch.autoplay ? "auto_fix_high" : "lightbulb"; size: 84; color: Theme.joker }
    }
    Icon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_forward" }
    BoardSketch {
        cellSize: 92
        // The opponent's word down, and the player's across it.
        rows: {
            const theirs = qsTrId("Txt.Sketch.Help.Theirs").toLowerCase()
            const across = sketch.autoplay ? qsTrId("Txt.Sketch.Help.Mine") : "???" + theirs[1] + "?"
            return ["..." + theirs[0] + ".", across, "..." + theirs[2] + "."]
        }
    }
}

import QtQuick
import Tavlin

// A bubble of the score preview. The item is the point of the bubble, on the corner of a cell.
Item {
    id: icon

    property alias boardBuilder: mover.boardBuilder
    // The bubble of the letters taken, which hangs below the cell.
    property bool taken: false
    readonly property alias mover: mover
    readonly property alias score: score

    visible: false
    onVisibleChanged: if (visible) appear.restart()

    MovePopupIconOnLetter { id: mover; iconPositivePoint: icon.taken; anim: tint }
    IconScore { id: score; scoreIcon: label }
    NumberAnimation on scale { id: appear; running: false; from: 0.3; to: 1; duration: 200; easing.type: Easing.OutBack }

    Box {
        id: bubble

        x: mover.mirrored ? 24 - width : -24
        y: icon.taken ? -24 : 24 - height
        width: label.implicitWidth + 44
        height: 68
        radius: height / 2
        borderWidth: 5
        borderColor: Theme.light

        IconChangeColor { id: tint }
        Label { id: label; anchors.centerIn: parent; size: 38; color: Theme.inkOn(bubble.color) }
    }
}

import QtQuick
import Tavlin

// A bubble of the score preview. The item is the bubble's centre, which stands on empty cells.
Item {
    id: icon

    // The bubble of the letters taken.
    property bool taken: false
    readonly property alias mover: mover
    readonly property alias score: score
    readonly property alias bubbleWidth: bubble.width

    visible: false
    onVisibleChanged: if (visible) appear.restart()

    MovePopupIconOnLetter { id: mover; iconPositivePoint: icon.taken; anim: tint }
    IconScore { id: score; scoreIcon: label }
    NumberAnimation on scale { id: appear; running: false; from: 0.3; to: 1; duration: 200; easing.type: Easing.OutBack }

    Box {
        id: bubble

        objectName: "bubble"
        x: -width / 2
        y: -height / 2
        width: label.implicitWidth + 44
        height: 68
        radius: height / 2
        borderWidth: 5
        borderColor: Theme.light

        IconChangeColor { id: tint }
        Label { id: label; anchors.centerIn: parent; size: 38; color: Theme.inkOn(bubble.color) }
    }
}

// Template: prefabs/Spinner
import QtQuick
import Tavlin

// Three tiles that hop in turn.
Box {
    id: spinner

    property real phase

    objectName: "Spinner"
    anchors.centerIn: parent
    width: 280
    height: 170
    radius: 56
    color: Theme.navy

    SpinnerController {}
    Animator {
        AnimState {
            name: "Hop"; duration: 0.9; loop: true
            Track { property: "phase"; keys: [[0, 0], [1, 1]] }
        }
    }
    Repeater {
        model: [Theme.blue, Theme.pink, Theme.gold]

        Slab {
            required property int index
            required property color modelData

            x: 44 + 70 * index
            y: 70 - 34 * Math.max(0, Math.sin(2 * Math.PI * (spinner.phase - index / 5)))
            width: 52
            height: 54
            radius: 13
            edge: 6
            color: modelData
        }
    }
}

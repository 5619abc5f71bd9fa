import QtQuick
import Tavlin

// Lies behind the top of a list: it grows with the pull, and turns while the list is refreshed.
Item {
    id: spinner

    property alias marker: marker
    property alias animator: animator

    signal stopped

    objectName: "refreshSpinner"
    width: 160
    height: 160

    KesScrollRectInclusionTester { id: marker }
    SimpleEventBehavior { onInvoked: spinner.stopped() }
    Animator {
        id: animator

        AnimState {
            name: "Pull"; duration: 1
            Track { target: disc; property: "scale"; keys: [[0, 0], [0.2, 0], [1, 1]] }
            Track { target: arrow; property: "rotation"; keys: [[0, -270], [1, 0]] }
        }
        AnimState {
            name: "Refresh"; duration: 0.6; loop: true
            Track { target: disc; property: "scale"; keys: [[0, 1]] }
            Track { target: arrow; property: "rotation"; keys: [[0, 0], [1, 360]] }
        }
        AnimState {
            name: "Done"; duration: 0.15; next: "Pull"
            Track { target: disc; property: "scale"; keys: [[0, 1], [1, 0, Easing.InQuad]] }
            PullToRefreshAnimationBehavior {}
        }
        AnimTransition { from: "Pull"; to: "Refresh"; when: "isRefreshing" }
        AnimTransition { from: "Refresh"; to: "Done"; when: "!isRefreshing"; exitTime: 1 }
    }

    Box {
        id: disc
        anchors.centerIn: parent
        width: 104
        height: 104
        radius: 52
        scale: 0
        color: Theme.card
        Icon { id: arrow; anchors.centerIn: parent; name: "refresh"; size: 72; color: Theme.blueDark }
    }
}

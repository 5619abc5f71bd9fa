import QtQuick
import Tavlin

// The root of every popup's template, with the state machine that they all share. Put the
// controller and a PopupFrame (or anything else) inside.
Item {
    id: popup

    property real presence: 0
    property real prominence: 1

    width: parent.width
    height: parent.height
    opacity: presence * prominence

    Animator {
        AnimState {
            name: "Show"; duration: 0.22; next: "Open"
            Track { property: "presence"; keys: [[0, 0], [0.6, 1]] }
            Track { property: "scale"; keys: [[0, 0.88], [1, 1, Easing.OutBack]] }
            CanvasPopupBehaviour { method: CanvasPopupBehaviour.SHOWN }
        }
        AnimState { name: "Open" }
        AnimState {
            name: "Valid"; when: "Valid"; duration: 0.15; next: "Hidden"
            Track { property: "presence"; keys: [[1, 0]] }
            Track { property: "scale"; keys: [[1, 1.05, Easing.OutQuad]] }
            CanvasPopupBehaviour { method: CanvasPopupBehaviour.HIDDEN }
        }
        AnimState {
            name: "Cancel"; when: "Cancel"; duration: 0.15; next: "Hidden"
            Track { property: "presence"; keys: [[1, 0]] }
            Track { property: "scale"; keys: [[1, 0.9, Easing.InQuad]] }
            CanvasPopupBehaviour { method: CanvasPopupBehaviour.HIDDEN }
        }
        AnimState { name: "Hidden" }

        // A paused popup fades away: two white cards on top of each other read as one.
        AnimLayer {
            AnimState {
                name: "Front"; when: "!Pause"; duration: 0.15
                Track { property: "prominence"; keys: [[1, 1]] }
            }
            AnimState {
                name: "Behind"; when: "Pause"; duration: 0.15
                Track { property: "prominence"; keys: [[1, 0]] }
            }
        }
    }
}

// Template: prefabs/board/CellMachine
import QtQuick
import Tavlin

// The states of every BoardCell: it counts down the beats until the ripple reaches it, spins its
// tile away, and comes back empty.
AnimLayer {
    component Beat: AnimState {
        duration: 0.06

        MessageOnExitBehavior { message: "DecCounter" }
    }

    component Spin: AnimState {
        id: spin

        property real angle

        duration: 0.3
        next: "Return"

        Track { property: "rotation"; keys: [[0, 0], [1, spin.angle, Easing.InQuad]] }
        Track { property: "scale"; keys: [[0, 1], [1, 0, Easing.InQuad]] }
        MessageOnExitBehavior { message: "VortexLetter" }
    }

    AnimState { name: "Still"; tag: "FinishState" }
    Beat { name: "WaitLeft"; when: "VortexLeft"; next: "WaitLeft" }
    Beat { name: "WaitRight"; when: "VortexRight"; next: "WaitRight" }
    Spin { name: "SpinLeft"; angle: -160 }
    Spin { name: "SpinRight"; angle: 160 }
    AnimState {
        name: "Return"; duration: 0.2; next: "Still"
        Track { property: "rotation"; keys: [[0, 0]] }
        Track { property: "scale"; keys: [[1, 1, Easing.OutQuad]] }
    }
    AnimTransition { from: "WaitLeft"; to: "SpinLeft"; when: "Counter == 0" }
    AnimTransition { from: "WaitRight"; to: "SpinRight"; when: "Counter == 0" }
}

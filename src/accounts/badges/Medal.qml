import QtQuick
import Tavlin

// The medal that a player holds: hidden until `apply.SetMedalType`.
Picture {
    property alias apply: apply

    implicitWidth: 56
    implicitHeight: implicitWidth
    visible: false

    ApplyMedalImage { id: apply }
    Animator {
        AnimState { name: "None" }
        AnimState {
            name: "MostActive"; duration: 0.25
            Track { property: "source"; keys: [[0, "textures/medals/most_active"]] }
            Track { property: "scale"; keys: [[0, 0.6], [1, 1, Easing.OutBack]] }
        }
        AnimState {
            name: "BestPlayer"; duration: 0.25
            Track { property: "source"; keys: [[0, "textures/medals/best_player"]] }
            Track { property: "scale"; keys: [[0, 0.6], [1, 1, Easing.OutBack]] }
        }
        AnimTransition { to: "MostActive"; when: "medalType == 0" }
        AnimTransition { to: "BestPlayer"; when: "medalType == 1" }
    }
}

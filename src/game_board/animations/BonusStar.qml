import QtQuick
import Tavlin

// A star that rises from its cell and curves away to a player's counter.
Picture {
    width: 96
    height: width
    source: "board/star"
    opacity: 0

    BonusScoreAnimation { id: flight }

    Animator {
        AnimState { name: "Unseen"; tag: "FinishState" }
        AnimState {
            name: "Fly"; when: "Launch"; duration: 0.75; next: "Arrived"
            Track { property: "opacity"; keys: [[0.1, 1]] }
            Track { property: "scale"; keys: [[0, 0.4], [0.3, 1.6, Easing.OutBack], [1, 0.55, Easing.InQuad]] }
            Track { property: "rotation"; keys: [[0.3, 0], [1, 216]] }
            Track { target: flight; property: "speedX"; keys: [[0.3, 0], [1, 1, Easing.InOutSine]] }
            Track { target: flight; property: "speedY"; keys: [[0.3, 0], [1, 1, Easing.InCubic]] }
        }
        AnimState { name: "Arrived"; tag: "FinishState"; onEntered: flight.ConfirmFinished() }
    }
}

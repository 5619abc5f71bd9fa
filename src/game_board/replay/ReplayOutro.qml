// Template: prefabs/board/ReplayOutro
import QtQuick
import Tavlin

// A replay's result on two score panels, with a cup above the winner's.
Card {
    id: outro

    component Cup: Icon { y: Theme.gap; name: "emoji_events"; size: 110; color: Theme.gold }

    width: 1000
    height: 360

    GameboardSkinController { id: boardSkin }
    OutroController {
        id: controller

        playerLeftController: one.builder
        playerRightController: two.builder
        playerLeftCup: leftCup
        playerRightCup: rightCup
    }

    Cup { id: leftCup; objectName: "leftCup"; x: one.x + 29 }
    Cup { id: rightCup; objectName: "rightCup"; x: two.x + two.width - width - 29 }
    ScorePanel { id: one; objectName: "leftPanel"; x: Theme.margin; y: 150; skin: boardSkin }
    ScorePanel { id: two; objectName: "rightPanel"; x: outro.width - width - one.x; y: one.y; skin: boardSkin; mirrored: true }

    Animator {
        AnimState {
            name: "Appear"; duration: 0.4; next: "Shown"
            Track { property: "scale"; keys: [[0, 0.8], [1, 1, Easing.OutBack]] }
            Cue { onReached: controller.outroFinished() }
        }
        AnimState { name: "Shown" }
    }
}

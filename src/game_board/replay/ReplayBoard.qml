import QtQuick
import Tavlin

// The play area of a replay, with the note that tells of a pass.
PlayArea {
    id: area

    objectName: "ReplayBoard"
    board.enabled: false
    rack.enabled: false
    onPlayerClicked: replay.OnPlayer1Clicked()
    onOpponentClicked: replay.OnPlayer2Clicked()

    ReplayController {
        id: replay

        boardLettersBuilder: area.boardLettersBuilder
        rackLettersBuilder: area.rackLettersBuilder
        betBuilder: area.betBuilder
        playerScoreBuilder: area.playerScoreBuilder
        opponentScoreBuilder: area.opponentScoreBuilder
        gameboardAnimManager: area.animManager
        deltaAnimator: area.deltaAnimator
        infoPopupAnim: noteAnim
        infoPopupText: noteText
        infoPopupImage: noteAvatar.controller
        infoPopupTextPassLocKey: "Txt.Replay.Pass"
        infoPopupTextPass2LocKey: "Txt.Replay.Pass2"
        infoPopupTextPass3LocKey: "Txt.Replay.Pass3"
    }

    Box {
        id: note

        objectName: "passNote"
        anchors.centerIn: area.board
        width: 880
        height: Math.max(220, noteText.height + 2 * Theme.margin)
        radius: Theme.radius
        color: Theme.navy
        opacity: 0
        Scene.blocksRaycasts: false

        PlayerAvatar { id: noteAvatar; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter }
        Label { id: noteText; x: 210; width: note.width - x - Theme.margin; anchors.verticalCenter: parent.verticalCenter; wrap: true; color: Theme.light }

        AnimBehavior { id: noteAnim }
        Animator {
            AnimState { name: "Hidden"; tag: "FinishState" }
            AnimState {
                name: "Shown"; when: "Launch"; duration: 1.8; next: "Hidden"
                Track { property: "opacity"; keys: [[0.1, 1], [0.9, 1], [1, 0]] }
                Track { property: "scale"; keys: [[0, 0.85], [0.14, 1, Easing.OutBack]] }
            }
        }
    }
}

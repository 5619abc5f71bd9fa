import QtQuick
import Tavlin

// A player's avatar, score and stars, with the animations that count a move. The opponent's is
// `mirrored`.
Clickable {
    id: panel

    required property GameboardSkinController skin
    property bool mirrored: false
    readonly property alias picture: avatar
    readonly property alias builder: builder
    readonly property alias anims: anims

    // Where something of that width begins that stands `inset` from the panel's outer edge.
    function place(inset: real, itemWidth: real): real {
        return mirrored ? width - inset - itemWidth : inset
    }

    component Rest: AnimState { name: "Rest"; tag: "FinishState" }
    component Swell: Track { property: "scale"; keys: [[0.4, 1.35, Easing.OutQuad], [1, 1, Easing.OutBack]] }

    width: 430
    height: 172

    PlayerScoreBuilder {
        id: builder

        playerAvatar: avatar.controller
        playerScoreText: score
        playerStarText: stars
        playerTargetText: target
        animMask: ring
    }

    ScorePanelAnims {
        id: anims

        starAnim: starAnim
        scoreAnim: scoreAnim
        scoreDiffAnim: diffAnim
        scoreDiffEndAnim: diffEndAnim
        starToScoreAnim: starToScoreAnim
    }

    Box {
        id: ring

        x: panel.place(8, width)
        y: 8
        width: 152
        height: width
        radius: width / 2
        scale: panel.pressed ? 0.96 : panel.hovered ? 1.03 : 1

        Box { anchors { fill: parent; margins: 6 } radius: width / 2; color: panel.skin.colors.BACK }
        PlayerAvatar { id: avatar; anchors { fill: parent; margins: 11 } }
    }

    Row {
        x: panel.place(180, width)
        y: -8
        spacing: 10

        Label {
            id: score

            objectName: "score"
            size: text.length > 2 ? 76 : 100
            height: 116

            ScoreAnim { id: scoreAnim; playerScore: score; exclusive: false }
            Animator {
                Rest {}
                AnimState {
                    name: "Count"; when: "Launch"; duration: 0.32; next: "Rest"
                    Swell {}
                    Cue { at: 0.3; onReached: scoreAnim.UpdateScore() }
                }
            }
        }

        Label { y: 56; text: "/"; size: Theme.caption; color: target.color }
        Label { id: target; objectName: "target"; y: 56; size: Theme.caption; color: panel.skin.colors.GAMEBOARD_MENU_PICTO }
    }

    Picture {
        id: star

        x: panel.place(180, 56 + stars.width)
        y: 110
        width: 48
        height: width
        source: "board/star"
        color: panel.skin.colors.GAMEBOARD_STAR

        StarScoreAnim { id: starAnim; text: stars }
        Animator {
            Rest {}
            AnimState { name: "Gain"; when: "Add1"; duration: 0.16; next: "Rest"; Swell {} }
        }
    }

    Label {
        id: stars

        objectName: "stars"
        x: star.x + 56
        anchors.verticalCenter: star.verticalCenter
        color: panel.skin.colors.GAMEBOARD_SCORE
    }

    Item {
        id: diffHolder

        x: panel.place(350, 0)
        y: star.y + star.height / 2

        ScoreDiffEndAnim { id: diffEndAnim; exclusive: false }
        Animator {
            Rest {}
            AnimState {
                name: "Vanish"; when: "End"; duration: 0.18; next: "Gone"
                Track { property: "scale"; keys: [[1, 0, Easing.InBack]] }
            }
            Rest {
                name: "Gone"
                onEntered: diffAnimator.Restart()
                Track { property: "scale"; keys: [[0, 1]] }
            }
        }

        Badge {
            id: diff

            objectName: "diff"
            anchors.centerIn: parent
            height: 64

            ScoreDiffAnim { id: diffAnim; diffText: diff.label; exclusive: false }
            Animator {
                id: diffAnimator

                component Appear: AnimState {
                    duration: 0.36
                    next: "Shown"

                    Track { property: "scale"; keys: [[0.6, 1, Easing.OutBack]] }
                }

                Rest { Track { property: "scale"; keys: [[0, 0]] } }
                Appear { name: "Gain"; when: "Launch && Positive"; onEntered: diff.color = Theme.green }
                Appear { name: "Loss"; when: "Launch && !Positive"; onEntered: diff.color = Theme.navy }
                Rest { name: "Shown" }
                AnimState { name: "Grow"; duration: 0.15; next: "Shown"; onEntered: diffAnim.ApplyDiff(); Swell {} }
                AnimTransition { from: "Shown"; to: "Grow"; when: "AddStar" }
                AnimTransition { from: "Grow"; to: "Grow"; when: "AddStar" }
            }
        }
    }

    Picture {
        id: flyingStar

        property alias step: starToScoreAnim.starScoreTranslationStep

        y: star.y
        width: star.width
        height: width
        source: star.source
        color: star.color

        StarToScoreAnim {
            id: starToScoreAnim

            exclusive: false
            starScoreOrigin: star
            starScoreTarget: diff
            starScore: flyingStar
            score: diffAnim
        }
        Animator {
            Rest {
                Track { property: "opacity"; keys: [[0, 0]] }
                Track { property: "step"; keys: [[0, 0]] }
            }
            AnimState {
                name: "Fly"; duration: 0.24
                Track { property: "opacity"; keys: [[0, 1]] }
                Track { property: "scale"; keys: [[0, 1], [0.5, 1.7, Easing.OutQuad], [1, 1, Easing.InQuad]] }
                Track { property: "step"; keys: [[0, 0.01], [1, 1, Easing.InOutSine]] }
                Cue { at: 0; onReached: starAnim.RemoveStar() }
                Cue { at: 1; onReached: starToScoreAnim.NextStarScore() }
            }
            AnimState {
                name: "Lose"; when: "RemoveAll"; duration: 0.35; next: "Rest"
                Track { property: "opacity"; keys: [[0, 1], [1, 0]] }
                Track { property: "scale"; keys: [[0, 1], [1, 2.6, Easing.OutQuad]] }
                Track { property: "x"; keys: [[0, star.x]] }
                Cue { at: 0.3; onReached: starAnim.RemoveAllStars() }
            }
            AnimTransition { to: "Fly"; from: "Rest"; when: "Score1 && StarScore > 0" }
            AnimTransition { to: "Fly"; from: "Fly"; when: "Score1 && StarScore > 0" }
            AnimTransition { to: "Rest"; from: "Fly"; when: "Score1 && StarScore == 0" }
        }
    }
}

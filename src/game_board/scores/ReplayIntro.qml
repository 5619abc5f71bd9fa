import QtQuick
import Tavlin

// The card with both players and the result, which opens and closes a replay.
Item {
    id: intro

    readonly property alias controller: controller
    property string titleKey: "Txt.Replay.Title"

    component Side: Column {
        id: side

        property color color: Theme.blue
        property bool won: false
        readonly property alias avatar: avatar.controller
        readonly property alias name: name
        readonly property alias score: score

        y: 150
        width: 400
        spacing: 8

        Icon { x: (side.width - width) / 2; name: "emoji_events"; size: 110; color: Theme.gold; opacity: side.won ? 1 : 0 }
        Box {
            x: (side.width - width) / 2
            width: 240
            height: width
            radius: width / 2
            color: side.color

            PlayerAvatar { id: avatar; anchors { fill: parent; margins: 10 } }
        }
        Label { id: name; width: side.width; height: 80; align: Text.AlignHCenter; color: Theme.light }
        Label { id: score; width: side.width; align: Text.AlignHCenter; size: Theme.display; color: Theme.light }
    }

    component Tint: AnimState {
        property string trigger

        name: trigger
        when: trigger
    }

    component Appearance: AnimState {
        next: "Hidden"

        Track { property: "opacity"; keys: [[0.1, 1], [0.9, 1], [1, 0]] }
        Track { property: "scale"; keys: [[0, 0.8], [0.12, 1, Easing.OutBack]] }
    }

    width: 920
    height: 820
    opacity: 0
    Scene.blocksRaycasts: false

    IntroController {
        id: controller

        playerLeftController: one.avatar
        playerLeftName: one.name
        playerLeftScore: one.score
        playerRightController: two.avatar
        playerRightName: two.name
        playerRightScore: two.score
    }

    Slab { anchors.fill: parent; radius: 60; color: Theme.navy }
    Label {
        id: title

        x: Theme.margin
        y: 48
        width: intro.width - 2 * x
        align: Text.AlignHCenter
        size: Theme.title
        color: Theme.light

        UiLocalize { key: intro.titleKey }
    }
    Side { id: one; x: 30 }
    Side { id: two; x: intro.width - width - 30; won: !one.won && score.text !== one.score.text }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 604; text: "-"; size: Theme.display; color: Theme.lightSoft }

    Animator {
        AnimState { name: "Hidden" }
        Appearance {
            name: "Intro"; when: "Ready"; duration: 2.2
            Cue { onReached: controller.AnimationEnded(0) }
        }
        Appearance { name: "Outro"; when: "Outro"; duration: 3.2; onEntered: intro.titleKey = "Txt.Replay.FinalScore" }

        AnimLayer {
            AnimState { name: "Lost" }
            AnimState { name: "Won"; when: "1Win"; onEntered: one.won = true }
        }
        AnimLayer {
            Tint { trigger: "1BLUE" }
            Tint { trigger: "1PINK"; onEntered: one.color = Theme.pink }
            Tint { trigger: "1ORANGE"; onEntered: one.color = Theme.orange }
            Tint { trigger: "1GREEN"; onEntered: one.color = Theme.mint }
        }
        AnimLayer {
            Tint { trigger: "2BLUE" }
            Tint { trigger: "2PINK"; onEntered: two.color = Theme.pink }
            Tint { trigger: "2ORANGE"; onEntered: two.color = Theme.orange }
            Tint { trigger: "2GREEN"; onEntered: two.color = Theme.mint }
        }
    }
}

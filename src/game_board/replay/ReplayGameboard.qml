// Template: prefabs/views/ReplayGameboard
import QtQuick
import Tavlin

Page {
    id: page

    readonly property int step: view.controller ? view.controller.currentStep : 0
    readonly property int steps: view.controller ? view.controller.maxStep + 1 : 0
    readonly property real slack: height - bar.height - boards.height - controls.height

    component Skip: Button {
        width: 200
        height: parent.height
        color: Theme.paper
    }

    color: Theme.card

    ReplayGameboardView {
        id: view

        gameboardTemplate: ReplayBoard {}
        gameboardContainer: boards
        playToggle: play
        introController: intro.controller
    }

    TopBar {
        id: bar

        height: 128
        onBackClicked: { view.PlayClickSound(); view.OnBackClicked() }

        UiLocalize { target: bar.label; key: "Txt.Replay.Title" }
        Label {
            objectName: "progress"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            visible: page.steps > 0
            text: Math.min(page.step + 1, page.steps) + " / " + page.steps
            size: Theme.caption
            color: Theme.inkSoft
        }
    }

    Item {
        id: boards

        y: bar.height + Math.round(page.slack * 0.3)
        width: page.width
        height: 1428
        // The end of the intro starts the replay, which must not run under a profile.
        enabled: intro.opacity === 0
    }

    ReplayIntro {
        id: intro

        objectName: "intro"
        anchors.centerIn: boards
        controller.onIntroFinished: play.isOn = true
    }

    Row {
        id: controls

        anchors.horizontalCenter: parent.horizontalCenter
        y: page.height - height - Math.round(page.slack * 0.35)
        height: 136
        spacing: Theme.gap

        Skip { objectName: "previous"; icon: "skip_previous"; interactable: page.step > 0; onClicked: { view.PlayClickSound(); view.PrevStep() } }

        Checkable {
            id: play

            objectName: "play"
            width: 372
            height: parent.height
            onClicked: view.PlayClickSound()
            onValueChanged: on => { view.TogglePlayPause(on); playPause.SetInOn(on) }

            Slab {
                anchors.fill: parent
                sunk: play.pressed
                color: play.hovered ? Qt.lighter(Theme.primary, 1.1) : Theme.primary

                Icon {
                    objectName: "sign"
                    anchors.centerIn: parent
                    size: 88
                    color: Theme.light

                    component Sign: AnimState {
                        id: sign

                        property string icon

                        duration: 0.2

                        Track { property: "name"; keys: [[0, sign.icon]] }
                        Track { property: "scale"; keys: [[0, 0.6], [1, 1, Easing.OutBack]] }
                    }

                    PlayPauseAnimatorController { id: playPause }
                    Animator {
                        Sign { name: "Paused"; when: "!IsOn"; icon: "play_arrow" }
                        Sign { name: "Playing"; when: "IsOn"; icon: "pause" }
                    }
                }
            }
        }

        Skip { objectName: "next"; icon: "skip_next"; interactable: page.step < page.steps; onClicked: { view.PlayClickSound(); view.NextStep() } }

        Checkable {
            id: speed

            objectName: "speed"
            width: 200
            height: parent.height
            onClicked: view.PlayClickSound()
            onValueChanged: on => view.ToggleSpeed(on)

            Slab {
                id: speedSlab

                anchors.fill: parent
                sunk: speed.pressed
                color: speed.isOn ? Theme.navy : speed.hovered ? Theme.paperDeep : Theme.paper

                Label { anchors.centerIn: parent; text: speed.isOn ? "2×" : "1×"; size: Theme.heading; color: Theme.inkOn(speedSlab.color) }
            }
        }
    }
}

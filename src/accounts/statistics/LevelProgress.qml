import QtQuick
import Tavlin

// The player's way to the next level. A click explains the levels.
CardButton {
    id: card

    property alias controller: controller
    property string mode

    component End: Item {
        property alias name: name

        y: 50
        width: 230
        height: 180

        LevelBadge { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: width }
        Picture {
            y: 128
            width: parent.width
            height: width / 5

            ApplyLevelImage { isCartouche: true }
            Label {
                anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
                align: Text.AlignHCenter
                size: Theme.small
                color: Theme.light
                UiLocalize { id: name; key: "Txt.Profile.Level.Capital.1" }
            }
        }
    }

    objectName: "levelProgress"
    width: parent.width
    height: mode === "slider" ? 264 : 200
    onClicked: { sound.PlayClickSound(); controller.MoreInfos() }

    SoundHelper { id: sound }
    EloController {
        id: controller
        levelObject: bar
        playerImage: face
        graduation: marks
        minText: low.name
        maxText: high.name
        levelMax: badge.apply
        minEnd: low
        maxEnd: high
        grade: Rectangle {
            required property real at
            required property int weight

            x: marks.width * at - width / 2
            width: 2 + weight
            height: 10 + 8 * weight
            color: weight === 2 ? Theme.inkSoft : Theme.line
        }
    }
    Animator {
        AnimState { name: "Waiting" }
        AnimState { name: "Beginner"; when: "Beginner"; onEntered: { card.mode = "beginner"; badge.apply.currentLevel = 1 } }
        AnimState { name: "MaxLevel"; when: "MaxLevel"; onEntered: card.mode = "max" }
        AnimState {
            name: "Elo"; when: "Elo"; duration: 0.4
            onEntered: card.mode = "slider"
            Track { target: controller; property: "lerpValue"; keys: [[0, 0], [1, 1, Easing.OutCubic]] }
        }
    }

    Item {
        anchors.fill: parent
        visible: card.mode === "beginner" || card.mode === "max"

        LevelBadge { id: badge; x: 36; anchors.verticalCenter: parent.verticalCenter; width: 132; height: width }
        Column {
            x: 196
            width: parent.width - x - 110
            anchors.verticalCenter: parent.verticalCenter

            Label {
                width: parent.width
                size: Theme.heading
                UiLocalize { key: "Txt.Profile.Level." + (card.mode === "max" ? badge.apply.currentLevel : 1) }
            }
            Label {
                width: parent.width
                wrap: true
                size: Theme.caption
                color: Theme.inkSoft
                UiLocalize { key: card.mode === "max" ? "Txt.Profile.MaxLevel" : "Txt.Profile.Beginner" }
            }
        }
    }
    Item {
        anchors.fill: parent
        visible: card.mode === "slider"

        End { id: low; x: 24 }
        End { id: high; x: parent.width - width - 24 }
        ProgressBar { id: bar; x: 250; y: 96; width: parent.width - 2 * x; color: Theme.blue }
        Item { id: marks; x: bar.x; y: bar.y + bar.height + 12; width: bar.width }
        Box {
            x: bar.x + bar.width * bar.normalizedValue - width / 2
            anchors.verticalCenter: bar.verticalCenter
            width: 84
            height: width
            radius: width / 2
            color: Theme.blue

            Avatar { id: face; anchors { fill: parent; margins: 6 } }
        }
    }
    Icon { anchors { top: parent.top; right: parent.right; margins: 16 } name: "info_outline"; size: 48; color: Theme.inkFaint }
}

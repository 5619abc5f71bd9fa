// Template: prefabs/Popups/Tuto/PopupAfterFirstWord
import QtQuick
import Tavlin

Rectangle {
    objectName: "afterFirstWord"
    anchors.fill: parent
    color: Theme.scrim
    opacity: 0

    PopupAfterFirstWordController { id: controller }
    Animator {
        AnimState { name: "Hidden" }
        // It holds back at first, so that the player sees the word score.
        AnimState {
            name: "Intro"; when: "intro"; duration: 1.5
            Track { property: "opacity"; keys: [[0.8, 0], [0.92, 1]] }
            Track { target: frame; property: "scale"; keys: [[0, 0.8], [0.8, 0.88], [1, 1, Easing.OutBack]] }
            Cue { onReached: next.enabled = true }
        }
        AnimState {
            name: "Outro"; when: "outro"; duration: 0.2
            Track { property: "opacity"; keys: [[1, 0]] }
        }
    }

    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Tuto.AfterFirstWord.Title" }
        Paragraph { UiLocalize { key: "Txt.Tuto.AfterFirstWord.Text" } }
        Column {
            width: parent.width
            spacing: 8

            // The opponent's word, and a longer one of the player's around it.
            BoardSketch {
                anchors.horizontalCenter: parent.horizontalCenter
                rows: ["." + qsTrId("Txt.Sketch.BuildOn.Theirs").toLowerCase() + ".."]
            }
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "arrow_downward" }
            BoardSketch { anchors.horizontalCenter: parent.horizontalCenter; rows: [qsTrId("Txt.Sketch.BuildOn.Mine")] }
        }
        Paragraph { UiLocalize { key: "Txt.Tuto.AfterFirstWord.Steal" } }
        PopupButton {
            id: next

            objectName: "valid"
            enabled: false
            onClicked: controller.Close()
            UiLocalize { key: "Txt.Tuto.Button.GotIt" }
        }
    }
}

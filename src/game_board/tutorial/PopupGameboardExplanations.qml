// Template: prefabs/Popups/Tuto/PopupGameboardExplanations
import QtQuick
import Tavlin

Popup {
    component Rule: Row {
        id: rule

        required property string key
        property alias rows: sketch.rows

        width: parent.width
        spacing: 32

        BoardSketch { id: sketch; anchors.verticalCenter: parent.verticalCenter; cellSize: 72 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: rule.width - sketch.width - rule.spacing
            spacing: 4

            Label { width: parent.width; size: 46; UiLocalize { key: rule.key + ".Title" } }
            Paragraph { align: Text.AlignLeft; size: Theme.caption; UiLocalize { key: rule.key + ".Text" } }
        }
    }

    PopupHelpController { id: controller }
    PopupFrame {
        id: frame

        width: 1000

        UiLocalize { target: frame.title; key: "Txt.Tuto.Rules.Title" }
        // The sample words are the language's own, so that each is one its players may lay.
        Rule { key: "Txt.Tuto.Rules.Words"; rows: ["....", qsTrId("Txt.Sketch.Word"), "...."] }
        Rule {
            key: "Txt.Tuto.Rules.Steal"
            rows: {
                const theirs = qsTrId("Txt.Sketch.Steal.Theirs").toLowerCase()
                const mine = qsTrId("Txt.Sketch.Steal.Mine")
                return ["." + mine[0] + "..", theirs[0] + mine[1] + theirs.slice(2), "." + mine[2] + ".."]
            }
        }
        Rule { key: "Txt.Tuto.Rules.Stars"; rows: ["*...", qsTrId("Txt.Sketch.Star") + "*", "...."] }
        Rule { key: "Txt.Tuto.Rules.Vortex"; rows: ["....", qsTrId("Txt.Sketch.Vortex") + "@", "...."] }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnValidClick()
            UiLocalize { key: "Txt.Tuto.Rules.Button" }
        }
    }
}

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
        Rule { key: "Txt.Tuto.Rules.Words"; rows: ["....", "WORD", "...."] }
        Rule { key: "Txt.Tuto.Rules.Steal"; rows: [".W..", "lIon", ".N.."] }
        Rule { key: "Txt.Tuto.Rules.Stars"; rows: ["*...", "STA*", "...."] }
        Rule { key: "Txt.Tuto.Rules.Vortex"; rows: ["....", "SPI@", "...."] }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnValidClick()
            UiLocalize { key: "Txt.Tuto.Rules.Button" }
        }
    }
}

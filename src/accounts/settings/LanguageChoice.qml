import QtQuick
import Tavlin

// The row that names the language, and the list of languages that it unfolds.
Card {
    id: card

    property alias animator: animator
    property alias entries: entries
    property alias tick: tick
    property real unfolded: 0

    signal openClicked
    signal chosen(string locale)

    width: parent.width
    height: row.height + (entries.height + 16) * unfolded

    Animator {
        id: animator

        AnimState { name: "Folded"; duration: 0.2; Track { property: "unfolded"; keys: [[1, 0, Easing.OutCubic]] } }
        AnimState { name: "Unfolded"; duration: 0.2; Track { property: "unfolded"; keys: [[1, 1, Easing.OutCubic]] } }
        AnimTransition { to: "Unfolded"; when: "ShowLanguage" }
        AnimTransition { to: "Folded"; when: "!ShowLanguage" }
        AnimLayer {
            AnimState { name: "Same" }
            AnimState {
                name: "Changed"; when: "ChangeLanguage"; duration: 0.3; next: "Same"
                onEntered: current.RefreshText()
                Track { target: name; property: "opacity"; keys: [[0, 0], [1, 1]] }
            }
        }
    }
    MenuRow {
        id: row
        objectName: "language"
        icon: "language"
        chevron: false
        trailingWidth: 440
        onClicked: card.openClicked()

        UiLocalize { key: "Txt.Settings.Language"; target: row.label }
        Label {
            id: name
            x: arrow.x - width - 8
            width: 380
            height: row.height
            align: Text.AlignRight
            color: Theme.inkSoft
            SetGameLanguage { id: current }
        }
        Icon {
            id: arrow
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            name: "expand_more"
            rotation: 180 * card.unfolded
        }
    }
    Item {
        anchors { fill: parent; topMargin: row.height; leftMargin: 16; rightMargin: 16 }
        clip: true

        Column {
            id: entries
            width: parent.width

            Repeater {
                model: ["en_US", "en_UK", "fr_FR", "it_IT", "es_ES", "de_DE", "pt_BR", "yy", "zz"]

                Checkable {
                    id: entry

                    required property string modelData

                    objectName: modelData
                    width: entries.width
                    height: 104
                    group: entries
                    onClicked: card.chosen(modelData)

                    Box {
                        anchors.fill: parent
                        radius: 28
                        color: entry.isOn ? Theme.bluePale : Theme.clear
                        Highlight { control: entry }
                    }
                    Label { x: 120; width: 700; height: entry.height; UiLocalize { key: "Txt.LangName." + entry.modelData } }
                }
            }
        }
        Item {
            id: tick
            width: entries.width
            height: 104
            Scene.blocksRaycasts: false

            Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "check"; color: Theme.primary }
        }
    }
}

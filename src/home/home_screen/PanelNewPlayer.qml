// Template: prefabs/Home/PanelNewPlayer
import QtQuick
import Tavlin

Page {
    id: panel

    // How far the tiles have dropped into place, from 0 to 1.
    property real arrival: 0

    objectName: "newPlayerPanel"

    CtrlerPanelNewPlayer { id: controller }
    SoundHelper { id: sound }
    Animator {
        AnimState { name: "Waiting" }
        AnimState {
            name: "Intro"; when: "intro"; duration: 0.9
            Track { property: "arrival"; keys: [[0, 0], [1, 1]] }
        }
    }

    component Rule: Card {
        property alias icon: glyph.name
        property alias tint: disc.color
        property alias key: words.key

        width: parent.width
        height: Math.max(176, text.height + 2 * Theme.gap)

        Box {
            id: disc
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            width: 112
            height: 112
            radius: 56
            Icon { id: glyph; anchors.centerIn: parent; size: 68; color: Theme.light }
        }
        Label {
            id: text
            x: 176
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.margin
            wrap: true
            UiLocalize { id: words }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        spacing: Theme.gap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 48
            spacing: 14

            Repeater {
                model: [..."TAVLIN"]

                Tile {
                    required property int index
                    required property string modelData
                    readonly property real landed: Math.max(0, Math.min(1, 2.5 * panel.arrival - 0.3 * index))

                    y: -160 * (1 - landed) ** 2
                    width: 140
                    height: 140
                    opacity: landed
                    letter: modelData
                    dotted: index >= 3
                    color: dotted ? Theme.pink : Theme.blue
                }
            }
        }
        Paragraph {
            size: Theme.title * 1.2
            color: Theme.ink
            UiLocalize { key: "Txt.Home.NewPlayer.Title" }
        }
        Paragraph { UiLocalize { key: "Txt.Home.NewPlayer.Message" } }
        Item { width: 1; height: Theme.gap }

        Rule { icon: "font_download"; tint: Theme.blue; key: "Txt.Home.NewPlayer.Rule.Lay" }
        Rule { icon: "swap_horiz"; tint: Theme.pink; key: "Txt.Home.NewPlayer.Rule.Steal" }
        Rule { icon: "flag"; tint: Theme.orange; key: "Txt.Home.NewPlayer.Rule.Win" }
        Item { width: 1; height: Theme.margin }

        Button {
            objectName: "startTutorial"
            width: parent.width
            height: 164
            onClicked: { sound.PlayClickSound(); controller.OnClickNewParty() }
            UiLocalize { key: "Txt.Home.NewPlayer.Start" }
        }
    }
}

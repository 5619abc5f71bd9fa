import QtQuick
import Tavlin

// The screen of a list of players to invite.
Page {
    id: page

    property alias viewMode: view.viewMode
    property alias titleKey: title.key
    property alias empty: empty

    PartyWithFavoriteOrLastOpponentsView {
        id: view
        textNoContent: empty
        listBackground: card
        listMarkInsertion: mark
        friendEntryPrefab: Component {
            CardButton {
                id: row
                width: parent.width
                height: 150
                onClicked: view.PlayClickSound()

                CtrlerPlayerEntryList {
                    avatar: line.avatar.controller
                    oneFieldName: line.name
                    twoFieldName: nameBesideScore
                    twoFieldScore: score
                    mainButton: row
                    rightIcon: chevron
                    background: row
                }
                OpponentLine { id: line }
                Label { id: nameBesideScore; x: line.name.x; width: line.name.width; height: parent.height }
                Label { id: score; anchors { right: chevron.left; rightMargin: 16 } height: parent.height; rich: true; bold: false }
                Icon { id: chevron; anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } name: "chevron_right" }
            }
        }
    }
    TopBar {
        id: bar
        onBackClicked: { view.PlayClickSound(); view.OnBackClicked() }
        UiLocalize { id: title }
    }
    ScrollColumn {
        anchors { top: bar.bottom; bottom: parent.bottom }
        width: parent.width

        Card {
            id: card
            width: parent.width
            height: rows.height

            Column {
                id: rows
                width: parent.width

                Label {
                    x: Theme.margin
                    width: parent.width - 2 * x
                    height: 120
                    visible: !empty.visible
                    color: Theme.blueDark
                    UiLocalize { key: "Txt.Opponents.Pick" }
                }
                Item { id: mark; width: parent.width; height: Theme.gap }
                NoOpponentsHint { id: empty }
            }
        }
    }
}

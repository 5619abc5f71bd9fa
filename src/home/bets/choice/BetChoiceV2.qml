// Template: prefabs/views/BetChoiceV2
import QtQuick
import Tavlin

Page {
    BetChoiceV2View {
        id: view
        textTitle: bar.label
        textDuration: duration
        listContent: bets
        withFriendsController: friends.controller
        crazyTimeBackground: crazyTime
        happyHourBackground: happyHour
        modeSevenBackground: modeSeven
        heading: heading
        entryBetUnlockedPrefab: Component {
            BetEntry {
                id: entry

                BetEntryController {
                    textBetName: entry.name
                    textBet: entry.bet.label
                    textBetCoins: entry.bet.coin
                    textGain: entry.gain.label
                    textGainCoins: entry.gain.coin
                    levelLocked: entry.level
                    gameObjectLocked: entry.locked
                    gameObjectUnlocked: entry.unlocked
                }
            }
        }
        entryProBetUnlockedPrefab: Component { SpecialBetEntry { color: Qt.lighter(Theme.orange, 1.6) } }
        entryFlashBetUnlockedPrefab: Component { SpecialBetEntry { color: Theme.gold } }
    }
    Item {
        id: header
        width: parent.width
        height: 232

        BetPattern { id: crazyTime; anchors.fill: parent; radius: 0; kind: "crazyTime" }
        BetPattern { id: happyHour; anchors.fill: parent; radius: 0; kind: "happyHour" }
        BetPattern { id: modeSeven; anchors.fill: parent; radius: 0; kind: "modeSeven" }
        TopBar {
            id: bar
            back.ink: label.color
            onBackClicked: { view.PlayClickSound(); view.OnBackClicked() }
            UiLocalize { key: "Txt.BetChoice.Title" }
        }
        Label { id: duration; x: Theme.margin; y: 140; width: parent.width - 2 * x; align: Text.AlignHCenter; size: Theme.caption }
    }
    ScrollColumn {
        anchors { top: header.bottom; bottom: parent.bottom }
        width: parent.width

        Column {
            id: bets
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 116

                Label {
                    anchors { left: parent.left; right: purse.left; leftMargin: 16; rightMargin: Theme.gap; verticalCenter: purse.verticalCenter }
                    color: Theme.blueDark
                    UiLocalize { id: heading; key: "Txt.PreBetChoice.Random" }
                }
                InventoryCounters { id: purse; anchors { right: parent.right; bottom: parent.bottom } }
            }
        }
        WithFriends { id: friends }
    }
}

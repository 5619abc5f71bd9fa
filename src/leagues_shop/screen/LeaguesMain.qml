// Template: prefabs/views/Leagues_Main
import QtQuick
import Tavlin

Page {
    color: tournament.frameBorder

    TournamentLook {
        id: tournament
        frameBorder: Theme.paper
        topBackground: Theme.navy
        topInk: Theme.light
        activeBackground: Theme.blue
        activeInk: Theme.light
        headerBackground: Theme.card
        headerInk: Theme.inkSoft
        cupBackground: city
        cupBadges: [header.badge, tabBadge]
    }
    Leagues_MainView {
        id: view
        look: tournament
        timer: header.timer
        rewardTemplate: LeagueRewardRow {}
        poolRewards: brackets
        topScoresRewardTexts: [bonus, helpBonus.amount]
        poolRanking: pool.list
        topScoresRanking: topScores.list
        poolRank: poolTab.rank
        poolRankSign: poolTab.sign
        topScoresRank: topScoresTab.rank
        topScoresAlert: alert
        topScoresHelp: help
        frontOverlay: shade
        poolNotReady: pool.notReady
        topScoresNotReady: topScores.notReady
    }
    Rectangle {
        id: backdrop
        width: parent.width
        height: tabs.y + tabs.height + 36
        color: tournament.topBackground

        Picture {
            anchors.fill: parent
            fit: Picture.Cover

            BasicImageLoader { id: city }
        }
        // The backdrop recedes a little as the pool is scrolled through.
        Rectangle { id: shade; anchors.fill: parent; color: Theme.clear; opacity: 0.3 }
        Connections {
            target: pool.scroll
            function onValueChanged(position: point) { view.OnVoidScroll(position.y) }
        }
    }
    TopBar {
        id: bar
        text: tournament.namePrefix
        ink: tournament.topInk
        onBackClicked: { view.PlayClickSound(); view.OnBackPressed() }

        IconButton {
            objectName: "rules"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            icon: "help_outline"
            ink: tournament.topInk
            onClicked: { view.PlayClickSound(); view.OnClickRules() }
        }
    }
    TournamentHeader { id: header; x: Theme.margin; y: bar.height; width: poolTab.width; look: tournament }
    Box {
        id: rewards
        objectName: "rewards"
        x: tabs.x + topScoresTab.x
        y: bar.height
        width: topScoresTab.width
        height: Math.max(360, table.height + 40)
        radius: 36
        color: tournament.isCup ? Qt.alpha(Qt.darker(tournament.topBackground, 1.15), 0.85) : Qt.alpha(Theme.light, 0.08)

        Column {
            id: table
            x: 28
            y: 20
            width: parent.width - 2 * x

            Label {
                height: 60
                color: tournament.topInk

                UiLocalize { key: "Txt.League.Main.Rewards" }
            }
            Column { id: brackets; width: parent.width }
            Item {
                width: parent.width
                height: 58
                visible: bonus.text !== ""

                Label {
                    y: 4
                    width: parent.width - bonus.width
                    height: parent.height
                    size: Theme.small
                    color: tournament.topInk

                    UiLocalize { key: "Txt.League.Main.Rewards.TopScores" }
                }
                Label { id: bonus; anchors.right: parent.right; height: parent.height; size: Theme.caption; color: tournament.topInk }
            }
        }
    }
    Row {
        id: tabs
        x: Theme.margin
        y: rewards.y + rewards.height + 32
        width: parent.width - 2 * x
        spacing: Theme.gap

        RankingTab {
            id: poolTab
            objectName: "poolTab"
            width: (tabs.width - tabs.spacing) / 2
            look: tournament
            key: "Txt.League.Main.Tab.Pool"
            isOn: true
            onClicked: { view.PlayClickSound(); view.ResetScrollers() }

            LeagueEmblem { anchors.fill: parent; visible: !tournament.isCup; level: tournament.level }
            Picture {
                anchors.fill: parent
                visible: tournament.isCup
                source: "leagues/trophy"

                BasicImageLoader { id: tabBadge }
            }
        }
        RankingTab {
            id: topScoresTab
            objectName: "topScoresTab"
            width: poolTab.width
            look: tournament
            key: "Txt.League.Main.Tab.TopScores"
            onValueChanged: on => view.OnTopScoresRankingVisible(on)
            onClicked: { view.PlayClickSound(); view.ResetScrollers(); view.DisableRankedInTopScoresAlert() }

            Icon { anchors.centerIn: parent; name: "public"; color: topScoresTab.ink }
            Badge { id: alert; objectName: "topScoresAlert"; x: -30; y: -40; text: "!" }
        }
    }
    Item {
        anchors { fill: parent; topMargin: backdrop.height; leftMargin: 12; rightMargin: 12 }

        RankingTable {
            id: pool
            objectName: "pool"
            anchors.fill: parent
            visible: poolTab.isOn
            headerColor: tournament.headerBackground
            headerInk: tournament.headerInk
            onPinnedRowClicked: view.OnPoolRankingSelfItemOverlayClick()
        }
        RankingTable {
            id: topScores
            objectName: "topScores"
            anchors.fill: parent
            visible: topScoresTab.isOn
            headerColor: tournament.headerBackground
            headerInk: tournament.headerInk
            onPinnedRowClicked: view.OnTopScoresRankingSelfItemOverlayClick()
        }
    }
    // Over the whole screen, header too: nothing behind a popup may react.
    Rectangle {
        id: help
        objectName: "topScoresHelp"
        anchors.fill: parent
        visible: false
        color: Theme.scrim

        PopupFrame {
            Paragraph { UiLocalize { key: "Txt.League.TopScores.Help" } }
            RewardLine { id: helpBonus; key: "Txt.League.TopScores.Bonus"; color: tournament.activeBackground; amount.color: tournament.activeInk }
            PopupButton {
                objectName: "closeHelp"
                onClicked: view.OnTopScoresRankingHelpClosed()

                UiLocalize { key: "Txt.Popup.Buttons.GotIt" }
            }
        }
    }
}

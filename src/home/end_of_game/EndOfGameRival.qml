import QtQuick
import Tavlin

// The head-to-head record, or the offer to make the opponent a favourite.
Card {
    property alias controller: controller

    width: parent.width
    height: 160

    AddToFavoritesOrStatsHistoryController {
        id: controller
        statsHistoryContainer: history
        statsHistoryController: record
        addToFavoritesContainer: offer
        opponentImageLoader: loader
        opponentNameText: name
        addToFavoritesController: star.controller
    }
    Item {
        id: history
        objectName: "history"
        anchors.fill: parent

        StatsHistoryController {
            id: record
            playerScoreText: won
            opponentScoreText: lost
            playerImageController: me.controller
            opponentImageController: them.controller
        }
        PlayerAvatar { id: me; x: Theme.margin; y: 24; width: 112; height: 112 }
        PlayerAvatar { id: them; anchors { right: parent.right; rightMargin: Theme.margin } y: 24; width: 112; height: 112 }
        Label { id: won; anchors { left: me.right; leftMargin: 40 } height: parent.height; size: Theme.title; rich: true; bold: false }
        Label { id: lost; anchors { right: them.left; rightMargin: 40 } height: parent.height; size: Theme.title; rich: true; bold: false }
        Label { anchors.centerIn: parent; width: 400; align: Text.AlignHCenter; size: Theme.caption; color: Theme.inkSoft; UiLocalize { key: "Txt.EndOfGame.History" } }
    }
    Item {
        id: offer
        anchors.fill: parent

        Avatar { id: picture; x: Theme.margin; y: 24; width: 112; height: 112; RawImageLoader { id: loader } }
        Column {
            anchors { left: picture.right; right: star.left; margins: 32; verticalCenter: parent.verticalCenter }

            Label { id: name; width: parent.width }
            Label {
                width: parent.width
                size: Theme.caption
                color: Theme.inkSoft
                UiLocalize { key: star.controller.isFavorite ? "Txt.EndOfGame.IsFavorite" : "Txt.EndOfGame.AddFavorite" }
            }
        }
        FavoriteToggle { id: star; anchors { right: parent.right; rightMargin: Theme.margin } y: 24 }
    }
}

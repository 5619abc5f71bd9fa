import QtQuick
import Tavlin

// The row of one pack.
CardButton {
    id: row

    width: parent.width
    height: 168
    onClicked: entry.OnBuyClick()

    ShopEntryController {
        id: entry
        label: label
        amount: buy.label
        coinsImage: coins
        jokersImage: jokers
        stopAdsContainer: stopAds
        stopAdsDuration: stopAds.days
    }
    Picture { id: coins; x: 24; y: 24; width: 120; height: width; source: "shop/coins" }
    Picture { id: jokers; anchors.fill: coins; source: "shop/jokers" }
    Column {
        x: 168
        anchors.verticalCenter: parent.verticalCenter
        width: buy.x - x - Theme.gap

        Label { id: label; width: parent.width; size: Theme.heading }
        StopAdsNote { id: stopAds }
    }
    Button {
        id: buy
        objectName: "buy"
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: 280
        height: 108
        onClicked: entry.OnBuyClick()
    }
}

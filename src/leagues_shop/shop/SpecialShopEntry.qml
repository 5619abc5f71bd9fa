import QtQuick
import Tavlin

// A pack of which a part is free, in the colour of what it holds.
CardButton {
    id: card

    property alias controller: entry

    width: parent.width
    height: 250
    onClicked: entry.OnBuyClick()

    SpecialShopEntryController {
        id: entry
        quantityNormale: normal
        quantityWithOffered: quantity
        offered: offered
        price: buy.label
        currency: currency
        newProductIcon: news
        coinsImage: coins
        jokersImage: jokers
        stopAdsContainer: stopAds
        stopAdsDuration: stopAds.days
        imageToColorise: [card]
        useGlobalColors: true
    }
    Box { x: 24; y: 35; width: 180; height: width; radius: width / 2; color: Theme.card }
    Picture { id: coins; x: 44; y: 55; width: 140; height: width; source: "shop/coins" }
    Picture { id: jokers; anchors.fill: coins; source: "shop/jokers" }
    Column {
        x: 230
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Row {
            spacing: 14

            Label { id: quantity; size: Theme.title; color: Theme.light }
            Label { height: quantity.height + 12; color: Theme.light; UiLocalize { id: currency; key: "Txt.Shop.Coins" } }
        }
        Row {
            spacing: 10

            Label { id: normal; size: Theme.caption; color: Theme.light }
            Label { text: "+"; size: Theme.caption; color: Theme.light }
            Label { id: offered; size: Theme.caption; color: Theme.light }
            Label { size: Theme.caption; color: Theme.light; UiLocalize { key: "Txt.Shop.Offered" } }
        }
        StopAdsNote { id: stopAds; ink: Theme.light }
    }
    Button {
        id: buy
        objectName: "buy"
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: 280
        height: 108
        color: Theme.card
        onClicked: entry.OnBuyClick()
    }
    Badge { id: news; objectName: "new"; x: 16; y: 16; UiLocalize { key: "Txt.Shop.New" } }
}

// Template: prefabs/views/Shop
import QtQuick
import Tavlin

Page {
    component Heading: Label {
        property alias key: localize.key

        x: 16
        height: 76
        color: Theme.blueDark

        UiLocalize { id: localize }
    }
    component Entries: Column {
        width: parent.width
        spacing: 20
    }

    InAppController {}
    ShopView {
        id: view
        shopAvailable: available
        shopNotAvailable: notAvailable
        entryTemplate: ShopEntry {}
        specialEntryTemplate: SpecialShopEntry {}
        offeredList: offers
        coinsList: coins
        jokerList: jokers
        scrollrect: available.scroll
    }
    TopBar {
        id: bar
        onBackClicked: { view.PlayClickSound(); view.OnBackClicked() }

        UiLocalize { key: "Txt.Shop.Title" }
    }
    Row {
        id: purse

        readonly property real chipWidth: (width - 2 * spacing) / 3

        x: Theme.margin
        y: bar.height
        width: parent.width - 2 * x
        spacing: Theme.gap

        ShopBalance { rubies: rubyCount.label; coins: coinCount.label; jokers: jokerCount.label }
        Chip { id: rubyCount; objectName: "rubies"; width: purse.chipWidth; picture: "icons/ruby"; color: Theme.navy }
        Chip { id: coinCount; objectName: "coins"; width: purse.chipWidth; picture: "icons/coin" }
        Chip { id: jokerCount; objectName: "jokers"; width: purse.chipWidth; picture: "icons/joker" }
    }
    ScrollColumn {
        id: available
        objectName: "shopAvailable"
        anchors { top: purse.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: parent.width
        spacing: 12

        Heading { visible: offers.visible; key: "Txt.Shop.Section.Offers"; color: Theme.pinkDark }
        Entries { id: offers; objectName: "offers" }
        Heading { visible: coins.visible; key: "Txt.Shop.Section.Coins" }
        Entries { id: coins; objectName: "coinPacks" }
        Heading { visible: jokers.visible; key: "Txt.Shop.Section.Jokers" }
        Entries { id: jokers; objectName: "jokerPacks" }
    }
    Column {
        id: notAvailable
        objectName: "shopNotAvailable"
        anchors.centerIn: parent
        width: 800
        spacing: Theme.margin
        visible: false

        PopupEmblem { icon: "store" }
        Paragraph { UiLocalize { key: "Txt.Shop.NotAvailable" } }
    }
}

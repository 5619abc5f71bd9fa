import QtQuick
import Tavlin

// The side panel of gifts. It fills its parent, which the home screen slides in and out.
Rectangle {
    objectName: "GiftsPanel"
    anchors.fill: parent
    color: Theme.paper

    CtrlerGiftsPanelRight {
        id: controller
        listContent: entries
        promoBlock: promotions
        promoContainer: offers
        noAdsEntry: noAds
        promoTemplate: Component { SpecialShopEntry {} }
    }
    SoundHelper { id: sound }
    TopBar {
        id: bar
        back.icon: "close"
        onBackClicked: { sound.PlayClickSound(); controller.Hide() }
        UiLocalize { key: "Txt.Gifts.Title" }
    }
    ScrollColumn {
        id: list
        anchors { top: bar.bottom; bottom: parent.bottom }
        width: parent.width

        Column {
            id: entries
            width: parent.width
            spacing: Theme.gap

            Column {
                id: promotions
                objectName: "promotions"
                width: parent.width
                spacing: Theme.gap

                Label { x: 16; width: parent.width - x; height: 84; color: Theme.blueDark; UiLocalize { key: "Txt.Gifts.Promotions" } }
                Column { id: offers; width: parent.width; spacing: Theme.gap }
                GiftRow {
                    id: noAds
                    objectName: "noAds"
                    icon: "block"
                    tint: Theme.navy
                    titleKey: "Txt.Gifts.NoAds.Title"
                    detail.key: "Txt.Gifts.NoAds.Detail"
                    buttonKey: "Txt.Gifts.See"
                    onClicked: controller.GoToShopScrollEnd()
                }
            }
        }
        Item { id: afterList; width: parent.width; height: Theme.buttonHeight }
    }
    Item {
        id: foot
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: afterList.height

        Button {
            objectName: "shop"
            width: foot.width
            color: Theme.card
            icon: "storefront"
            onClicked: { sound.PlayClickSound(); controller.GoToShopScrollEnd() }
            UiLocalize { key: "Txt.Gifts.Shop" }
            GiftButtonsContainerSwitcher { firstAnchor: foot; secondAnchor: afterList }
        }
    }
}

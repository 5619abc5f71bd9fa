// Template: prefabs/Home/ListEntryTplVideoCoins
import Tavlin

GiftRow {
    objectName: "videoCoins"
    picture: "icons/coin"
    tint: Theme.coin
    titleKey: "Txt.Gifts.Video.Coins"
    detail.key: "Txt.Gifts.Video.Detail"
    buttonKey: "Txt.Gifts.Video.Watch"
    onClicked: controller.OnBuyClick()

    VideoEntryController { id: controller }
}

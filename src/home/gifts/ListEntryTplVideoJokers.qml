// Template: prefabs/Home/ListEntryTplVideoJokers
import Tavlin

GiftRow {
    objectName: "videoJokers"
    picture: "icons/joker"
    tint: Theme.joker
    titleKey: "Txt.Gifts.Video.Jokers"
    detail.key: "Txt.Gifts.Video.Detail"
    buttonKey: "Txt.Gifts.Video.Watch"
    onClicked: controller.OnBuyClick()

    VideoEntryController { id: controller }
}

// Template: prefabs/Home/ListEntryTplNewsMessage
import Tavlin

GiftRow {
    objectName: "news"
    icon: "mail"
    titleKey: "Txt.Gifts.News.Title"
    detail.key: "Txt.Gifts.News.Detail"
    buttonKey: "Txt.Gifts.News.Read"
    onClicked: controller.OnClick()

    CtrlerListEntryNewsMessage { id: controller }
}

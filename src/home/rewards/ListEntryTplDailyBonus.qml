// Template: prefabs/Home/ListEntryTplDailyBonus
import QtQuick
import Tavlin

GiftRow {
    id: row
    objectName: "dailyBonus"
    icon: "card_giftcard"
    tint: Theme.primary
    titleKey: "Txt.Gifts.DailyBonus.Title"
    detail.key: "Txt.Gifts.DailyBonus.Wait"
    buttonKey: "Txt.Gifts.DailyBonus.Collect"
    button.visible: !amount.visible

    CtrlerListEntryDailyBonus { id: controller; description: row.detail; amount: amount; btnAccept: row.button }
    Label {
        id: amount
        objectName: "amount"
        anchors { right: parent.right; rightMargin: 120; verticalCenter: parent.verticalCenter }
        size: Theme.title
        color: Theme.coin

        Picture { x: parent.width + 12; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64; source: "icons/coin" }
    }
    Animator {
        AnimState { name: "Listed" }
        AnimState {
            name: "Celebrate"; when: "celebrate"; duration: 1.4; next: "Listed"
            Track { target: amount; property: "scale"; keys: [[0, 0.3], [0.25, 1, Easing.OutBack]] }
            Cue { onReached: controller.OnCelebrated() }
        }
    }
}

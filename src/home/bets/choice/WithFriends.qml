import QtQuick
import Tavlin

// The three ways of inviting a known player.
Card {
    id: block

    property alias controller: controller

    component Way: Button {
        id: way

        property alias key: caption.key
        property alias glyph: glyph.name

        width: (parent.width - 2 * Theme.gap) / 3
        height: 208
        color: Theme.paper

        SoundHelper { id: sound }
        Connections { target: way; function onClicked() { sound.PlayClickSound() } }
        Column {
            y: way.pressed ? 36 : 28
            width: parent.width
            spacing: 12

            Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; size: 80; color: Theme.blueDark }
            Label { x: 12; width: parent.width - 2 * x; align: Text.AlignHCenter; size: Theme.caption; UiLocalize { id: caption } }
        }
    }

    objectName: "withFriends"
    width: parent.width
    height: column.height + 2 * column.y

    BetChoiceWithFriendsController { id: controller; tips: tips }
    Column {
        id: column
        x: Theme.margin
        y: 36
        width: block.width - 2 * x

        Label { width: parent.width; size: Theme.heading; UiLocalize { key: "Txt.BetChoiceV2.WithFriends.Title" } }
        Label { id: tips; width: parent.width; size: Theme.caption; color: Theme.inkSoft }
        Row {
            width: parent.width
            topPadding: 28
            spacing: Theme.gap

            Way { objectName: "friendCode"; glyph: "person_add"; key: "Txt.BetChoiceV2.WithFriends.Code"; onClicked: controller.HandleBtnPlayFriendCode() }
            Way { objectName: "favoriteOpponents"; glyph: "star"; key: "Txt.Opponents.Favorites"; onClicked: controller.HandleBtnPlayFavoriteOpponents() }
            Way { objectName: "lastOpponents"; glyph: "history"; key: "Txt.Opponents.Last"; onClicked: controller.HandleBtnPlayLastOpponents() }
        }
    }
}

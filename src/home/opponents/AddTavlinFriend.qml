// Template: prefabs/views/AddTavlinFriend
import QtQuick
import Tavlin

Page {
    component Section: Card {
        default property alias content: column.data

        width: parent.width
        height: column.height + 2 * column.y

        Column { id: column; x: 56; y: 56; width: parent.width - 2 * x; spacing: 32 }
    }

    AddTavlinFriendView { id: view; friendCodeInput: input; myCodeText: myCode; refusal: refusal }
    FriendCodeNativeSharingController { id: sharing }
    TopBar {
        id: bar
        onBackClicked: { view.PlayClickSound(); view.OnBackClicked() }
        UiLocalize { key: "Txt.BetChoiceV2.WithFriends.Code" }
    }
    ScrollColumn {
        anchors { top: bar.bottom; bottom: parent.bottom }
        width: parent.width
        spacing: 32

        Section {
            PopupEmblem { icon: "person_add" }
            Paragraph { UiLocalize { key: "Txt.AddFriend.Explanation" } }
            Field {
                id: input
                objectName: "code"
                width: parent.width
                characterLimit: 16
                onSubmitted: code => view.onFriendCodeValidate(code)
                UiLocalize { target: input.placeholder; key: "Txt.AddFriend.Placeholder" }
            }
            Paragraph { id: refusal; objectName: "codeRefused"; visible: false; color: Theme.danger }
            Button {
                objectName: "play"
                width: parent.width
                interactable: view.CanBeAFriendsCode(input.text)
                onClicked: { view.PlayClickSound(); view.onFriendCodeValidate(input.text) }
                UiLocalize { key: "Txt.AddFriend.Play" }
            }
        }
        Section {
            Paragraph { UiLocalize { key: "Txt.AddFriend.MyCode" } }
            Label { id: myCode; objectName: "myCode"; width: parent.width; align: Text.AlignHCenter; size: Theme.display; color: Theme.blueDark }
            Row {
                width: parent.width
                spacing: Theme.gap

                Button {
                    objectName: "invite"
                    width: (parent.width - Theme.gap) / 2
                    color: Theme.paper
                    icon: "send"
                    onClicked: { view.PlayClickSound(); sharing.OnInvite() }
                    UiLocalize { key: "Txt.AddFriend.Invite" }
                }
                Button {
                    objectName: "share"
                    width: (parent.width - Theme.gap) / 2
                    color: Theme.paper
                    icon: "share"
                    onClicked: { view.PlayClickSound(); sharing.OnShare() }
                    UiLocalize { key: "Txt.AddFriend.Share" }
                }
            }
        }
    }
}

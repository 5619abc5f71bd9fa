import QtQuick
import Tavlin

// A running game. Swiping its card to the left uncovers the button that resigns it.
Item {
    id: row

    readonly property int resignWidth: 260

    anchors.fill: parent

    CtrlerPlayerEntryList {
        id: controller
        avatar: avatar.controller
        oneFieldName: status
        twoFieldName: name
        twoFieldScore: score
        mainButton: card
        insistButton: nudge
        rightIcon: chevron
        foreground: card
        swipe: swipe
        swipeBackButton: swipeBack
        chatBadge: chat
        chatBadgeLabel: chatCount
        timer: timer
        specialBetMark: specialBet
    }
    CtrlerEntryGameTimer {
        id: timer
        label: timeLeft
        image: clock
        redSprite: "home/clock_red"
        greySprite: "home/clock_grey"
    }
    KesSwipe { id: swipe; rtDraggableContent: card; rtLimitLeft: track; rtLimitRight: track }
    SoundHelper { id: sound }

    // The way that the middle of the card can travel.
    Item { id: track; x: row.width / 2 - width; width: row.resignWidth + Theme.gap }

    Loader {
        anchors.right: parent.right
        active: card.x < 0
        sourceComponent: Button {
            objectName: "resign"
            width: row.resignWidth
            height: row.height
            color: Theme.danger
            label.size: Theme.body
            onClicked: { sound.PlayClickSound(); controller.HandleResignOrDeclineClick() }
            UiLocalize { key: "Txt.Home.Party.ListEntry.Resign" }
        }
    }

    CardButton {
        id: card
        objectName: "open"
        width: row.width
        height: row.height
        onClicked: sound.PlayClickSound()

        PlayerAvatar { id: avatar; x: 24; y: 22; width: 132; height: 132 }
        Icon { id: specialBet; x: 8; y: 6; name: "stars"; size: 52 }
        Label {
            id: name
            x: 188
            y: timeLeft.visible ? 28 : 58
            width: (chat.visible ? chat.x : score.x) - x - 16
            height: 60
        }
        Label {
            id: status
            x: name.x
            y: name.y
            width: (chat.visible ? chat.x : chevron.x) - x - 16
            height: name.height
            UiLocalize { key: "Txt.Home.Party.ListEntry.WaitingForOpponent" }
        }
        Picture { id: clock; x: name.x; y: 98; width: 36; height: 36 }
        Label {
            id: timeLeft
            objectName: "timeLeft"
            x: clock.visible ? clock.x + 48 : clock.x
            y: 92
            height: 48
            size: Theme.caption
        }
        Icon {
            id: chat
            objectName: "chatBadge"
            x: (score.visible ? score.x : chevron.x) - width - 20
            y: 58
            visible: false
            name: "chat_bubble"
            size: 68
            color: Theme.pink
            Label { id: chatCount; x: 8; y: 6; width: 52; height: 44; align: Text.AlignHCenter; size: Theme.small; color: Theme.light }
        }
        Label {
            id: score
            objectName: "score"
            x: chevron.x - width - 28
            height: card.height
            rich: true
            bold: false
            size: Theme.heading
        }
        Icon { id: chevron; x: card.width - 96; y: 56; name: "chevron_right" }
        IconButton {
            id: nudge
            objectName: "nudge"
            anchors.centerIn: chevron
            width: 96
            height: 96
            icon: "notifications"
            onClicked: {
                sound.PlayClickSound()
                icon = "notifications_active"
                ink = Theme.orange
            }
        }
        Clickable {
            id: swipeBack
            anchors.fill: parent
            visible: false
            onClicked: swipe.SetManuallyGoRight()
        }
    }
}

// Template: prefabs/views/Home
import QtQuick
import Tavlin

Page {
    clip: true

    HomeView {
        id: view
        partyToggle: gamesTab
        profileToggle: profileTab
        moreToggle: moreTab
        panelContainer: panels
        giftsContainer: gifts
        partyPanel: Component { PartyPanel {} }
        profilePanel: Component { OwnProfilePanel {} }
        morePanel: Component { SettingsPanel {} }
        giftsPanel: Component { GiftsPanel {} }
    }
    HomeBadges {
        giftsBadge: giftsBadge
        giftsCount: giftsBadge.label
        coinsBadge: counters.coinsBadge
        jokersBadge: counters.jokersBadge
    }
    Animator {
        AnimState { name: "Closed" }
        AnimState {
            name: "Opening"; duration: 0.25
            onEntered: gifts.visible = true
            Track { target: gifts; property: "shown"; keys: [[1, 1, Easing.OutCubic]] }
        }
        AnimState {
            name: "Closing"; duration: 0.2; next: "Closed"
            Track { target: gifts; property: "shown"; keys: [[1, 0, Easing.InCubic]] }
            Cue { onReached: gifts.visible = false }
        }
        AnimTransition { to: "Opening"; when: "isGiftRightActive" }
        AnimTransition { from: "Opening"; to: "Closing"; when: "!isGiftRightActive" }
    }

    Item {
        id: panels
        anchors { top: header.bottom; bottom: tabs.top; left: parent.left; right: parent.right }
    }

    Item {
        id: header
        width: parent.width
        height: Theme.barHeight

        InventoryCounters {
            id: counters
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
        }
        IconButton {
            objectName: "gifts"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 104
            height: 104
            icon: "card_giftcard"
            ink: Theme.pink
            color: Theme.card
            onClicked: { view.PlayClickSound(); view.ActivateSubpanelGiftRight() }

            Badge { id: giftsBadge; objectName: "giftsBadge"; x: 68; y: -12 }
        }
    }

    Rectangle {
        id: tabs
        anchors.bottom: parent.bottom
        width: parent.width
        height: 180
        color: Theme.card

        HomeTab {
            id: gamesTab
            objectName: "gamesTab"
            place: 0
            icon: "apps"
            key: "Txt.Home.Tab.Games"
            onValueChanged: on => { view.PlayNavToggleSound(on); view.ActivateSubpanelParty(on) }
            isOn: true
        }
        HomeTab {
            id: profileTab
            objectName: "profileTab"
            place: 1
            key: "Txt.Home.Tab.Profile"
            onValueChanged: on => {
                portrait.controller.SetEnabled(on)
                if (on) unseenProfile.visible = false
                view.PlayNavToggleSound(on)
                view.ActivateSubpanelProfile(on)
            }

            ProfileTabIcon { id: portrait; anchors.centerIn: profileTab.glyph }
            NewsDot {
                id: unseenProfile
                objectName: "profileWarning"
                anchors { left: portrait.right; top: portrait.top; leftMargin: -8 }
                ProfileWarningWidget {}
            }
        }
        HomeTab {
            id: moreTab
            objectName: "moreTab"
            place: 2
            icon: "more_horiz"
            key: "Txt.Home.Tab.More"
            onValueChanged: on => { view.PlayNavToggleSound(on); view.ActivateSubpanelMore(on) }

            NewsDot {
                anchors { left: moreTab.glyph.right; top: moreTab.glyph.top }
                SupportCountWidget {}
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: gifts.shown > 0
        opacity: gifts.shown
        color: Theme.scrim
    }
    Item {
        id: gifts

        property real shown: 0

        x: (1 - shown) * width
        width: parent.width
        height: parent.height
        visible: false
    }
}

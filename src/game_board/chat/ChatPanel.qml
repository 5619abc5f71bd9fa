import QtQuick
import Tavlin

// The chat, which slides in over the game screen from the right, by its button or by a drag.
Item {
    id: root

    property alias panel: controller
    property alias footerManager: controller.footerManager
    // From 0, out of sight, to 1.
    property real openness: 0

    component Notice: Column {
        property alias icon: emblem.icon
        property alias label: text

        anchors.centerIn: list
        width: list.width - 4 * Theme.margin
        spacing: Theme.gap

        PopupEmblem { id: emblem }
        Paragraph { id: text }
    }

    objectName: "chatEdge"
    anchors.right: parent.right
    // Closed, it is only the edge where a drag takes hold, short of the board's last column.
    width: openness > 0 ? parent.width : 16
    height: parent.height
    onOpennessChanged: if (openness === 1 && field.visible) field.Activate()

    CtrlerPanelChat {
        id: controller

        tglBlock: toggle
        animatorBlockedByPlayer: blocking
        textBlockedByPlayer: switchedOff.label
        containerBlockedByAdmin: moderated
        textBlockedByAdmin: moderated.label
        scrollMessagesList: scroll
        tplChatPlayerEntry: ChatBubble { own: true }
        tplChatOpponentEntry: ChatBubble {}
        input: field
        animatorOpenChat: slide
        trash: trash
        textAbandon: resign.label
        sendSound: sendSound
    }
    KesHDragAnimated {
        animator: slide
        panelSpeedRef: sheet
        dividerOnSpeedRef: 1
        toGoLeft { name: "isChatActive"; active: root.openness === 0 }
        toGoRight { name: "isChatActive"; value: false; active: root.openness === 1 }
    }
    Animator {
        id: slide

        AnimState { name: "Closed" }
        AnimState { name: "Opening"; duration: 0.25; Track { property: "openness"; keys: [[0, 0], [1, 1]] } }
        AnimState { name: "Closing"; duration: 0.2; Track { property: "openness"; keys: [[0, 1], [1, 0]] } }
        AnimTransition { to: "Opening"; when: "isChatActive" }
        AnimTransition { from: "Opening"; to: "Closing"; when: "!isChatActive" }
    }
    Animator {
        id: blocking

        AnimState { name: "On"; when: "!isActive"; Track { target: switchedOff; property: "opacity"; keys: [[1, 0]] } }
        AnimState { name: "Off"; when: "isActive"; duration: 0.2; Track { target: switchedOff; property: "opacity"; keys: [[1, 1]] } }
    }
    AudioSource { id: sendSound; clip: "letter_on_rack"; volume: 0.6 }
    SoundHelper { id: sound }

    Clickable {
        anchors.fill: parent
        visible: root.openness > 0
        onClicked: controller.Hide()

        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: root.openness }
    }

    Rectangle {
        id: sheet

        objectName: "chat"
        x: root.width - width * root.openness
        width: 940
        height: root.height
        visible: root.openness > 0
        color: Theme.paper

        Rectangle {
            id: header

            width: parent.width
            height: Theme.barHeight
            color: Theme.card

            IconButton {
                id: close

                objectName: "closeChat"
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                icon: "close"
                ink: Theme.ink
                onClicked: { sound.PlayClickSound(); controller.Hide() }
            }
            Label {
                anchors { left: close.right; leftMargin: 16; verticalCenter: parent.verticalCenter }
                size: Theme.title * 0.9
                UiLocalize { key: "Txt.Gameboard.Chat.Title" }
            }
            Row {
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                spacing: Theme.gap

                IconButton {
                    id: trash

                    objectName: "trashChat"
                    icon: "delete_outline"
                    onClicked: { sound.PlayClickSound(); controller.TrashHistoric() }
                }
                Toggle {
                    id: toggle

                    objectName: "chatSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    onValueChanged: on => { sound.PlayClickSound(); controller.OnToggleActiveChat(on) }
                }
            }
        }

        Item {
            id: list

            objectName: "chatMessages"
            anchors { top: header.bottom; bottom: footer.top }
            width: parent.width
            clip: true

            KesScrollRectOrientationBloker { id: scroll; content: bubbles }
            Column {
                id: bubbles

                width: list.width
                topPadding: Theme.margin
                bottomPadding: Theme.margin
                leftPadding: Theme.margin
                spacing: 16
                onHeightChanged: controller.CheckContentSize()
            }
        }
        Notice {
            visible: field.visible && bubbles.children.length === 0
            icon: "forum"
            UiLocalize { key: "Txt.Gameboard.Chat.Empty" }
        }
        Notice {
            id: switchedOff

            objectName: "chatOff"
            visible: opacity > 0
            opacity: 0
            icon: "speaker_notes_off"
        }
        Notice { id: moderated; objectName: "chatModerated"; visible: false; icon: "lock" }

        Rectangle {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            height: controls.height + 2 * Theme.gap
            color: Theme.card

            Column {
                id: controls

                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * x
                spacing: Theme.gap

                Field {
                    id: field

                    objectName: "chatInput"
                    width: parent.width - send.width - 16
                    characterLimit: 300
                    onEndEdit: text => controller.OnSubmitMessage(text)

                    UiLocalize { target: field.placeholder; key: "Txt.Gameboard.Chat.Placeholder" }
                    // As a part of the field, it does not end the editing when it is pressed.
                    IconButton {
                        id: send

                        objectName: "sendChat"
                        x: field.width + 16
                        width: field.height
                        height: width
                        interactable: field.text.trim() !== ""
                        icon: "send"
                        color: interactable ? Theme.primary : Theme.paper
                        ink: interactable ? Theme.light : Theme.inkSoft
                        onClicked: field.Finish(true)
                    }
                }
                Button {
                    id: resign

                    objectName: "chatResign"
                    width: parent.width
                    height: 100
                    icon: "flag"
                    color: Theme.paper
                    ink: Theme.inkSoft
                    onClicked: { sound.PlayClickSound(); controller.HandleButtonResign() }
                }
            }
        }
    }
}

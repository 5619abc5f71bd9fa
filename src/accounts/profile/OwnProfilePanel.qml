import QtQuick
import Tavlin

// The own profile, filling its parent. `controller.Init` loads its statistics.
Item {
    id: panel

    property alias controller: controller
    property bool editing: false
    property bool editable: true

    objectName: "ownProfile"
    anchors.fill: parent

    MyProfileController {
        id: controller
        avatarPicture: header.loader
        avatarPictureLarge: header.backdrop
        avatarName: name
        statsController: statistics.controller
        friendCodeText: friendCode
        statGraph: graph.controller
        noStatGraph: graph.notice
        statsRoot: graph.plot
        eloController: levelProgress.controller
        applyLevel: header.level
        applyMedal: header.medal
        inputEditName: nameInput
        namePlaceholder: nameInput.placeholder
        onEditing: active => modes.SetEditing(active)
        onUserWithFacebook: withFacebook => modes.SetFacebook(withFacebook)
    }
    ProfileMeAnimatorControllerBehavior { id: modes }
    SoundHelper { id: sound }
    Animator {
        AnimState { name: "Viewing"; onEntered: panel.editing = false }
        AnimState { name: "Editing"; onEntered: panel.editing = true }
        AnimTransition { to: "Editing"; when: "Editing" }
        AnimTransition { to: "Viewing"; when: "!Editing" }
        AnimLayer {
            AnimState { name: "Editable"; onEntered: panel.editable = true }
            AnimState { name: "Fixed"; onEntered: panel.editable = false }
            AnimTransition { to: "Fixed"; when: "Facebook" }
            AnimTransition { to: "Editable"; when: "!Facebook" }
        }
    }

    ScrollColumn {
        id: page
        anchors.fill: parent
        spacing: 16
        column.topPadding: 8

        ProfileHeader {
            id: header
            onPictureClicked: { sound.PlayClickSound(); panel.editing ? controller.ChoosePicture() : controller.ShowWidePicture() }

            IconButton {
                objectName: "editProfile"
                parent: header
                x: header.width - width - Theme.gap
                y: Theme.gap
                visible: panel.editable && !panel.editing
                icon: "edit"
                ink: Theme.light
                color: Qt.alpha(Theme.light, 0.14)
                onClicked: { sound.PlayClickSound(); controller.SetEditingActive(true); nameInput.Activate() }
            }
            Label {
                id: name
                objectName: "playerName"
                width: parent.width
                visible: !panel.editing
                align: Text.AlignHCenter
                size: Theme.title
                color: Theme.light
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !panel.editing
                spacing: 16

                Label { size: Theme.caption; color: Theme.lightSoft; UiLocalize { key: "Txt.Profile.FriendCode" } }
                Label { id: friendCode; objectName: "friendCode"; size: Theme.caption; color: Theme.gold }
            }
            Column {
                width: parent.width
                visible: panel.editing
                spacing: Theme.gap

                Row {
                    width: parent.width
                    spacing: Theme.gap

                    Button {
                        objectName: "choosePicture"
                        width: remove.visible ? parent.width - remove.width - parent.spacing : parent.width
                        height: 112
                        color: Theme.blue
                        icon: "image"
                        onClicked: { sound.PlayClickSound(); controller.ChoosePicture() }
                        UiLocalize { key: "Txt.Profile.Picture.Choose" }
                    }
                    Button {
                        id: remove
                        objectName: "removePicture"
                        visible: controller.hasPicture
                        width: 320
                        height: 112
                        color: Theme.paper
                        ink: Theme.danger
                        icon: "delete"
                        onClicked: { sound.PlayClickSound(); controller.RemovePicture() }
                        UiLocalize { key: "Txt.Profile.Picture.Remove" }
                    }
                }
                NameField {
                    id: nameInput
                    onValueChanged: typed => controller.UpdatingName(typed)
                    onSubmitted: controller.SaveEditingProfile()
                }
                Row {
                    width: parent.width
                    spacing: Theme.gap

                    Button {
                        id: cancel
                        objectName: "cancelEditing"
                        width: (parent.width - parent.spacing) / 2
                        color: Theme.paper
                        onClicked: { sound.PlayClickSound(); controller.CancelEditingProfile() }
                        UiLocalize { key: "Txt.Profile.Cancel" }
                    }
                    Button {
                        objectName: "saveProfile"
                        width: cancel.width
                        onClicked: { sound.PlayClickSound(); controller.SaveEditingProfile() }
                        UiLocalize { key: "Txt.Profile.Save" }
                    }
                }
            }
        }
        SectionTitle { key: "Txt.Profile.Section.Level" }
        LevelProgress { id: levelProgress }
        SectionTitle { key: "Txt.Profile.Statistics.Me" }
        StatisticsBlock {
            id: statistics
            controller: ProfileMeStatsController {
                prefabCamembert: statistics.ring
                prefabCoins: statistics.coins
                prefabCup: statistics.cup
                cupsContainers: statistics.shelves
                badgesController: statistics.badges
            }
        }
        SectionTitle { key: "Txt.Profile.Section.Friends" }
        FriendsGraph { id: graph; pageScroll: page.scroll }
    }
}

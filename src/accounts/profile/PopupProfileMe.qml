// Template: prefabs/Popups/PopupProfileMe
import QtQuick
import Tavlin

ProfilePage {
    id: page

    objectName: "PopupProfileMe"
    titleKey: "Txt.Profile.Title.Me"
    onBackClicked: controller.OnBackClick()

    PopupProfileMeController { id: controller; profileController: profile.controller }
    Item {
        anchors.fill: page.body

        OwnProfilePanel { id: profile; visible: false }
    }
}

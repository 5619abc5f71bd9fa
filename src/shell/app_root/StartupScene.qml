// Template: scenes/Startup
import QtQuick
import Tavlin

// The one scene. Screens, popups and the spinner come and go in its containers.
Rectangle {
    anchors.fill: parent
    color: Theme.navy
    Scene.tag: "Canvas"

    TavlinAppRoot {
        viewCanvasRootObject: views
        splash: splash
    }
    StartupBehaviour {}

    Item {
        LaunchNotificationHelperBehaviour {}
    }
    Item {
        id: views
        anchors.fill: parent
        Scene.tag: "ViewContainer"
    }
    Item {
        anchors.fill: views
        Scene.tag: "ProfileContainer"
    }
    Splash {
        id: splash
        anchors.fill: parent
    }
    Item {
        anchors.fill: parent
        Scene.tag: "PopupContainer"

        Rectangle {
            objectName: "popupMask"
            anchors.fill: parent
            color: Theme.scrim

            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }
    Item {
        anchors.fill: parent
        Scene.tag: "SpinnerContainer"
    }
}

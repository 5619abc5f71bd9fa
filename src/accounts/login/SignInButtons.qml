import QtQuick
import Tavlin

// A button for each sign-in that the platform offers.
Column {
    id: buttons

    property alias googleColor: google.color

    signal appleClicked
    signal googleClicked

    width: parent.width
    spacing: Theme.gap

    Button {
        id: google
        objectName: "google"
        width: parent.width
        color: Theme.blue
        icon: "account_circle"
        onClicked: buttons.googleClicked()
        UiLocalize { key: "Txt.Login.Google" }
        GoogleSignInVisibilityBehaviour { activeOnGoogleSignInEnabled: true }
    }
    Button {
        objectName: "apple"
        width: parent.width
        color: Theme.navy
        icon: "account_circle"
        onClicked: buttons.appleClicked()
        UiLocalize { key: "Txt.Login.Apple" }
        AppleSignInVisibilityBehaviour { activeOnAppleSignInEnabled: true }
    }
}

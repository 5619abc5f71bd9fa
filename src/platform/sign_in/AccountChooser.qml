// Template: platform/sign_in/AccountChooser
import QtQuick
import Tavlin

Dialog {
    id: dialog

    required property var names
    /// The key of the text that says why the earlier accounts were set aside; empty when they
    /// were not.
    required property string renewed

    objectName: "accountChooser"
    title.text: qsTrId("Txt.Desktop.SignIn.Title")
    frame.closable: true
    onBack: frame.closeButton.clicked()

    Paragraph {
        objectName: "renewed"
        visible: dialog.renewed !== ""
        text: dialog.renewed === "" ? "" : qsTrId(dialog.renewed)
        size: Theme.caption
    }
    Paragraph {
        text: qsTrId("Txt.Desktop.SignIn.Note")
        size: Theme.caption
    }
    Repeater {
        model: dialog.names

        MenuRow {
            required property int index
            required property string modelData
            readonly property string account: modelData

            objectName: "account" + index
            color: Theme.paper
            icon: "account_circle"
            iconColor: [Theme.blue, Theme.pink, Theme.orange][index % 3]
            text: account
        }
    }
}

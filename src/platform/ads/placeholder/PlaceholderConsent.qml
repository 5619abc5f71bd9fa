// Template: platform/ads/Consent
import QtQuick
import Tavlin

Dialog {
    objectName: "placeholderConsent"
    title.text: qsTrId("Txt.Desktop.Consent.Title")

    Paragraph { text: qsTrId("Txt.Desktop.Consent.Question"); color: Theme.ink }
    Paragraph {
        text: qsTrId("Txt.Desktop.Consent.Note")
        size: Theme.caption
    }
    Button { objectName: "acceptAds"; width: parent.width; text: qsTrId("Txt.Desktop.Consent.Allow") }
    Button { objectName: "declineAds"; width: parent.width; text: qsTrId("Txt.Desktop.Consent.Decline"); color: Theme.paper }
}

// Template: platform/ads/Consent
import QtQuick
import Tavlin

Dialog {
    objectName: "placeholderConsent"
    title.text: "Personalised ads"

    Paragraph { text: "May ads be chosen to suit you?"; color: Theme.ink }
    Paragraph {
        text: "This form is a placeholder. There are no real ads here, and your answer stays on this computer."
        size: Theme.caption
    }
    Button { objectName: "acceptAds"; width: parent.width; text: "Allow" }
    Button { objectName: "declineAds"; width: parent.width; text: "Don't allow"; color: Theme.paper }
}

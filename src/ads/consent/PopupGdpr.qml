// Template: prefabs/Popups/PopupGdprPrefab
import QtQuick
import Tavlin

Popup {
    PopupGdprController {
        id: controller
        gdprToggle: toggle
        acceptButton: accept
        closeButton: close
        adsRelatingPart: [adsText]
    }
    PopupFrame {
        id: frame

        UiLocalize { key: "Txt.Popup.Gdpr.Title"; target: frame.title }
        PopupEmblem { icon: "verified_user" }
        Paragraph { UiLocalize { key: "Txt.Popup.Gdpr.Message" } }
        Paragraph { id: adsText; objectName: "gdprAds"; UiLocalize { key: "Txt.Popup.Gdpr.Ads" } }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Toggle { id: toggle; objectName: "gdprToggle" }
            Label { height: toggle.height; UiLocalize { key: "Txt.Popup.Gdpr.Agree" } }
        }
        PopupButton {
            id: accept
            objectName: "gdprAccept"
            onClicked: controller.OnClickAccept()
            UiLocalize { key: "Txt.Popup.Gdpr.Confirm" }
        }
        PopupButton {
            id: close
            objectName: "gdprClose"
            visible: false
            quiet: true
            onClicked: controller.OnClickAccept()
            UiLocalize { key: "Txt.Popup.Gdpr.Close" }
        }
    }
}

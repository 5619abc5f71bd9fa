// Template: prefabs/Popups/PopupTavlinCupEnd
import QtQuick
import Tavlin

Popup {
    PopupTavlinCupEndController {
        id: controller
        panel: card.panel
        buttonImage: buttons.next
        buttonText: buttons.next.label
        shareWindow: shareWindow
    }
    TavlinCupEndController { id: shareWindow }
    CupResultCard {
        id: card

        ShareAndContinue { id: buttons; onShare: controller.Share(); onProceed: controller.OnQuit() }
    }
}

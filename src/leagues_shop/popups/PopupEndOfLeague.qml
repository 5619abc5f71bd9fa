// Template: prefabs/Popups/PopupEndOfLeague
import QtQuick
import Tavlin

Popup {
    PopupEndOfLeagueController { id: controller; panel: card.panel; absenceText: absence; shareWindow: shareWindow }
    EndOfLeagueWindowController { id: shareWindow }
    LeagueResultCard {
        id: card

        Paragraph {
            objectName: "absence"
            visible: false
            size: Theme.caption
            color: card.panel.colorOver

            UiLocalize { id: absence; key: "Txt.League.Popup.EndOfLeague.Absence" }
        }
        ShareAndContinue { next.color: Theme.navy; onShare: controller.Share(); onProceed: controller.OnQuit() }
    }
}

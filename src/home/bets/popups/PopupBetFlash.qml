// Template: prefabs/Popups/SpecialBet/PopupBetFlash
import Tavlin

SpecialBetPopup {
    kind: "flash"
    titleKey: "Txt.FlashBet.Popup.Title"
    messageKey: "Txt.SpecialBet.Popup.Flash"
}

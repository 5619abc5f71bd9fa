// Template: prefabs/Popups/help/PopupAutoplayNotFreePrefab
import Tavlin

PaidHelpPopup { key: "Txt.Popup.Autoplay.NotFree"; autoplay: true }

// Template: prefabs/Popups/help/PopupHintNotFreePrefab
import Tavlin

PaidHelpPopup { key: "Txt.Popup.Hint.NotFree" }

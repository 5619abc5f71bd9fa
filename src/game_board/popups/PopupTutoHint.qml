// Template: prefabs/Popups/help/PopupTutoHintPrefab
import Tavlin

HelpPopup { key: "Txt.Popup.Hint.Tuto" }

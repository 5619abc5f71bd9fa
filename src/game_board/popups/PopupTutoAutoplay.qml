// Template: prefabs/Popups/help/PopupTutoAutoplayPrefab
import Tavlin

HelpPopup { key: "Txt.Popup.Autoplay.Tuto"; autoplay: true }

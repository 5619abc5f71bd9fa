// Template: prefabs/Windows/TavlinCupEnd
import QtQuick
import Tavlin

SharePage {
    TavlinCupEndWindow { panel: card.panel }
    CupResultCard { id: card }
}

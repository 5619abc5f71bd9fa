// Template: prefabs/Windows/EndOfLeague
import QtQuick
import Tavlin

SharePage {
    EndOfLeagueWindow { panel: card.panel }
    LeagueResultCard { id: card }
}

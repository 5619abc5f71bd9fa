// Template: prefabs/Windows/Levelup
import QtQuick
import Tavlin

SharePage {
    LevelupWindow { subtitle: card.subtitle; level: card.levelImage; picture: card.picture }
    LevelUpCard { id: card }
}

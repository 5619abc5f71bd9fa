import QtQuick
import Tavlin

// The end of a cup in that cup's theme. Its children follow the result.
CupCard {
    id: card

    property alias panel: panel

    UiLocalize { target: card.title; key: "Txt.Popup.TavlinCup.End.Title" }
    CupResultPanel {
        id: panel
        background: card
        pattern: card.pattern
        badge: card.badge
        titlePopup: card.title
        textPosition: position
        textTavlinCup: cup
        textCityName: city
        rewards: reward.amount
        bonus: bonus.amount
        bonusBox: bonus
    }
    Column {
        width: parent.width

        Paragraph { id: position; size: Theme.heading; color: Theme.light }
        Paragraph { id: cup; size: Theme.caption; color: Theme.light }
        Paragraph { id: city; size: Theme.display * 0.8; color: Theme.light }
    }
    RewardLine { id: reward; objectName: "reward"; key: "Txt.League.Popup.EndOfLeague.Reward"; color: Qt.alpha(Theme.ink, 0.2); amount.color: Theme.light }
    RewardLine { id: bonus; objectName: "bonus"; key: "Txt.League.TopScores.Bonus"; color: Theme.card }
}

import QtQuick
import Tavlin

// A bet's stake and gain, side by side.
Box {
    id: amounts

    property alias bet: bet.label
    property alias gain: gain.label
    // Off where the texts bring their own coin.
    property bool coins: true

    width: parent.width
    height: 200
    radius: Theme.radius
    color: Theme.paper

    BetAmount { id: bet; x: amounts.width * 0.26 - width / 2; y: 32; key: "Txt.Bet.Stake"; coin.visible: amounts.coins }
    Icon { anchors.centerIn: parent; name: "arrow_forward"; color: Theme.inkFaint }
    BetAmount { id: gain; x: amounts.width * 0.74 - width / 2; y: 32; key: "Txt.Bet.Gain"; coin.visible: amounts.coins; label.color: Theme.green }
}

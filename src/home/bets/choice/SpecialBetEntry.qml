import QtQuick
import Tavlin

// The row of a pro or flash bet, with its countdown.
BetEntry {
    id: entry

    timer.visible: true
    captionColor: Theme.ink

    ProBetEntryController {
        textBetName: entry.name
        textBet: entry.bet.label
        textBetCoins: entry.bet.coin
        textGain: entry.gain.label
        textGainCoins: entry.gain.coin
        levelLocked: entry.level
        gameObjectLocked: entry.locked
        gameObjectUnlocked: entry.unlocked
        time: entry.timer.label
    }
}

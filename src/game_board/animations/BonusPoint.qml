import QtQuick
import Tavlin

// The point that a letter earns, in the tile's colour. It rises within a cell beside the tile, so
// that it covers no letter.
Item {
    id: bonus

    required property GameboardSkinController skin

    component Shade: AnimState { property string trigger; name: trigger; when: trigger; tag: "FinishState" }

    opacity: 0

    AudioSource { id: sound; clip: "letter_on_rack"; volume: 0.6 }
    BonusScoreAnimation { exclusive: false; sound: sound; figure: badge }

    Badge {
        id: badge
        objectName: "pointBubble"

        x: -width / 2
        height: 60
        text: "+1"
        color: bonus.skin.colors.JELLY_BLUE_DARK
        borderWidth: 4
        borderColor: Theme.light
    }

    Animator {
        AnimState { name: "Unseen"; tag: "FinishState" }
        AnimState {
            name: "Rise"; when: "Launch"; duration: 0.55; next: "Unseen"
            Track { property: "opacity"; keys: [[0.15, 1], [0.7, 1], [1, 0]] }
            Track { target: badge; property: "y"; keys: [[0, -16], [1, -44, Easing.OutCubic]] }
        }
        AnimLayer {
            Shade { trigger: "Blue" }
            Shade { trigger: "Pink"; onEntered: badge.color = bonus.skin.colors.JELLY_PINK_DARK }
            Shade { trigger: "Yellow"; onEntered: badge.color = bonus.skin.colors.JELLY_YELLOW_DARK }
            Shade { trigger: "Green"; onEntered: badge.color = bonus.skin.colors.JELLY_GREEN_DARK }
        }
    }
}

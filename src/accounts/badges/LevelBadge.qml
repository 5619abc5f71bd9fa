import QtQuick
import Tavlin

// A player's level: empty until `apply.Init`.
Picture {
    id: badge

    property alias apply: apply

    implicitWidth: 56
    implicitHeight: implicitWidth

    ApplyLevelImage {
        id: apply
        assetSize: badge.width >= 180 ? ApplyLevelImage.XL
                 : badge.width >= 90 ? ApplyLevelImage.Big
                 : badge.width >= 60 ? ApplyLevelImage.Medium : ApplyLevelImage.Small
    }
}

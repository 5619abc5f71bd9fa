import QtQuick
import Tavlin

// A league's blazon, or by `type` its logo or its cup: empty until `apply.Init`.
Picture {
    id: blazon

    property alias apply: apply
    property int type: ApplyLeagueLevelImage.CHAMP

    implicitWidth: 160
    implicitHeight: implicitWidth

    ApplyLeagueLevelImage { id: apply; type: blazon.type; applyColor: blazon.type === ApplyLeagueLevelImage.LOGO }
}

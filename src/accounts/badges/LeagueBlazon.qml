import QtQuick
import Tavlin

// A league's blazon, or by `type` its logo or its cup: empty until `apply.Init`.
Picture {
    property alias apply: apply
    property alias type: apply.type

    implicitWidth: 160
    implicitHeight: implicitWidth

    ApplyLeagueLevelImage { id: apply; applyColor: type === ApplyLeagueLevelImage.LOGO }
}

// Template: platform/ads/Report
import QtQuick
import Tavlin

Dialog {
    id: report

    required property string heading
    // Objects with a name and a value.
    required property var rows

    objectName: "placeholderAdReport"
    title.text: heading
    onBack: close.clicked()

    Column {
        width: parent.width

        Repeater {
            model: report.rows

            Row {
                id: row

                required property var modelData

                width: parent.width

                Label {
                    width: row.width / 2
                    height: 68
                    text: row.modelData.name
                    size: Theme.caption
                    color: Theme.inkSoft
                }
                Label {
                    width: row.width / 2
                    height: 68
                    text: row.modelData.value
                    size: Theme.caption
                    align: Text.AlignRight
                }
            }
        }
    }
    Button { id: close; objectName: "closeAdReport"; width: parent.width; text: "Close" }
}

// Template: prefabs/Cup/CupBadgesPanel
import QtQuick
import Tavlin

// One page of `CupBadges`.
Grid {
    id: page

    width: parent.pageWidth
    columns: 3

    Repeater {
        model: 6

        CupBadge { width: page.width / page.columns }
    }
}

import QtQuick
import QtQuick.Templates as T
import Vantel

// A thin bar along a scrolling list's right edge, for lists too long to wheel through: drawn
// only while the list moves or the pointer is on the bar, so the panel at rest looks the same.
T.ScrollBar {
    id: bar

    required property themeColours colours

    implicitWidth: 10
    padding: 2
    minimumSize: 0.05
    policy: T.ScrollBar.AsNeeded
    Accessible.role: Accessible.ScrollBar

    contentItem: Rectangle {
        implicitWidth: 6
        radius: width / 2
        color: bar.pressed ? bar.colours.muted : bar.colours.outline
        opacity: bar.policy === T.ScrollBar.AlwaysOn || (bar.active && bar.size < 1) ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }
    }
}

import QtQuick
import Vantel

// The application frame: the look follows the theme store, never the system's appearance.
Item {
    id: app

    required property VantelRoot root

    anchors.fill: parent

    // The panel root's page: fills the window, in the theme's page colour.
    Rectangle {
        anchors.fill: parent
        color: ThemeNotifier.dark ? "#1C1C1E" : "#FFFFFF"

        Behavior on color {
            ColorAnimation { duration: 200 }
        }

        VantelPanel {
            anchors.fill: parent
            onHide: app.root.hidePanel()
        }
    }
}

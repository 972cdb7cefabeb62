import QtQuick
import QtQuick.Templates as T
import Vantel

// The application frame: the look follows the theme store, never the system's appearance.
// Every control below takes its font from here, and the palette roles the views read (the
// header's name, the entry's selection, the tooltips); they change along with the views'
// colours when the look does.
T.Control {
    id: app

    required property VantelRoot root

    anchors.fill: parent
    padding: 0
    font: Theme.current.font

    palette {
        windowText: look.colours.text
        highlight: look.colours.accent
        highlightedText: look.colours.onAccent
        dark: look.colours.controlShade
        toolTipBase: look.colours.toolTipBase
        toolTipText: look.colours.toolTipText
    }

    ThemePalette { id: look }

    // The panel root's page: fills the window, in the theme's page colour. A child, not the
    // control's content item: a control creates its content item in one piece, where a child is
    // built a few items at a time in the background like the rest.
    Rectangle {
        anchors.fill: parent
        color: look.colours.surface

        VantelPanel {
            anchors.fill: parent
            noTray: app.root.windowed
            onHide: app.root.hidePanel()
        }
    }
}

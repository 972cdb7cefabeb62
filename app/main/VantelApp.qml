import QtQuick
import QtQuick.Templates as T
import Vantel

// The application frame: the look follows the theme store, never the system's appearance.
// Every standard control below takes its colours and font from here; the colours change
// along with the views' when the look does.
T.Control {
    id: app

    required property VantelRoot root

    anchors.fill: parent
    padding: 0
    font: Theme.current.font

    palette {
        window: look.colours.surface
        windowText: look.colours.text
        base: look.colours.surface
        alternateBase: look.colours.controlButton
        text: look.colours.text
        button: look.colours.controlButton
        buttonText: look.colours.text
        brightText: look.colours.onAccent
        highlight: look.colours.accent
        highlightedText: look.colours.onAccent
        link: look.colours.accent
        linkVisited: look.colours.accent
        light: look.colours.controlButton
        midlight: look.colours.controlButton
        mid: look.colours.controlMid
        dark: look.colours.controlShade
        placeholderText: look.colours.muted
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
            onHide: app.root.hidePanel()
        }
    }
}

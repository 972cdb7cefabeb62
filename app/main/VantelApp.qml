import QtQuick
import QtQuick.Controls.Basic
import Vantel

// The application frame: the look follows the theme store, never the system's appearance.
// Every standard control below takes its colours and font from here.
Control {
    id: app

    required property VantelRoot root

    anchors.fill: parent
    padding: 0
    font: Theme.current.font

    palette {
        window: Theme.current.pageBackground
        windowText: Theme.current.onSurface
        base: Theme.current.surface
        alternateBase: Theme.current.button
        text: Theme.current.onSurface
        button: Theme.current.button
        buttonText: Theme.current.onSurface
        brightText: Theme.current.onError
        highlight: Theme.current.primary
        highlightedText: Theme.current.onPrimary
        link: Theme.current.primary
        linkVisited: Theme.current.primary
        light: Theme.current.button
        midlight: Theme.current.button
        mid: Theme.current.mid
        dark: Theme.current.shade
        placeholderText: Theme.current.placeholder
        toolTipBase: Theme.current.toolTipBase
        toolTipText: Theme.current.toolTipText
    }

    // The panel root's page: fills the window, in the theme's page colour. A child, not the
    // control's content item: a control creates its content item in one piece, where a child is
    // built a few items at a time in the background like the rest.
    Rectangle {
        anchors.fill: parent
        color: Theme.current.pageBackground

        Behavior on color {
            ColorAnimation { duration: 200 }
        }

        VantelPanel {
            anchors.fill: parent
            onHide: app.root.hidePanel()
        }
    }
}

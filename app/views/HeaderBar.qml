import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Vantel

// The fixed strip at the top of the panel: the mark and name, a handle to drag the borderless
// window by, and the theme, information and hide buttons.
Item {
    id: header

    signal hide()

    // The panel's Escape, which hides it once nothing else is open to close; for the tooltip.
    required property string hideKeyText
    // No tray shows Vantel: the information card tells how to get one.
    property bool noTray: false

    readonly property bool dark: ThemeNotifier.dark
    readonly property themeColours colours: look.colours
    readonly property bool infoShowing: popover.visible
    readonly property bool settingsShowing: settingsCard.visible

    implicitHeight: 48

    ThemePalette { id: look }

    function toggleInfo() {
        if (popover.visible)
            popover.close()
        else
            popover.open()
    }

    function dismissInfo() {
        if (popover.visible)
            popover.close()
    }

    function toggleSettings() {
        if (settingsCard.visible)
            settingsCard.close()
        else
            settingsCard.open()
    }

    function dismissSettings() {
        if (settingsCard.visible)
            settingsCard.close()
    }

    // The bar's background, with the panel's rounded top corners. Neither layers nor shaders exist
    // on the software scene graph, so a rounded rectangle one radius taller is cut off at the bar's
    // bottom edge, which leaves the lower corners square.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 14
            color: header.colours.raised
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: header.colours.divider
    }

    // Gestures on the bar where no button takes the pointer: a tap dismisses the popover, a drag
    // moves the window. A mouse area rather than pointer handlers: once the window manager has
    // taken the pointer for the move, the release that ends it must not count as a new drag.
    MouseArea {
        property point pressPoint
        property bool dragging: false

        anchors.fill: parent
        onPressed: mouse => {
            pressPoint = Qt.point(mouse.x, mouse.y)
            dragging = false
        }
        onPositionChanged: mouse => {
            const distance = Math.max(Math.abs(mouse.x - pressPoint.x), Math.abs(mouse.y - pressPoint.y))
            if (!dragging && distance >= Qt.styleHints.startDragDistance) {
                dragging = true
                HeaderActions.startDragging()
            }
        }
        onClicked: {
            if (!dragging) {
                header.dismissInfo()
                header.dismissSettings()
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 0

        T.Label {
            text: "🍅"
            font.pixelSize: 18
            color: palette.windowText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item { Layout.preferredWidth: 6 }

        T.Label {
            objectName: "appName"
            text: "Vantel"
            font.pixelSize: 15
            font.weight: Font.Bold
            color: header.colours.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item { Layout.fillWidth: true }

        IconBtn {
            objectName: "themeButton"
            symbol: header.dark ? "☀" : "◐"
            symbolSize: 14
            symbolColor: header.colours.muted
            colours: header.colours
            tooltip: header.dark ? qsTr("Light mode") : qsTr("Dark mode")
            keyText: themeKey.nativeText
            onClicked: ThemeNotifier.toggleTheme()

            PanelShortcut {
                id: themeKey

                sequence: "Ctrl+D"
                onActivated: ThemeNotifier.toggleTheme()
            }
        }

        Item { Layout.preferredWidth: 2 }

        IconBtn {
            id: settingsButton

            objectName: "settingsButton"
            symbol: "⚙"
            symbolSize: 14
            symbolColor: header.colours.muted
            colours: header.colours
            tooltip: qsTr("Settings")
            onClicked: header.toggleSettings()
        }

        Item { Layout.preferredWidth: 2 }

        IconBtn {
            id: infoButton

            objectName: "infoButton"
            symbol: "ⓘ"
            symbolSize: 14
            symbolColor: header.colours.muted
            colours: header.colours
            //: The button that opens the information card.
            tooltip: qsTr("About")
            onClicked: header.toggleInfo()
        }

        Item { Layout.preferredWidth: 2 }

        IconBtn {
            objectName: "hideButton"
            symbol: "✕"
            symbolSize: 13
            symbolColor: header.colours.muted
            colours: header.colours
            //: The button that hides the panel.
            tooltip: qsTr("Hide")
            keyText: header.hideKeyText
            onClicked: header.hide()
        }
    }

    InfoPopover {
        id: popover

        objectName: "infoPopover"
        parent: infoButton
        colours: header.colours
        noTray: header.noTray
        onDismiss: header.dismissInfo()
    }

    SettingsCard {
        id: settingsCard

        objectName: "settingsCard"
        parent: settingsButton
        colours: header.colours
        onDismiss: header.dismissSettings()
    }

    // A one-symbol button with an ink response: a highlight while hovered and a splash from the
    // press point, both inside the button's rounded square. The tooltip names its key, if any;
    // the accessible name is the tooltip's text alone.
    component IconBtn: T.AbstractButton {
        id: button

        required property string symbol
        required property int symbolSize
        required property color symbolColor
        // The ink is drawn in the text colour.
        required property themeColours colours
        required property string tooltip
        property string keyText
        // A click puts the tooltip away until the pointer leaves, so that it never covers what
        // the click opened.
        property bool tipDismissed: false
        // The splash's size, grown from the press point at every press.
        property real splashScale: 1

        padding: 6
        hoverEnabled: true
        implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
        // The symbol fonts that the fallback picks have much taller lines than the UI font; the
        // button keeps the UI font's line, so the three stay small and in line.
        implicitHeight: lineMetrics.height + topPadding + bottomPadding

        PanelToolTip {
            //: A tooltip and the key that does the same: "Hide (Esc)".
            text: button.keyText ? qsTr("%1 (%2)").arg(button.tooltip).arg(button.keyText) : button.tooltip
            visible: button.hovered && !button.tipDismissed
        }

        Accessible.role: Accessible.Button
        Accessible.name: tooltip
        Accessible.onPressAction: button.clicked()
        // Reached by Tab; a click leaves the focus where it was.
        focusPolicy: Qt.TabFocus

        onHoveredChanged: {
            if (!hovered)
                tipDismissed = false
        }
        onPressed: {
            tipDismissed = true
            splashGrowth.restart()
        }

        contentItem: T.Label {
            text: button.symbol
            font.pixelSize: button.symbolSize
            color: button.symbolColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }

        background: Item {
            Rectangle {
                anchors.fill: parent
                radius: 6
                color: button.colours.text
                opacity: button.hovered ? 0.08 : 0
            }

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: button.colours.text
                opacity: button.pressed ? 0.12 : 0
                transform: Scale {
                    origin.x: button.pressX
                    origin.y: button.pressY
                    xScale: button.splashScale
                    yScale: button.splashScale
                }

                Behavior on opacity {
                    NumberAnimation { duration: 150 }
                }
            }
        }

        FontMetrics {
            id: lineMetrics

            font: (button.contentItem as T.Label).font
        }

        NumberAnimation {
            id: splashGrowth

            target: button
            property: "splashScale"
            from: 0.2
            to: 1
            duration: 200
            easing.type: Easing.OutCubic
        }

        FocusFrame { radius: 8; visible: button.visualFocus }
    }

    // The information card below the ⓘ button: the maker's credit and web page, and "Dismiss".
    component InfoPopover: PanelCard {
        id: card

        required property bool noTray

        signal dismiss()

        // Hangs down to the left of the anchor: right edges in line, 6 pixels below it.
        x: parent ? parent.width - width : 0
        y: parent ? parent.height + 6 : 0
        width: 220

        contentItem: Column {
            spacing: 0

            T.Label {
                objectName: "makerCredit"
                width: card.availableWidth
                text: HeaderActions.makerCredit
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: card.colours.softText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Item { width: 1; height: 6 }

            // Text rather than Label: a Label reports itself as static text, whatever its role says.
            Text {
                objectName: "makerLink"
                textFormat: Text.PlainText
                text: HeaderActions.makerAddress
                font.pixelSize: 12
                font.underline: true
                color: card.colours.accent
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: HeaderActions.openMakerPage()

                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: HeaderActions.openMakerPage() }
            }

            Item { width: 1; height: 8 }

            Text {
                objectName: "noTrayNote"
                visible: card.noTray
                width: card.availableWidth
                bottomPadding: 8
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: qsTr("This desktop shows no tray: for a tray icon, add one to your panel or turn on GNOME's AppIndicator extension.")
                font.pixelSize: 12
                color: card.colours.softText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "dismissInfo"
                textFormat: Text.PlainText
                text: qsTr("Dismiss")
                font.pixelSize: 11
                color: card.colours.muted
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: card.dismiss()

                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: card.dismiss() }
            }
        }
    }
}

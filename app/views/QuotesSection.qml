import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Vantel

// The last section of the panel: one kept quotation at a time, stepped through from the
// newest to the oldest.
Item {
    id: section

    readonly property themeColours colours: look.colours
    // Animations run only while someone can see them.
    readonly property bool onScreen: Window.window !== null && Window.window.visible

    implicitHeight: content.implicitHeight + 28

    ThemePalette { id: look }

    ColumnLayout {
        id: content

        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            leftMargin: 20
            rightMargin: 20
            topMargin: 8
        }
        spacing: 16

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: section.colours.quoteDivider
            Accessible.ignored: true
        }

        Text {
            objectName: "noQuotes"
            Layout.fillWidth: true
            visible: !QuotesNotifier.hasCurrent
            text: qsTr("No quotes yet")
            color: section.colours.quoteMuted
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // The quotation block cross-fades when the shown position changes; a new quote that
        // arrives at the same position replaces the old one at once.
        Item {
            id: switcher

            property int shownIndex: -1

            function follow() {
                const index = QuotesNotifier.index
                if (index !== shownIndex && shownIndex >= 0 && section.onScreen) {
                    outgoing.quoteText = incoming.quoteText
                    outgoing.author = incoming.author
                    fade.restart()
                }
                shownIndex = index
                incoming.quoteText = QuotesNotifier.currentText
                incoming.author = QuotesNotifier.currentAuthor
            }

            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(incoming.implicitHeight, outgoing.visible ? outgoing.implicitHeight : 0)
            visible: QuotesNotifier.hasCurrent

            Component.onCompleted: follow()

            Connections {
                target: QuotesNotifier
                function onStateChanged() { switcher.follow() }
            }

            Connections {
                target: section
                function onOnScreenChanged() {
                    if (!section.onScreen)
                        fade.complete()
                }
            }

            QuoteBlock {
                id: incoming
                objectName: "shownQuote"
                width: switcher.width
                anchors.centerIn: parent
                textColor: section.colours.quoteText
                mutedColor: section.colours.quoteMuted
            }

            QuoteBlock {
                id: outgoing
                objectName: "leavingQuote"
                width: switcher.width
                anchors.centerIn: parent
                opacity: 0
                visible: opacity > 0
                textColor: section.colours.quoteText
                mutedColor: section.colours.quoteMuted
                Accessible.ignored: true
            }

            ParallelAnimation {
                id: fade
                NumberAnimation { target: incoming; property: "opacity"; from: 0; to: 1; duration: 350; easing.type: Easing.InOutQuad }
                NumberAnimation { target: outgoing; property: "opacity"; from: 1; to: 0; duration: 350; easing.type: Easing.InOutQuad }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12

            NavButton {
                objectName: "olderButton"
                pointsLeft: true
                name: qsTr("Older quote")
                unavailableText: qsTr("No older quote")
                colours: section.colours
                enabled: QuotesNotifier.index < QuotesNotifier.count - 1
                onClicked: QuotesNotifier.goOlder()
            }

            Text {
                objectName: "position"
                Layout.preferredWidth: 56
                text: QuotesNotifier.count === 0 ? "—" : (QuotesNotifier.index + 1) + " / " + QuotesNotifier.count
                color: section.colours.quoteMuted
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            NavButton {
                objectName: "newerButton"
                pointsLeft: false
                name: qsTr("Newer quote")
                unavailableText: qsTr("No newer quote")
                colours: section.colours
                enabled: QuotesNotifier.index > 0
                onClicked: QuotesNotifier.goNewer()
            }
        }
    }

    // One quotation with its author line; the author line is left out when there is no author.
    component QuoteBlock: Column {
        id: block

        property string quoteText
        property string author
        property color textColor
        property color mutedColor

        // The quotation's generous line height already leaves room below its last line.
        spacing: 2

        Text {
            objectName: "quoteText"
            width: block.width
            text: "\"" + block.quoteText + "\""
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.65
            lineHeightMode: Text.ProportionalHeight
            font.italic: true
            font.pixelSize: 14
            color: block.textColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "quoteAuthor"
            width: block.width
            visible: block.author !== ""
            text: "— " + block.author
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 12
            color: block.mutedColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // A small round outlined button with an arrow; disabled it fades and ignores taps.
    component NavButton: T.AbstractButton {
        id: button

        required property bool pointsLeft
        required property string name
        required property string unavailableText
        required property themeColours colours

        readonly property color lineColor: colours.quoteIcon

        implicitWidth: 30
        implicitHeight: 30
        // Reached by Tab; a click leaves the focus where it was.
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        opacity: enabled ? 1 : 0.35

        Accessible.role: Accessible.Button
        Accessible.name: name
        // Reported disabled at either end of the list; the description says why.
        Accessible.description: enabled ? "" : unavailableText
        Accessible.onPressAction: {
            if (button.enabled)
                button.clicked()
        }

        HoverHandler {
            enabled: button.enabled
            cursorShape: Qt.PointingHandCursor
        }

        background: Rectangle {
            radius: width / 2
            color: button.pressed ? button.colours.quoteButtonPressed
                                  : button.hovered && button.enabled ? button.colours.quoteButtonHovered
                                                                     : "transparent"
            border.width: 1
            border.color: button.colours.quoteButtonBorder
        }

        FocusFrame { radius: width / 2 + 3; visible: button.visualFocus }

        contentItem: LineIcon {
            readonly property real cx: width / 2
            readonly property real cy: height / 2
            // Half the arrow's length, and which way it points.
            readonly property real half: 5
            readonly property real dir: button.pointsLeft ? -1 : 1

            points: [Qt.point(cx - dir * half, cy), Qt.point(cx + dir * half, cy),
                     Qt.point(cx + dir * (half - 4), cy - 4), Qt.point(cx + dir * half, cy),
                     Qt.point(cx + dir * (half - 4), cy + 4)]
            breaks: [2]
            lineWidth: 1.6
            color: button.lineColor
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Vantel

// The strip that announces the end of a countdown, between the header and the sections. It is
// there exactly while the timer's alarm is; "Dismiss" ends the alarm through the timer store,
// whose alarm callback silences the bell. Takes no space otherwise.
Rectangle {
    id: banner

    readonly property bool shown: TimerNotifier.alarmVisible
    // Only while it can be seen: a hidden panel costs no frames.
    readonly property bool pulsing: pulse.running
    readonly property themeColours colours: look.colours

    visible: shown
    implicitWidth: shown ? content.implicitWidth + content.anchors.leftMargin + content.anchors.rightMargin : 0
    implicitHeight: shown ? 44 : 0
    color: colours.accent

    ThemePalette { id: look }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    // 1.0 down to 0.82 and back, 1400 ms each way, through the usual ease-in-out cubic; the curve
    // is symmetric, so the way back is the same curve run from the other end. Stepped 20 times a
    // second and drawn only when the strength moves by a hundredth: an animation would redraw the
    // window at the full frame rate for a change the eye follows at a few steps a second.
    Timer {
        id: pulse

        property double startedAt: 0

        interval: 50
        repeat: true
        running: banner.shown && banner.Window.window !== null && banner.Window.window.visible
        // A pulse that starts again starts from full strength.
        onRunningChanged: {
            startedAt = Date.now()
            banner.opacity = 1.0
        }
        onTriggered: {
            const phase = (Date.now() - startedAt) % 2800 / 1400
            const eased = banner.easeInOut(phase <= 1 ? phase : 2 - phase)
            banner.opacity = Math.round((1.0 - 0.18 * eased) * 100) / 100
        }
    }

    // The cubic Bezier (0.42, 0) (0.58, 1) at `x`: the curve's parameter is found by halving.
    function easeInOut(x) {
        const bezier = (t, a, b) => 3 * (1 - t) * (1 - t) * t * a + 3 * (1 - t) * t * t * b + t * t * t
        let low = 0, high = 1
        for (let step = 0; step < 16; ++step) {
            const middle = (low + high) / 2
            if (bezier(middle, 0.42, 0.58) < x)
                low = middle
            else
                high = middle
        }
        return bezier((low + high) / 2, 0.0, 1.0)
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        T.Label {
            id: message

            objectName: "alarmMessage"
            Layout.fillWidth: true
            text: TimerNotifier.mode === TimerTypes.TimerMode.focus ? qsTr("Focus time's up! 🍅") : qsTr("Break over!")
            color: banner.colours.onAccent
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        T.Button {
            id: dismissButton

            objectName: "dismissButton"
            implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
            text: qsTr("Dismiss")
            leftPadding: 12
            rightPadding: 12
            topPadding: 4
            bottomPadding: 4
            hoverEnabled: true
            // Reached by Tab; a click leaves the focus where it was.
            focusPolicy: Qt.TabFocus
            onClicked: TimerNotifier.dismissAlarm()

            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: TimerNotifier.dismissAlarm()

            contentItem: Text {
                text: dismissButton.text
                color: banner.colours.onAccent
                font.pixelSize: 12
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                objectName: "dismissPill"
                implicitHeight: 26
                radius: height / 2
                color: dismissButton.down ? banner.colours.onAccentPressed
                                          : dismissButton.hovered ? banner.colours.onAccentHovered : "transparent"
                border.width: 1
                border.color: banner.colours.onAccentBorder
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            FocusFrame {
                radius: height / 2
                lineColor: banner.colours.onAccent
                visible: dismissButton.visualFocus
            }
        }
    }
}

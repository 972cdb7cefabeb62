import QtQuick
import QtQuick.Controls.Basic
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

    visible: shown
    implicitWidth: shown ? content.implicitWidth + content.anchors.leftMargin + content.anchors.rightMargin : 0
    implicitHeight: shown ? 44 : 0
    color: "#E53E3E"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    // 1.0 down to 0.82 and back, 1400 ms each way, through the usual ease-in-out cubic; the curve
    // is symmetric, so the way back is the same curve run from the other end.
    SequentialAnimation {
        id: pulse

        running: banner.shown && banner.Window.window !== null && banner.Window.window.visible
        loops: Animation.Infinite
        // A pulse that starts again starts from full strength.
        onRunningChanged: {
            if (!running)
                banner.opacity = 1.0
        }

        NumberAnimation {
            target: banner
            property: "opacity"
            from: 1.0
            to: 0.82
            duration: 1400
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0]
        }
        NumberAnimation {
            target: banner
            property: "opacity"
            from: 0.82
            to: 1.0
            duration: 1400
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0]
        }
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        Label {
            id: message

            objectName: "alarmMessage"
            Layout.fillWidth: true
            text: TimerNotifier.mode === TimerTypes.TimerMode.focus ? "Focus time's up! 🍅" : "Break over!"
            color: "#FFFFFF"
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Button {
            id: dismissButton

            objectName: "dismissButton"
            text: "Dismiss"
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
                color: "#FFFFFF"
                font.pixelSize: 12
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                objectName: "dismissPill"
                implicitHeight: 26
                radius: height / 2
                color: dismissButton.down ? Qt.rgba(1, 1, 1, 0.22)
                                          : dismissButton.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.54)
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}

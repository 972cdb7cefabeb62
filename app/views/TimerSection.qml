import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantel

// The countdown: a ring with the time in its middle, the buttons that drive it and the
// three mode pills, each with a key of its own. Everything shown comes from the timer and
// theme stores.
Item {
    id: section

    readonly property int phase: TimerNotifier.phase
    readonly property bool running: phase === TimerTypes.TimerPhase.running
    readonly property bool done: phase === TimerTypes.TimerPhase.done

    readonly property themeColours colours: look.colours
    // The focus record's card, which Escape closes.
    readonly property bool recordShowing: todayLine.cardShowing
    function dismissRecord() { todayLine.dismissCard() }

    readonly property string modeLabel: {
        if (done)
            return qsTr("DONE!")
        switch (TimerNotifier.mode) {
        case TimerTypes.TimerMode.shortBreak: return qsTr("SHORT BREAK")
        case TimerTypes.TimerMode.longBreak: return qsTr("LONG BREAK")
        //: The timer's mode above the countdown, in capitals where the language has them.
        default: return qsTr("FOCUS")
        }
    }

    implicitHeight: content.implicitHeight + content.anchors.topMargin + content.anchors.bottomMargin

    ThemePalette { id: look }

    // Here, not on the "Reset" button: it resets in every phase, also when the countdown is
    // done and only the primary button offers the reset.
    PanelShortcut {
        id: resetKey

        sequence: "R"
        onActivated: TimerNotifier.reset()
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 22
        spacing: 0

        Item {
            id: dial

            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 160
            Layout.preferredHeight: 160

            TimerRing {
                id: ring

                objectName: "ring"
                anchors.fill: parent
                progress: TimerNotifier.progress
                // Qt 6.4's linter knows no qlonglong, the type of remaining.
                // qmllint disable
                progressColor: section.running && TimerNotifier.remaining < 60 ? section.colours.lastMinute
                                                                               : section.colours.accent
                // qmllint enable
                trackColor: section.colours.outline
            }

            Column {
                anchors.centerIn: parent
                spacing: 2

                // Qt 6.4 cannot switch on the "tnum" font feature, so each digit sits in a cell
                // as wide as the widest digit of the font: the time never shifts sideways as it
                // counts, whatever font the desktop picks.
                Row {
                    id: time

                    property string text
                    // Kept current only while the panel shows, so a countdown behind a hidden
                    // panel does not lay its digits out anew every second; showing the window
                    // brings the time up to date before its first frame.
                    Binding on text {
                        value: TimerNotifier.displayTime
                        when: time.Window.window !== null && time.Window.window.visible
                        restoreMode: Binding.RestoreNone
                    }
                    readonly property real digitWidth: {
                        let widest = 0
                        for (let d = 0; d <= 9; ++d)
                            widest = Math.max(widest, digits.advanceWidth(String(d)))
                        return Math.ceil(widest)
                    }

                    objectName: "time"
                    anchors.horizontalCenter: parent.horizontalCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text

                    FontMetrics {
                        id: digits
                        // Three minute digits (the clock was set back) still fit inside the ring.
                        font.pixelSize: time.text.length > 5 ? 31 : 38
                        font.bold: true
                    }

                    Repeater {
                        model: time.text.length

                        Text {
                            required property int index
                            readonly property string glyph: time.text.charAt(index)

                            width: glyph === ":" ? implicitWidth : time.digitWidth
                            horizontalAlignment: Text.AlignHCenter
                            text: glyph
                            textFormat: Text.PlainText
                            font: digits.font
                            color: section.colours.text
                            Accessible.ignored: true
                        }
                    }
                }

                Text {
                    objectName: "modeLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: section.modeLabel
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1.6
                    color: section.done ? section.colours.accent : section.colours.timerCaption
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 18
            spacing: 10

            PrimaryButton {
                id: primaryButton

                objectName: "primaryButton"
                label: section.running ? qsTr("Pause") : section.done ? qsTr("Reset") : qsTr("Start")
                keyText: spaceKey.nativeText
                colours: section.colours
                onClicked: {
                    if (section.running)
                        TimerNotifier.pause()
                    else if (section.done)
                        TimerNotifier.reset()
                    else
                        TimerNotifier.start()
                }

                PanelShortcut {
                    id: spaceKey

                    sequence: "Space"
                    // A focused control of the Tab order (a button, a pill, the history header)
                    // takes Space itself: Space presses that control.
                    active: !(focusItem && focusItem.activeFocusOnTab)
                    onActivated: primaryButton.clicked()
                }
            }

            SecondaryButton {
                objectName: "secondaryButton"
                visible: !section.done
                label: qsTr("Reset")
                keyText: resetKey.nativeText
                colours: section.colours
                onClicked: TimerNotifier.reset()
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            spacing: 8

            ModePill {
                objectName: "focusPill"
                //: A mode pill: 25 minutes of focus. Keep it short, three pills share one line.
                label: qsTr("%1m Focus").arg(TimerNotifier.focusMinutes)
                selected: TimerNotifier.mode === TimerTypes.TimerMode.focus
                disabled: section.running
                colours: section.colours
                key: "1"
                onTap: TimerNotifier.switchMode(TimerTypes.TimerMode.focus)
            }
            ModePill {
                objectName: "shortBreakPill"
                //: A mode pill: a break of 5 minutes. Keep it short.
                label: qsTr("%1m Break").arg(TimerNotifier.shortBreakMinutes)
                selected: TimerNotifier.mode === TimerTypes.TimerMode.shortBreak
                disabled: section.running
                colours: section.colours
                key: "2"
                onTap: TimerNotifier.switchMode(TimerTypes.TimerMode.shortBreak)
            }
            ModePill {
                objectName: "longBreakPill"
                //: A mode pill: a break of 15 minutes. Keep it short.
                label: qsTr("%1m Break").arg(TimerNotifier.longBreakMinutes)
                selected: TimerNotifier.mode === TimerTypes.TimerMode.longBreak
                disabled: section.running
                colours: section.colours
                key: "3"
                onTap: TimerNotifier.switchMode(TimerTypes.TimerMode.longBreak)
            }
        }

        // Where the cycle stands: one mark per focus session before the long break, filled
        // for those done. Shown only while the sessions move on by themselves.
        Row {
            objectName: "cycleMarks"
            visible: SettingsNotifier.moveToNext
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            spacing: 6
            Accessible.role: Accessible.StaticText
            //: The marks under the mode pills: the focus sessions of one cycle, for screen readers.
            Accessible.name: qsTr("Cycle")
            //: %1: focus sessions done; %n: the cycle's length in focus sessions.
            Accessible.description: qsTr("%1 of %n focus sessions before the long break", "",
                                         SettingsNotifier.longBreakAfter).arg(SettingsNotifier.focusDone)

            Repeater {
                model: SettingsNotifier.longBreakAfter

                Rectangle {
                    required property int index

                    width: 6
                    height: 6
                    radius: 3
                    color: index < SettingsNotifier.focusDone ? section.colours.accent : "transparent"
                    border.width: 1
                    border.color: index < SettingsNotifier.focusDone ? section.colours.accent : section.colours.outline
                }
            }
        }

        FocusTodayLine {
            id: todayLine

            objectName: "focusTodayLine"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            colours: section.colours
        }
    }

    // Filled in the accent colour with a white label; always enabled.
    component PrimaryButton: T.Button {
        id: primary

        required property string label
        required property string keyText
        required property themeColours colours
        text: label
        implicitWidth: Math.max(104, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: 38
        leftPadding: 22
        rightPadding: 22

        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: primary.clicked()

        PanelToolTip {
            //: A tooltip and the key that does the same: "Start (Space)".
            text: qsTr("%1 (%2)").arg(primary.label).arg(primary.keyText)
            visible: primary.hovered
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        contentItem: Text {
            text: primary.label
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: primary.colours.onAccent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        background: Rectangle {
            radius: height / 2
            color: primary.down ? Qt.darker(primary.colours.accent, 1.18)
                                : primary.hovered ? Qt.darker(primary.colours.accent, 1.07) : primary.colours.accent
        }

        FocusFrame { radius: height / 2; visible: primary.visualFocus }
    }

    // Outlined, in the theme's neutral colours; always enabled.
    component SecondaryButton: T.Button {
        id: secondary

        required property string label
        required property string keyText
        required property themeColours colours
        text: label
        implicitWidth: Math.max(104, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: 38
        leftPadding: 22
        rightPadding: 22

        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: secondary.clicked()
        // Reached by Tab; a click leaves the focus where it was.
        focusPolicy: Qt.TabFocus

        PanelToolTip {
            //: A tooltip and the key that does the same: "Start (Space)".
            text: qsTr("%1 (%2)").arg(secondary.label).arg(secondary.keyText)
            visible: secondary.hovered
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        contentItem: Text {
            text: secondary.label
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: secondary.colours.buttonText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        background: Rectangle {
            radius: height / 2
            color: secondary.down ? secondary.colours.buttonPressed
                                  : secondary.hovered ? secondary.colours.buttonHovered : "transparent"
            border.width: 1.5
            border.color: secondary.colours.buttonBorder
        }

        FocusFrame { radius: height / 2; visible: secondary.visualFocus }
    }

    // A mode choice, also chosen by its key. Disabled pills stay under the pointer (to show the
    // forbidden cursor) but ignore taps and their key.
    component ModePill: Item {
        id: pill

        required property string label
        required property bool selected
        required property bool disabled
        required property themeColours colours
        required property string key
        signal tap()

        implicitWidth: caption.implicitWidth + 28
        implicitHeight: 30
        opacity: disabled ? 0.35 : 1

        PanelToolTip {
            //: A tooltip and the key that does the same: "Start (Space)".
            text: qsTr("%1 (%2)").arg(pill.label).arg(modeKey.nativeText)
            visible: pointer.hovered
        }

        // On the wrapper, which stays enabled, so the pointer changes over a disabled pill too.
        HoverHandler {
            id: pointer

            objectName: "pointer"
            cursorShape: pill.disabled ? Qt.ForbiddenCursor : Qt.PointingHandCursor
        }

        PanelShortcut {
            id: modeKey

            sequence: pill.key
            active: !pill.disabled
            onActivated: pill.tap()
        }

        Rectangle {
            id: face

            objectName: "face"
            anchors.fill: parent
            enabled: !pill.disabled
            radius: height / 2
            color: pill.selected ? pill.colours.accent : "transparent"
            border.width: 1
            border.color: pill.selected ? pill.colours.accent : pill.colours.outline

            Accessible.role: Accessible.Button
            Accessible.name: pill.label
            // A button to the keyboard too; disabled, it leaves the Tab order.
            activeFocusOnTab: true
            Keys.onSpacePressed: pill.tap()
            Keys.onReturnPressed: pill.tap()
            Accessible.checkable: true
            Accessible.checked: pill.selected
            // Reported disabled while the timer runs; the description says why.
            Accessible.description: pill.disabled ? qsTr("Unavailable while the timer runs") : ""
            Accessible.onPressAction: if (face.enabled) pill.tap()

            Behavior on color { ColorAnimation { duration: 150 } }
            Behavior on border.color { ColorAnimation { duration: 150 } }

            Text {
                id: caption

                anchors.centerIn: parent
                text: pill.label
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Medium
                color: pill.selected ? pill.colours.onAccent : pill.colours.pillText
                Accessible.ignored: true

                Behavior on color { ColorAnimation { duration: 150 } }
            }

            TapHandler {
                onTapped: pill.tap()
            }

            FocusFrame { visible: face.activeFocus }
        }
    }
}

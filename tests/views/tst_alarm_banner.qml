import QtQuick
import QtQuick.Layouts
import QtTest
import Vantel

// Drives the real timer store to its end: the fake clock jumps past the end and the store's
// own 500 ms ticker brings the alarm, so results are awaited with generous timeouts.
TestCase {
    id: testCase

    name: "AlarmBanner"
    when: windowShown
    // Mouse events reach only a visible test case.
    visible: true
    width: 360
    height: 300

    // The banner in the panel's column, with a neighbour below that it pushes down.
    Component {
        id: columnComponent

        ColumnLayout {
            property alias banner: banner
            property alias below: below

            width: 360
            spacing: 0

            AlarmBanner {
                id: banner
                Layout.fillWidth: true
            }
            Rectangle {
                id: below
                Layout.fillWidth: true
                implicitHeight: 40
            }
        }
    }

    Component {
        id: sectionComponent
        TimerSection { width: 360 }
    }

    // A banner in a window of its own that starts hidden, as the panel does.
    Component {
        id: hiddenWindowComponent

        Window {
            property alias banner: banner

            width: 360
            height: 60
            visible: false

            AlarmBanner {
                id: banner
                width: 360
            }
        }
    }

    function init() {
        TimerNotifier.reset()
        TimerNotifier.switchMode(TimerTypes.TimerMode.focus)
    }

    function cleanup() {
        TimerNotifier.reset()
    }

    // Runs a countdown of `mode` and jumps the clock past its end.
    function finishCountdown(mode, seconds) {
        TimerNotifier.switchMode(mode)
        TimerNotifier.start()
        testPlatform.advanceClock(seconds * 1000)
        tryCompare(TimerNotifier, "alarmVisible", true, 3000)
    }

    function createColumn() {
        const column = createTemporaryObject(columnComponent, testCase)
        verify(column)
        return column
    }

    function test_takesNoSpaceUntilTheAlarm() {
        const column = createColumn()
        verify(!column.banner.visible)
        compare(column.banner.implicitHeight, 0)
        compare(column.banner.implicitWidth, 0)
        compare(column.below.y, 0)
        verify(!column.banner.pulsing)

        finishCountdown(TimerTypes.TimerMode.focus, 1500)
        // Shown, the banner first takes its implicit size; the layout widens it at its next polish.
        tryVerify(() => column.banner.height > 0, 1000)
        tryCompare(column.banner, "width", 360)
        compare(column.below.y, column.banner.height)
        compare(column.banner.color, Qt.color("#E53E3E"))
    }

    function test_messagePerMode_data() {
        return [
            { tag: "focus", mode: TimerTypes.TimerMode.focus, seconds: 1500, message: "Focus time's up! 🍅" },
            { tag: "short break", mode: TimerTypes.TimerMode.shortBreak, seconds: 300, message: "Break over!" },
            { tag: "long break", mode: TimerTypes.TimerMode.longBreak, seconds: 900, message: "Break over!" },
        ]
    }

    function test_messagePerMode(data) {
        const column = createColumn()
        finishCountdown(data.mode, data.seconds)
        const message = findChild(column.banner, "alarmMessage")
        compare(message.text, data.message)
        compare(message.color, Qt.color("#FFFFFF"))
        compare(column.banner.Accessible.name, data.message)
    }

    function test_dismissHidesTheBannerAndKeepsTheTimerDone() {
        const column = createColumn()
        const section = createTemporaryObject(sectionComponent, testCase, { y: 100 })
        finishCountdown(TimerTypes.TimerMode.focus, 1500)
        const dismiss = findChild(column.banner, "dismissButton")
        compare(dismiss.Accessible.role, Accessible.Button)
        compare(dismiss.Accessible.name, "Dismiss")
        tryVerify(() => dismiss.width > 0 && dismiss.height > 0, 1000)

        mouseClick(dismiss)
        verify(!TimerNotifier.alarmVisible)
        verify(!column.banner.visible)
        compare(column.banner.implicitHeight, 0)
        tryCompare(column.below, "y", 0, 1000)
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.done)
        compare(findChild(section, "time").text, "00:00")
        compare(findChild(section, "modeLabel").text, "DONE!")
    }

    function test_pulsesOnlyWhileSeen() {
        finishCountdown(TimerTypes.TimerMode.shortBreak, 300)
        const window = createTemporaryObject(hiddenWindowComponent, testCase)
        const banner = window.banner
        verify(banner.height > 0)
        // The panel's window is hidden: no frames for a pulse nobody sees.
        verify(!banner.pulsing)
        compare(banner.opacity, 1.0)

        let lowest = 1.0
        let highest = 0.0
        banner.opacityChanged.connect(() => {
            lowest = Math.min(lowest, banner.opacity)
            highest = Math.max(highest, banner.opacity)
        })
        window.visible = true
        tryVerify(() => banner.pulsing, 1000)
        // Down towards 0.82 and back up again, never further.
        tryVerify(() => lowest < 0.84, 3000)
        tryVerify(() => banner.opacity > 0.98, 3000)
        verify(lowest >= 0.8199, "opacity fell to " + lowest)
        verify(highest <= 1.0)

        window.visible = false
        tryVerify(() => !banner.pulsing, 1000)
        compare(banner.opacity, 1.0)

        // Dismissed while seen: the pulse stops with the banner.
        window.visible = true
        tryVerify(() => banner.pulsing, 1000)
        TimerNotifier.dismissAlarm()
        verify(!banner.pulsing)
    }
}

import QtQuick
import QtTest
import Vantel

// Drives the real timer store: the fake clock moves time, the store's own 500 ms ticker
// brings it to the view, so results are awaited with generous timeouts.
TestCase {
    id: testCase

    name: "TimerSection"
    when: windowShown
    // Mouse events reach only a visible test case.
    visible: true
    width: 360
    height: 420

    readonly property color accent: "#E53E3E"
    readonly property color lastMinute: "#C53030"
    readonly property var pillNames: ["25m Focus", "5m Break", "15m Break"]

    Component {
        id: sectionComponent
        TimerSection { width: 360 }
    }

    function init() {
        TimerNotifier.reset()
        TimerNotifier.switchMode(TimerTypes.TimerMode.focus)
    }

    function createSection() {
        const section = createTemporaryObject(sectionComponent, testCase)
        verify(section)
        return section
    }

    // The names of the buttons a user can see, in tree order.
    function visibleButtons(item) {
        let names = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            if (child.Accessible.role === Accessible.Button)
                names.push(child.Accessible.name)
            names = names.concat(visibleButtons(child))
        }
        return names
    }

    function pillFace(section, pillName) {
        return findChild(findChild(section, pillName), "face")
    }

    function waitForTime(section, text) {
        tryCompare(findChild(section, "time"), "text", text, 3000)
    }

    function test_phases_data() {
        return [
            { tag: "idle", drive: function(section) {},
              time: "25:00", label: "FOCUS", progress: 1, buttons: ["Start", "Reset"], pillsEnabled: true },
            { tag: "running", drive: function(section) {
                    TimerNotifier.start()
                    testPlatform.advanceClock(2000)
                    waitForTime(section, "24:58")
                },
              time: "24:58", label: "FOCUS", progress: 1498 / 1500, buttons: ["Pause", "Reset"], pillsEnabled: false },
            { tag: "paused", drive: function(section) {
                    TimerNotifier.switchMode(TimerTypes.TimerMode.shortBreak)
                    TimerNotifier.start()
                    testPlatform.advanceClock(30000)
                    waitForTime(section, "04:30")
                    TimerNotifier.pause()
                },
              time: "04:30", label: "SHORT BREAK", progress: 270 / 300, buttons: ["Start", "Reset"], pillsEnabled: true },
            { tag: "done", drive: function(section) {
                    TimerNotifier.switchMode(TimerTypes.TimerMode.longBreak)
                    TimerNotifier.start()
                    testPlatform.advanceClock(900000)
                    tryCompare(TimerNotifier, "phase", TimerTypes.TimerPhase.done, 3000)
                },
              // Exactly one "Reset": the primary button's.
              time: "00:00", label: "DONE!", progress: 0, buttons: ["Reset"], pillsEnabled: true },
        ]
    }

    function test_phases(data) {
        const section = createSection()
        data.drive(section)

        const time = findChild(section, "time")
        compare(time.text, data.time)
        compare(time.Accessible.name, data.time)
        compare(findChild(section, "modeLabel").text, data.label)
        compare(findChild(section, "modeLabel").Accessible.name, data.label)
        compare(visibleButtons(section), data.buttons.concat(pillNames))

        const ring = findChild(section, "ring")
        fuzzyCompare(ring.progress, data.progress, 1e-9)
        compare(ring.progressColor, accent)
        for (const name of ["focusPill", "shortBreakPill", "longBreakPill"])
            compare(pillFace(section, name).enabled, data.pillsEnabled, name)
    }

    function test_buttonsDriveTheStore() {
        const section = createSection()
        const primary = findChild(section, "primaryButton")
        mouseClick(primary)
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.running)
        compare(primary.text, "Pause")
        primary.Accessible.pressAction()
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.paused)
        mouseClick(findChild(section, "secondaryButton"))
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.idle)
    }

    function test_pillsAreDisabledWhileRunning() {
        const section = createSection()
        TimerNotifier.start()
        for (const name of ["focusPill", "shortBreakPill", "longBreakPill"]) {
            const pill = findChild(section, name)
            compare(pill.opacity, 0.35, name)
            compare(findChild(pill, "pointer").cursorShape, Qt.ForbiddenCursor, name)
            mouseClick(pill)
            pillFace(section, name).Accessible.pressAction()
        }
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.running)
        compare(TimerNotifier.mode, TimerTypes.TimerMode.focus)
        verify(pillFace(section, "focusPill").Accessible.checked)

        TimerNotifier.pause()
        const pill = findChild(section, "shortBreakPill")
        compare(pill.opacity, 1)
        compare(findChild(pill, "pointer").cursorShape, Qt.PointingHandCursor)
        mouseClick(pill)
        compare(TimerNotifier.mode, TimerTypes.TimerMode.shortBreak)
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.idle)
        compare(findChild(section, "time").text, "05:00")
        verify(pillFace(section, "shortBreakPill").Accessible.checked)
        verify(!pillFace(section, "focusPill").Accessible.checked)

        // The selected pill while paused starts its mode over.
        TimerNotifier.start()
        testPlatform.advanceClock(10000)
        waitForTime(section, "04:50")
        TimerNotifier.pause()
        mouseClick(pill)
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.idle)
        compare(findChild(section, "time").text, "05:00")
    }

    function test_lastMinuteColourOnlyWhileRunningUnderSixtySeconds() {
        const section = createSection()
        const ring = findChild(section, "ring")
        TimerNotifier.switchMode(TimerTypes.TimerMode.shortBreak)
        TimerNotifier.start()
        testPlatform.advanceClock(240000)
        waitForTime(section, "01:00")
        compare(ring.progressColor, accent)

        testPlatform.advanceClock(1000)
        waitForTime(section, "00:59")
        compare(ring.progressColor, lastMinute)

        TimerNotifier.pause()
        compare(ring.progressColor, accent)
        TimerNotifier.start()
        compare(ring.progressColor, lastMinute)

        testPlatform.advanceClock(60000)
        tryCompare(TimerNotifier, "phase", TimerTypes.TimerPhase.done, 3000)
        compare(ring.progressColor, accent)
    }

    function test_themeColours() {
        const section = createSection()
        const ring = findChild(section, "ring")
        const light = ThemeNotifier.dark ? "#48484A" : "#E5E7EB"
        const dark = ThemeNotifier.dark ? "#E5E7EB" : "#48484A"
        compare(ring.trackColor, Qt.color(light))
        ThemeNotifier.toggleTheme()
        tryCompare(ring, "trackColor", Qt.color(dark))
        ThemeNotifier.toggleTheme()
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Vantel

TestCase {
    id: testCase

    name: "Panel"
    when: windowShown
    // Keys and focus need the panel on screen: TestCase items start hidden.
    visible: true
    width: 360
    height: 750

    Component {
        id: panelComponent
        VantelPanel {}
    }

    SignalSpy {
        id: hideSpy

        signalName: "hide"
    }

    function init() {
        TimerNotifier.reset()
        TimerNotifier.switchMode(TimerTypes.TimerMode.focus)
    }

    function cleanup() {
        if (ThemeNotifier.dark)
            ThemeNotifier.toggleTheme()
    }

    function createPanel() {
        const panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        hideSpy.target = panel
        hideSpy.clear()
        return panel
    }

    function test_fixedSizeAndThemeColour() {
        const panel = createPanel()
        compare(panel.width, 360)
        compare(panel.height, 750)
        compare(panel.radius, 14)
        compare(panel.color, Qt.color("#FFFFFF"))
        ThemeNotifier.toggleTheme()
        tryCompare(panel, "color", Qt.color("#1C1C1E"), 1000)
    }

    // Each row: what is set up (`before`), the key pressed, and what must hold after it.
    function test_keys_data() {
        const running = () => TimerNotifier.start()
        const openEntry = panel => {
            findChild(panel, "addButton").clicked()
            // The focus elsewhere: in the field, Escape is the field's own.
            panel.forceActiveFocus()
        }
        return [
            { tag: "Space starts", key: Qt.Key_Space,
              phase: TimerTypes.TimerPhase.running },
            { tag: "Space pauses", before: running, key: Qt.Key_Space,
              phase: TimerTypes.TimerPhase.paused },
            { tag: "Space resets a finished countdown", before: () => {
                    TimerNotifier.start()
                    testPlatform.advanceClock(1500000)
                    tryCompare(TimerNotifier, "phase", TimerTypes.TimerPhase.done, 3000)
                }, key: Qt.Key_Space, phase: TimerTypes.TimerPhase.idle },
            { tag: "Space on a focused button presses that button", before: panel => {
                    TimerNotifier.start()
                    findChild(panel, "secondaryButton").forceActiveFocus()
                }, key: Qt.Key_Space, phase: TimerTypes.TimerPhase.idle },
            { tag: "R resets", before: running, key: Qt.Key_R,
              phase: TimerTypes.TimerPhase.idle },
            { tag: "2 picks the short break", key: Qt.Key_2,
              mode: TimerTypes.TimerMode.shortBreak },
            { tag: "3 picks the long break while paused", before: () => {
                    TimerNotifier.start()
                    TimerNotifier.pause()
                }, key: Qt.Key_3, mode: TimerTypes.TimerMode.longBreak, phase: TimerTypes.TimerPhase.idle },
            { tag: "1 picks the focus again", before: () => TimerNotifier.switchMode(TimerTypes.TimerMode.longBreak),
              key: Qt.Key_1, mode: TimerTypes.TimerMode.focus },
            { tag: "2 does nothing while running", before: running, key: Qt.Key_2,
              mode: TimerTypes.TimerMode.focus, phase: TimerTypes.TimerPhase.running },
            { tag: "N opens the entry with the focus in its field", key: Qt.Key_N, adding: true,
              check: panel => verify(findChild(panel, "entryField").activeFocus) },
            { tag: "Ctrl+D switches the theme", key: Qt.Key_D, modifiers: Qt.ControlModifier, dark: true },
            { tag: "Escape closes the popover before the entry row", before: panel => {
                    openEntry(panel)
                    findChild(panel, "infoButton").clicked()
                }, key: Qt.Key_Escape, adding: true,
              check: panel => tryCompare(findChild(panel, "infoPopover"), "visible", false) },
            { tag: "Escape closes the entry row and empties it", before: panel => {
                    openEntry(panel)
                    findChild(panel, "entryField").text = "Draft"
                }, key: Qt.Key_Escape,
              check: panel => compare(findChild(panel, "entryField").text, "") },
            { tag: "Escape hides the panel", key: Qt.Key_Escape, hides: 1 },
        ]
    }

    function test_keys(data) {
        const panel = createPanel()
        if (data.before)
            data.before(panel)
        keyClick(data.key, data.modifiers || Qt.NoModifier)

        if (data.phase !== undefined)
            compare(TimerNotifier.phase, data.phase)
        if (data.mode !== undefined)
            compare(TimerNotifier.mode, data.mode)
        compare(findChild(panel, "tasksSection").adding, data.adding === true)
        compare(ThemeNotifier.dark, data.dark === true)
        compare(hideSpy.count, data.hides || 0)
        if (data.check)
            data.check(panel)
    }

    // In the entry field every key is typed: none of the panel's keys acts there.
    function test_keysAreTypedInTheEntryField() {
        const panel = createPanel()
        keyClick(Qt.Key_N)
        const field = findChild(panel, "entryField")
        verify(field.activeFocus)
        for (const c of "r 2n")
            keyClick(c)
        keyClick(Qt.Key_D, Qt.ControlModifier)
        compare(field.text, "r 2n")
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.idle)
        compare(TimerNotifier.mode, TimerTypes.TimerMode.focus)
        verify(!ThemeNotifier.dark)
        // Escape is the field's: it cancels the entry and does not hide the panel.
        keyClick(Qt.Key_Escape)
        compare(field.text, "")
        compare(hideSpy.count, 0)
        // The closed row leaves the keys to the panel again.
        keyClick(Qt.Key_Space)
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.running)
    }

    // The header's buttons: tst_header_bar.qml.
    function test_tooltipsNameTheKeys() {
        const panel = createPanel()
        const expected = [["primaryButton", "Start (Space)"], ["secondaryButton", "Reset (R)"],
                          ["focusPill", "25m Focus (1)"], ["shortBreakPill", "5m Break (2)"],
                          ["longBreakPill", "15m Break (3)"], ["addButton", "Add task (N)"]]
        for (const [name, tip] of expected)
            compare(findChild(panel, name).ToolTip.text, tip, name)
        // The accessible names stay without the key.
        compare(findChild(panel, "primaryButton").Accessible.name, "Start")
        compare(findChild(panel, "addButton").Accessible.name, "Add task")

        TimerNotifier.start()
        compare(findChild(panel, "primaryButton").ToolTip.text, "Pause (Space)")
    }
}

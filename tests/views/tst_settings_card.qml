import QtQuick
import QtTest
import Vantel

TestCase {
    id: testCase

    name: "SettingsCard"
    when: windowShown
    // Mouse events reach only a visible test case.
    visible: true
    width: 360
    height: 750

    Component {
        id: panelComponent

        VantelPanel {}
    }

    function cleanup() {
        // Back to the defaults for the next test.
        SettingsNotifier.focusMinutes = 25
        SettingsNotifier.shortBreakMinutes = 5
        SettingsNotifier.longBreakMinutes = 15
        SettingsNotifier.moveToNext = false
        SettingsNotifier.longBreakAfter = 4
        SettingsNotifier.startByItself = false
        SettingsNotifier.bellVolume = 100
        TimerNotifier.reset()
        TimerNotifier.switchMode(TimerTypes.TimerMode.focus)
    }

    // The panel with its settings card open.
    function openCard() {
        const panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        const card = findChild(panel, "settingsCard")
        const button = findChild(panel, "settingsButton")
        compare(button.Accessible.name, "Settings")
        compare(findChild(button, "toolTip").text, "Settings")
        mouseClick(button)
        tryCompare(card, "opened", true)
        const control = name => {
            const found = findChild(card.contentItem, name)
            return findChild(found, "box") || found
        }
        return { panel: panel, card: card, button: button, control: control }
    }

    function test_controlsAndTheirRanges_data() {
        return [
            { tag: "focus", name: "focusLength", label: "Focus length", role: Accessible.SpinBox,
              from: 1, to: 180, value: 25 },
            { tag: "short break", name: "shortBreakLength", label: "Short break length", role: Accessible.SpinBox,
              from: 1, to: 180, value: 5 },
            { tag: "long break", name: "longBreakLength", label: "Long break length", role: Accessible.SpinBox,
              from: 1, to: 180, value: 15 },
            { tag: "long break after", name: "longBreakAfter", label: "Long break after", role: Accessible.SpinBox,
              from: 2, to: 12, value: 4 },
            { tag: "volume", name: "bellVolume", label: "Bell volume", role: Accessible.Slider,
              from: 0, to: 100, value: 100 }
        ]
    }

    function test_controlsAndTheirRanges(data) {
        const ui = openCard()
        const control = ui.control(data.name)
        compare(control.Accessible.name, data.label)
        compare(control.Accessible.role, data.role)
        // What assistive technology reads as the value and its range.
        compare(control.value, data.value)
        compare(control.minimumValue, data.from)
        compare(control.maximumValue, data.to)
    }

    function test_switchesAndWhatTheyEnable() {
        const ui = openCard()
        const move = ui.control("moveToNext")
        const itself = ui.control("startByItself")
        compare(move.Accessible.name, "Move to the next session")
        compare(itself.Accessible.name, "Start the next session by itself")
        verify(!move.checked)
        // Both wait for moving on.
        verify(!itself.enabled)
        verify(!ui.control("longBreakAfter").enabled)
        const marks = findChild(ui.panel, "cycleMarks")
        verify(!marks.visible)

        mouseClick(move)
        verify(SettingsNotifier.moveToNext)
        verify(move.checked)
        verify(itself.enabled)
        verify(ui.control("longBreakAfter").enabled)
        verify(marks.visible)
        compare(marks.Accessible.description, "0 of 4 focus sessions before the long break")

        mouseClick(itself)
        verify(SettingsNotifier.startByItself)
        ui.control("longBreakAfter").forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(SettingsNotifier.longBreakAfter, 3)
        compare(marks.Accessible.description, "0 of 3 focus sessions before the long break")
    }

    function test_lengthsFollowKeysWheelAndDigits_data() {
        return [
            { tag: "arrow up", act: box => { box.forceActiveFocus(); keyClick(Qt.Key_Up) }, minutes: 26 },
            { tag: "arrow down", act: box => { box.forceActiveFocus(); keyClick(Qt.Key_Down) }, minutes: 24 },
            { tag: "wheel", act: box => mouseWheel(box, box.width / 2, box.height / 2, 0, 120), minutes: 26 },
            { tag: "typed digits", act: box => {
                    box.contentItem.forceActiveFocus()
                    box.contentItem.selectAll()
                    keyClick(Qt.Key_5)
                    keyClick(Qt.Key_0)
                    keyClick(Qt.Key_Return)
                }, minutes: 50 },
            // Below the range, brought to its end.
            { tag: "typed 0", act: box => {
                    box.contentItem.forceActiveFocus()
                    box.contentItem.selectAll()
                    keyClick(Qt.Key_0)
                    keyClick(Qt.Key_Return)
                }, minutes: 1 },
            { tag: "a value set by a screen reader", act: box => { box.value = 45 }, minutes: 45 }
        ]
    }

    function test_lengthsFollowKeysWheelAndDigits(data) {
        const ui = openCard()
        data.act(ui.control("focusLength"))
        compare(SettingsNotifier.focusMinutes, data.minutes)
        // The idle timer and its pill follow at once.
        compare(TimerNotifier.displayTime, `${String(data.minutes).padStart(2, "0")}:00`)
        compare(findChild(ui.panel, "focusPill").label, `${data.minutes}m Focus`)
    }

    function test_pillsFollowTheLengths() {
        const ui = openCard()
        SettingsNotifier.focusMinutes = 50
        SettingsNotifier.shortBreakMinutes = 10
        SettingsNotifier.longBreakMinutes = 30
        const pills = ["focusPill", "shortBreakPill", "longBreakPill"].map(name => findChild(ui.panel, name).label)
        compare(pills, ["50m Focus", "10m Break", "30m Break"])
    }

    function test_tabWalksTheEnabledControls() {
        const ui = openCard()
        const order = ["focusLength", "shortBreakLength", "longBreakLength", "moveToNext", "bellVolume"]
        ui.control(order[0]).forceActiveFocus()
        for (const name of order.slice(1)) {
            keyClick(Qt.Key_Tab)
            verify(ui.control(name).activeFocus, `${name} after Tab; focus on ${ui.card.Window.activeFocusItem}`)
        }
        // Space on the focused switch flips it, and its followers join the walk.
        keyClick(Qt.Key_Backtab)
        verify(ui.control("moveToNext").activeFocus)
        keyClick(Qt.Key_Space)
        verify(SettingsNotifier.moveToNext)
        keyClick(Qt.Key_Tab)
        verify(ui.control("longBreakAfter").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(ui.control("startByItself").activeFocus)
    }

    function test_volumeSteps() {
        const ui = openCard()
        const volume = ui.control("bellVolume")
        volume.forceActiveFocus()
        keyClick(Qt.Key_Left)
        compare(SettingsNotifier.bellVolume, 95)
        compare(findChild(ui.card.contentItem, "bellVolumeText").text, "95 %")
        // A drag is kept where it ends, not at every step on the way.
        mousePress(volume, volume.width * 0.9, volume.height / 2)
        mouseMove(volume, volume.width * 0.5, volume.height / 2)
        compare(SettingsNotifier.bellVolume, 95)
        mouseRelease(volume, volume.width * 0.5, volume.height / 2)
        verify(SettingsNotifier.bellVolume > 30 && SettingsNotifier.bellVolume < 70, SettingsNotifier.bellVolume)
    }

    function test_closesLikeTheInformationCard_data() {
        return [
            { tag: "Escape", close: ui => keyClick(Qt.Key_Escape) },
            { tag: "press outside", close: ui => mousePress(ui.panel, ui.panel.width / 2, 600) },
            { tag: "the gear again", close: ui => mouseClick(ui.button) },
            { tag: "Dismiss", close: ui => mouseClick(findChild(ui.card.contentItem, "dismissSettings")) }
        ]
    }

    function test_closesLikeTheInformationCard(data) {
        const ui = openCard()
        data.close(ui)
        tryCompare(ui.card, "visible", false)
        mouseRelease(ui.panel, ui.panel.width / 2, 600)
    }
}

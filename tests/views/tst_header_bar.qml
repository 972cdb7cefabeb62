import QtQuick
import QtTest
import Vantel

TestCase {
    id: testCase

    name: "HeaderBar"
    when: windowShown
    width: 360
    height: 750
    // Hidden by default; the panel needs to be shown to take the pointer.
    visible: true

    Component {
        id: panelComponent

        VantelPanel {}
    }

    SignalSpy {
        id: hideSpy

        signalName: "hide"
    }

    function init() {
        testPlatform.clearCalls()
    }

    function cleanup() {
        if (ThemeNotifier.dark)
            ThemeNotifier.toggleTheme()
    }

    function createPanel(properties) {
        const panel = createTemporaryObject(panelComponent, testCase, properties || {})
        verify(panel)
        const popover = findChild(panel, "infoPopover")
        verify(popover)
        return {
            panel: panel,
            themeButton: findChild(panel, "themeButton"),
            infoButton: findChild(panel, "infoButton"),
            hideButton: findChild(panel, "hideButton"),
            appName: findChild(panel, "appName"),
            popover: popover,
            link: findChild(popover.contentItem, "makerLink"),
            credit: findChild(popover.contentItem, "makerCredit"),
            dismiss: findChild(popover.contentItem, "dismissInfo"),
            noTrayNote: findChild(popover.contentItem, "noTrayNote")
        }
    }

    function openPopover(ui) {
        mouseClick(ui.infoButton)
        tryCompare(ui.popover, "opened", true)
    }

    function test_buttonsPerTheme_data() {
        return [
            { tag: "light", dark: false, themeSymbol: "◐", themeTip: "Dark mode" },
            { tag: "dark", dark: true, themeSymbol: "☀", themeTip: "Light mode" }
        ]
    }

    function test_buttonsPerTheme(data) {
        const ui = createPanel()
        if (ThemeNotifier.dark !== data.dark)
            ThemeNotifier.toggleTheme()
        compare(ui.themeButton.symbol, data.themeSymbol)
        // The tooltip names the button's key; the accessible name is the tooltip without it.
        const expected = [[ui.themeButton, data.themeTip, " (Ctrl+D)"], [ui.infoButton, "About", ""],
                          [ui.hideButton, "Hide", " (Esc)"]]
        for (const [button, name, key] of expected) {
            compare(findChild(button, "toolTip").text, name + key)
            compare(button.Accessible.name, name)
            compare(button.Accessible.role, Accessible.Button)
        }
        compare(ui.infoButton.symbol, "ⓘ")
        compare(ui.hideButton.symbol, "✕")
        // The colours reach the new look at the end of the theme change.
        tryCompare(ui.themeButton, "symbolColor", Qt.color(data.dark ? "#636366" : "#9CA3AF"))
    }

    function test_hoverShowsTheTooltipUntilAClick() {
        const ui = createPanel()
        const tip = findChild(ui.hideButton, "toolTip")
        mouseMove(ui.hideButton)
        tryCompare(tip, "visible", true)
        compare(tip.text, "Hide (Esc)")
        mouseClick(ui.hideButton)
        tryCompare(tip, "visible", false)
    }

    function test_themeButtonSwitchesTheWholePanel() {
        const ui = createPanel()
        mouseClick(ui.themeButton)
        verify(ThemeNotifier.dark)
        tryCompare(ui.panel, "color", Qt.color("#1C1C1E"))
        compare(ui.themeButton.symbol, "☀")
        tryVerify(() => testPlatform.preference("vantel-theme") === "dark")

        mouseClick(ui.themeButton)
        verify(!ThemeNotifier.dark)
        tryCompare(ui.panel, "color", Qt.color("#FFFFFF"))
    }

    function test_infoButtonOpensAndCloses() {
        const ui = createPanel()
        verify(!ui.popover.visible)
        openPopover(ui)
        // Right edges in line, 6 pixels below the button.
        const anchor = ui.infoButton.mapToItem(null, ui.infoButton.width, ui.infoButton.height)
        const card = ui.popover.contentItem.parent.mapToItem(null, ui.popover.width, 0)
        compare(card.x, anchor.x)
        compare(card.y, anchor.y + 6)
        compare(ui.popover.width, 220)

        mouseClick(ui.infoButton)
        tryCompare(ui.popover, "visible", false)
    }

    function test_pressOutsideTheCardClosesAtThePress_data() {
        return [
            { tag: "panel body", target: "panel", y: 400, closes: true },
            { tag: "header bar", target: "appName", closes: true },
            { tag: "theme button", target: "themeButton", closes: true },
            { tag: "credit inside the card", target: "credit", closes: false }
        ]
    }

    function test_pressOutsideTheCardClosesAtThePress(data) {
        const ui = createPanel()
        openPopover(ui)
        const target = ui[data.target]
        const y = data.y !== undefined ? data.y : target.height / 2
        mousePress(target, target.width / 2, y)
        compare(ui.popover.visible, !data.closes)
        mouseRelease(target, target.width / 2, y)
        compare(ui.popover.visible, !data.closes)
        // The press still reaches what lies under it: the theme button acts on release.
        compare(ThemeNotifier.dark, data.target === "themeButton")
    }

    function test_linkOpensTheMakerPageAndStaysOpen() {
        const ui = createPanel()
        openPopover(ui)
        compare(ui.link.Accessible.role, Accessible.Link)
        compare(ui.link.Accessible.name, ui.link.text)
        mouseClick(ui.link)
        tryVerify(() => testPlatform.calls("url_launcher").length === 1)
        compare(testPlatform.calls("url_launcher"), ["launch"])
        compare(testPlatform.lastArguments("url_launcher").url, "https://vantel.app")
        verify(ui.popover.visible)
    }

    function test_cardTellsHowToGetATrayOnlyWithoutOne() {
        const ui = createPanel({ noTray: true })
        openPopover(ui)
        const note = ui.noTrayNote
        verify(note.visible)
        verify(note.text.includes("no tray") && note.text.includes("AppIndicator"), note.text)
        compare(note.textFormat, Text.PlainText)
        compare(note.Accessible.role, Accessible.StaticText)
        compare(note.Accessible.name, note.text)
        // Wrapped inside the card, above "Dismiss", which still takes the click.
        verify(note.width <= ui.popover.availableWidth)
        verify(note.contentWidth <= note.width)
        verify(ui.dismiss.y >= note.y + note.height)
        const heightWithNote = ui.popover.height

        // A tray host came: the card goes back to its two lines.
        ui.panel.noTray = false
        verify(!note.visible)
        tryVerify(() => ui.popover.height < heightWithNote)
        mouseClick(ui.dismiss)
        tryCompare(ui.popover, "visible", false)
    }

    function test_dismissClosesThePopover() {
        const ui = createPanel()
        openPopover(ui)
        mouseClick(ui.dismiss)
        tryCompare(ui.popover, "visible", false)
    }

    function test_popoverSurvivesHidingTheWindow() {
        const ui = createPanel()
        openPopover(ui)
        const window = ui.panel.Window.window
        window.hide()
        window.show()
        verify(waitForRendering(ui.panel))
        verify(ui.popover.visible)
    }

    function test_hideButtonHides() {
        const ui = createPanel()
        hideSpy.target = ui.panel
        hideSpy.clear()
        mouseClick(ui.hideButton)
        compare(hideSpy.count, 1)
    }

    function test_dragOnTheNameStartsAWindowDrag() {
        const ui = createPanel()
        mouseClick(ui.appName)
        compare(testPlatform.calls("window_manager"), [])
        mouseDrag(ui.appName, ui.appName.width / 2, ui.appName.height / 2, 40, 10)
        tryVerify(() => testPlatform.calls("window_manager").length > 0)
        compare(testPlatform.calls("window_manager"), ["startDragging"])
    }
}

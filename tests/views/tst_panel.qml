import QtQuick
import QtTest
import Vantel

TestCase {
    name: "Panel"
    when: windowShown
    width: 360
    height: 750

    Component {
        id: panelComponent
        VantelPanel {}
    }

    function test_fixedSizeAndThemeColour() {
        const panel = createTemporaryObject(panelComponent, this)
        compare(panel.width, 360)
        compare(panel.height, 750)
        compare(panel.radius, 14)
        compare(panel.color, Qt.color("#FFFFFF"))
        ThemeNotifier.toggleTheme()
        tryCompare(panel, "color", Qt.color("#1C1C1E"), 1000)
        ThemeNotifier.toggleTheme()
    }
}

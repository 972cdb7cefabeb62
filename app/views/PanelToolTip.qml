import QtQuick
import QtQuick.Templates as T

// The hint over a control: after a press-and-hold's pause, centred above it, in the application
// frame's tooltip colours. Shown while `visible` is bound true, so it never closes on its own.
T.ToolTip {
    id: tip

    objectName: "toolTip"
    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 3
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    margins: 6
    padding: 6
    delay: Qt.styleHints.mousePressAndHoldInterval // qmllint disable
    closePolicy: T.Popup.NoAutoClose

    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }

    background: Rectangle {
        border.color: tip.palette.dark
        color: tip.palette.toolTipBase
    }
}

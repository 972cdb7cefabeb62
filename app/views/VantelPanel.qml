import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantel

// The whole visible content of the panel: a fixed header and alarm banner over a scrolling
// column of the four sections.
Rectangle {
    id: panel

    signal hide()

    // No tray shows Vantel: the panel is an ordinary window, and the information card says so.
    property bool noTray: false

    implicitWidth: 360
    implicitHeight: 750
    radius: 14
    color: look.colours.surface

    ThemePalette { id: look }

    // Closes what is open, the cards before the entry row; with nothing open, hides the panel.
    // In the entry field, Escape is the field's own: it cancels the entry.
    PanelShortcut {
        id: escapeKey

        sequence: "Escape"
        onActivated: {
            if (header.infoShowing)
                header.dismissInfo()
            else if (timer.recordShowing)
                timer.dismissRecord()
            else if (header.settingsShowing)
                header.dismissSettings()
            else if (tasks.adding)
                tasks.cancel()
            else
                panel.hide()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        HeaderBar {
            id: header

            Layout.fillWidth: true
            hideKeyText: escapeKey.nativeText
            noTray: panel.noTray
            onHide: panel.hide()
        }

        UnsavedNotice {
            Layout.fillWidth: true
        }

        AlarmBanner {
            Layout.fillWidth: true
        }

        Flickable {
            id: body

            objectName: "panelBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // Scrolling stops at the first and the last pixel: no bounce, no stretch.
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: sections.implicitHeight

            T.ScrollBar.vertical: PanelScrollBar {
                colours: look.colours
                Accessible.name: qsTr("Panel")
            }

            // The control that Tab (or anything else) gives the focus scrolls into view.
            readonly property Item focusedItem: panel.Window.activeFocusItem
            onFocusedItemChanged: {
                let inside = focusedItem
                while (inside && inside !== sections)
                    inside = inside.parent
                if (!inside)
                    return
                const place = focusedItem.mapToItem(sections, 0, 0, focusedItem.width, focusedItem.height)
                const margin = 8
                if (place.y - margin < contentY)
                    contentY = Math.max(0, place.y - margin)
                else if (place.y + place.height + margin > contentY + height)
                    contentY = Math.min(contentHeight - height, place.y + place.height + margin - height)
            }

            Column {
                id: sections

                width: body.width

                TimerSection { id: timer; width: sections.width }
                TasksSection { id: tasks; objectName: "tasksSection"; width: sections.width }
                HistorySection {
                    width: sections.width
                    shownTop: body.contentY - y
                    shownHeight: body.height
                }
                QuotesSection { width: sections.width }
            }
        }
    }
}

import QtQuick

// Not built yet: takes no space.
Item {
}

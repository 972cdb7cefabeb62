#include "notification_channel.h"

#include "portable_tray.h"

ShowNotification desktopNotifications() {
    return showTrayMessage;
}

#include "notification_channel.h"

#include "portable_tray.h"

namespace {

// The status item's message. Qt's tray icon cannot take one back: it closes by itself after a few
// seconds, or when the user presses it.
class TrayNotifications : public DesktopNotifications {
public:
    void notify(const QString& summary) override { showTrayMessage(summary); }
    void withdraw() override {}
};

} // namespace

std::shared_ptr<DesktopNotifications> desktopNotifications() {
    return std::make_shared<TrayNotifications>();
}

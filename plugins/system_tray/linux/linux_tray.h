#pragma once

#include "tray_backend.h"

class QDBusServiceWatcher;

// The Linux status item: a StatusNotifierItem when a StatusNotifierWatcher runs on the session
// bus, an XEmbed tray icon otherwise, moving to the StatusNotifierItem as soon as a watcher
// appears. What the item shows is kept here and handed to whichever item is current.
class LinuxTray : public TrayBackend {
    Q_OBJECT
public:
    explicit LinuxTray(QObject* parent = nullptr);
    ~LinuxTray() override;

    void setTitle(const QString& title) override;
    void setIcon(const QImage& icon) override;
    void setMenu(const QList<TrayMenuEntry>& entries) override;
    void popUpMenu() override;
    std::optional<QRect> bounds() const override;

private:
    void use(std::unique_ptr<TrayBackend> item);
    void watcherAppeared();

    std::unique_ptr<TrayBackend> item_;
    bool usesStatusNotifier_ = false;
    QDBusServiceWatcher* watcher_ = nullptr;
    std::optional<QString> title_;
    std::optional<QImage> icon_;
    std::optional<QList<TrayMenuEntry>> menu_;
};

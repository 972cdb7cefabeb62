#pragma once

#include "tray_backend.h"

class StatusNotifierHostWatch;

// The Linux status item: a StatusNotifierItem while a StatusNotifierWatcher with a host runs on
// the session bus, Qt's XEmbed tray icon otherwise, moving between them whenever the host comes
// or goes. What the item shows is kept here and handed to whichever item is current.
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
    bool hostAvailable() const override;

private:
    // Puts the item the desktop shows now in place, if it is not already.
    void follow();
    void use(std::unique_ptr<TrayBackend> item);
    void reportHost();

    StatusNotifierHostWatch* sniHosts_ = nullptr;
    std::unique_ptr<TrayBackend> item_;
    bool usesStatusNotifier_ = false;
    bool reportedHost_ = false;
    std::optional<QString> title_;
    std::optional<QImage> icon_;
    std::optional<QList<TrayMenuEntry>> menu_;
};

#pragma once

#include "tray_backend.h"

#include <QSystemTrayIcon>
#include <QTimer>

class TrayPopupMenu;
class QWidget;

// The status item through QSystemTrayIcon, which on X11 without a StatusNotifierWatcher docks
// into an XEmbed tray. Such trays show an icon only, so the title is drawn into the icon
// (TitleIconEngine) and is the tooltip as well. Where the tray lets the icon choose its width
// (trayer and other trays that honour the icon window's size hints), the icon asks for room for
// the title beside it; trays with fixed square slots get the compact picture.
class QtTrayIcon : public TrayBackend {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject* parent = nullptr);
    ~QtTrayIcon() override;

    void setTitle(const QString& title) override;
    void setIcon(const QImage& icon) override;
    void setMenu(const QList<TrayMenuEntry>& entries) override;
    void popUpMenu() override;
    std::optional<QRect> bounds() const override;
    // An XEmbed tray manager owns the screen's tray selection (elsewhere: Qt's own answer).
    bool hostAvailable() const override { return hostAvailable_; }

    // A desktop notification from the item, with the program's name as its title.
    void showMessage(const QString& summary);

private slots:
    void trayHostChanged();

private:
    void refresh();
    void requestSlotSize();
    void checkDocked();
    QWidget* iconWindow() const;

    QSystemTrayIcon tray_;
    TrayPopupMenu* menu_;
    QString title_;
    QImage icon_;
    QSize requestedSize_;
    bool hostAvailable_;
    // A while after each dock request: whether the tray took the icon in.
    QTimer dockCheck_;
    int redocks_ = 0;
};

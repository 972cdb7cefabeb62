#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

// One entry of the status item's menu; `id` is the app's and comes back on a click.
struct TrayMenuEntry {
    int id = 0;
    bool separator = false;
    QString label;
    bool enabled = true;

    bool operator==(const TrayMenuEntry&) const = default;
};

// One platform's status item. The plug-in owns the app-facing channel; a backend only shows what
// it is given and reports presses. Setters are called only with values that changed.
class TrayBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setTitle(const QString& title) = 0;
    // A null image means no icon: the item shows its title alone.
    virtual void setIcon(const QImage& icon) = 0;
    virtual void setMenu(const QList<TrayMenuEntry>& entries) = 0;
    virtual void popUpMenu() = 0;
    // The item's rectangle in logical screen pixels, when the platform can tell.
    virtual std::optional<QRect> bounds() const = 0;
    // Whether some tray host shows the item now; without one the item is drawn nowhere.
    virtual bool hostAvailable() const = 0;

signals:
    void mouseDown();
    void mouseUp();
    void rightMouseDown();
    void rightMouseUp();
    void menuItemClicked(int id);
    void hostAvailableChanged(bool available);
};

// The status item of the platform this program was built for (on Linux: a StatusNotifierItem
// while a watcher with a host runs, an XEmbed tray icon otherwise).
std::unique_ptr<TrayBackend> createPlatformTrayBackend();

#pragma once

#include "dbus_types.h"
#include "tray_backend.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QPoint>

class DBusMenu;
class StatusNotifierHostWatch;
class TrayPopupMenu;

// The status item as a StatusNotifierItem on the session bus, for desktops that run a
// StatusNotifierWatcher (KDE Plasma, GNOME with the AppIndicator extension, XFCE, Cinnamon, MATE).
// The title is the item's label beside the icon (where the desktop shows one) and its tooltip;
// the desktop draws the menu from the dbusmenu object. A StatusNotifierItem has no geometry: the
// bounds are taken from where the last activation happened.
// QtDBus gives the calling message's context to the exported object, not to its adaptor.
class StatusNotifierItem : public TrayBackend, public QDBusContext {
    Q_OBJECT
public:
    explicit StatusNotifierItem(QDBusConnection bus, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // The bus name the item is registered under.
    const QString& serviceName() const { return serviceName_; }

    void setTitle(const QString& title) override;
    void setIcon(const QImage& icon) override;
    void setMenu(const QList<TrayMenuEntry>& entries) override;
    void popUpMenu() override;
    std::optional<QRect> bounds() const override;
    bool hostAvailable() const override;

    // Read by the adaptor.
    const QString& title() const { return title_; }
    const SniIconPixmapList& iconPixmaps() const { return iconPixmaps_; }
    // Called by the adaptor for a host's Activate / ContextMenu, with the host's screen position.
    void activate(QPoint position);
    void contextMenu(QPoint position);

signals:
    void titleChanged();
    void iconChanged();

private:
    // The desktop hears of the item with the first title or icon: before that the program has
    // nothing to show in it, and no way yet to take a press on it.
    void announce();
    void registerWithWatcher();

    QDBusConnection bus_;
    QString serviceName_;
    bool exported_ = false;
    bool announced_ = false;
    bool refusalLogged_ = false;
    DBusMenu* menu_;
    TrayPopupMenu* popupMenu_;
    StatusNotifierHostWatch* hosts_;
    QString title_;
    SniIconPixmapList iconPixmaps_;
    std::optional<QPoint> lastActivation_;
    std::optional<QPoint> lastContextMenu_;
};

class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ emptyText)
    Q_PROPERTY(QString IconName READ emptyText)
    Q_PROPERTY(SniIconPixmapList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ emptyText)
    Q_PROPERTY(SniIconPixmapList OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ emptyText)
    Q_PROPERTY(SniIconPixmapList AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ emptyText)
    Q_PROPERTY(SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ labelGuide)
    Q_PROPERTY(uint XAyatanaOrderingIndex READ orderingIndex)
public:
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("vantel"); }
    QString title() const { return item_->title(); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString emptyText() const { return {}; }
    SniIconPixmapList iconPixmap() const { return item_->iconPixmaps(); }
    SniIconPixmapList noPixmaps() const { return {}; }
    SniToolTip toolTip() const;
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const;
    QString label() const { return item_->title(); }
    // The label's widest text, so that the desktop keeps its width while the time runs.
    QString labelGuide() const { return QStringLiteral("00:00"); }
    uint orderingIndex() const { return 0; }

public slots:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);
    void ProvideXdgActivationToken(const QString& token);

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);
    void XAyatanaNewLabel(const QString& label, const QString& guide);

private:
    StatusNotifierItem* item_;
};

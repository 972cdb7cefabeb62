/*
 * Runs the app's tray item: init stores the callbacks, connects the tray's signals, then installs
 * the title and starts on the icon and the menu. Presses and menu clicks come back as signals of
 * TrayManager and end in the stored callbacks or the context menu. Only the first title is
 * essential; a failed icon or menu does not stop init. Work that no caller awaits goes to detach
 * with a label.
 */
#include "tray_service.h"

#include "detached_operation.h"
#include "log_categories.h"
#include "private_folder.h"
#include "tray_icon_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QSaveFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
// The ids travel to the plug-in and come back with a click. They must stay distinct, because the
// first match wins.
enum MenuId : int { openId = 1, separatorId = 2, quitId = 3 };

void logIconFailure(const QString& error) {
    qCDebug(lcTray).noquote() << u"[TrayService] icon generation failed — using title only: "_s + error;
}

// Until commit succeeds, an existing file at the path stays as it was; a failed open, a short
// write and a failed commit all throw.
void writeFile(const QString& path, const QByteArray& bytes) {
    // Written beside and renamed over: the tray never reads half a picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(u"cannot write %1: %2"_s.arg(path, file.errorString()).toStdString());
}
} // namespace

TrayService::TrayService(TrayManager& tray)
    : tray_(&tray)
    , title_(u"25:00"_s) {}

TrayService::~TrayService() {
    dispose();
}

QCoro::Task<> TrayService::init(std::function<void()> onQuit, std::function<QCoro::Task<>()> onToggle) {
    onToggle_ = std::move(onToggle);
    onQuit_ = std::move(onQuit);
    // Listening starts before the first wait, with the callbacks already stored, so a press that
    // arrives while the title is on its way is handled.
    registerListener();
    // Not guarded: a tray that refuses the title fails the whole installation.
    const QString title = title_;
    // The service can be destroyed while the plug-in answers. The pointer is null then, and no
    // member may be touched.
    const QPointer<TrayService> self(this);
    co_await tray_->setTitle(title);
    if (!self)
        co_return;
    // The icon follows the title and delays nothing.
    detach(_trySetIcon(), "TrayService.icon");
    co_await _buildContextMenu();
}

QCoro::Task<> TrayService::setTitle(QString title) {
    // Stored before the call, so title() gives the new text while the tray is still answering.
    title_ = title;
    try {
        co_await tray_->setTitle(title);
    } catch (const std::exception&) {
        // The next title tries again; the stored one is already current.
    }
}

// A second call finds an empty list and does nothing, so registerListener and the destructor can
// both call it freely.
void TrayService::dispose() {
    for (const QMetaObject::Connection& connection : std::as_const(listener_))
        disconnect(connection);
    listener_.clear();
}

// Runs detached from init, so failures are logged here instead of thrown. The tray is given a
// path, not the bytes, so the file must be complete before setIcon.
QCoro::Task<> TrayService::_trySetIcon() {
    try {
        const QByteArray png = co_await generateTrayIconPng();
        // Written anew at every start, so the file always matches this build's drawing.
        const QString path = QDir(privateFolder()).filePath(u"vantel_tray_icon.png"_s);
        writeFile(path, png);
        co_await tray_->setIcon(path);
    } catch (const std::exception& error) {
        logIconFailure(QString::fromUtf8(error.what()));
    } catch (...) {
        logIconFailure(u"unknown error"_s);
    }
}

// Pairs what the plug-in shows with what a click does, which stays on this side. The texts are
// translated at each call.
QList<TrayService::MenuEntry> TrayService::contextMenu() {
    return {
        {TrayMenuItem{openId, TrayMenuItem::Type::Normal,
                      QCoreApplication::translate("TrayMenu", "Open Vantel"), false},
         MenuAction::Toggle},
        {TrayMenuItem{separatorId, TrayMenuItem::Type::Separator, QString(), false}, MenuAction::None},
        {TrayMenuItem{quitId, TrayMenuItem::Type::Normal,
                      QCoreApplication::translate("TrayMenu", "Quit Vantel"), false},
         MenuAction::Quit},
    };
}

QCoro::Task<> TrayService::_buildContextMenu() {
    const QList<MenuEntry> entries = contextMenu();
    QList<TrayMenuItem> items;
    for (const MenuEntry& entry : std::as_const(entries))
        items.append(entry.item);
    const QPointer<TrayService> self(this);
    try {
        co_await tray_->setContextMenu(items);
        // The new entries count only once the tray has taken them; after a refusal, clicks are
        // still matched against the earlier menu, if there was one.
        if (self)
            menu_ = entries;
    } catch (const std::exception&) {
        // Silently without a menu: the left press still toggles the panel.
    }
}

void TrayService::registerListener() {
    // Without dropping the old connections, a second init would connect twice and one press would
    // toggle the panel twice.
    dispose();
    listener_ = {
        connect(tray_, &TrayManager::trayIconMouseDown, this, &TrayService::onMouseDown),
        connect(tray_, &TrayManager::trayIconRightMouseDown, this, &TrayService::onRightMouseDown),
        connect(tray_, &TrayManager::trayMenuItemClick, this, &TrayService::onMenuItemClick),
    };
}

void TrayService::onMouseDown() {
    // The panel toggles on the press; the toggle runs on by itself.
    if (onToggle_)
        detach(onToggle_(), "TrayService.toggle");
}

void TrayService::onRightMouseDown() {
    detach(tray_->popUpContextMenu(), "TrayService.popUpContextMenu");
}

// Id 3 finds the quit entry and calls onQuit_, id 2 finds the separator and does nothing, and an
// unknown id falls out of the loop.
void TrayService::onMenuItemClick(int id) {
    for (const MenuEntry& entry : std::as_const(menu_)) {
        if (entry.item.id != id)
            continue;
        switch (entry.action) {
        case MenuAction::Toggle:
            if (onToggle_)
                detach(onToggle_(), "TrayService.toggle");
            break;
        case MenuAction::Quit:
            if (onQuit_)
                onQuit_();
            break;
        case MenuAction::None:
            break;
        }
        return;
    }
}

// A minimal desktop side of the StatusNotifierItem protocol for end-to-end tests: it owns
// org.kde.StatusNotifierWatcher on the session bus, records the items that register, and acts
// on them the way a desktop's panel does. The test drives it with one command per line on
// standard input and reads exactly one answer line per command on standard output:
//
//   items                  -> "items <service> ..."          registered items
//   get <property>         -> "value <text>"                  a StatusNotifierItem property
//                             (ToolTip: its title; IconPixmap: "<w>x<h> <bytes> <ARGB of (11,16)>")
//   activate <x> <y>       -> "ok" | "error <name>"           a left press at (x, y)
//   contextmenu <x> <y>    -> "ok" | "error <name>"           a right press, drawing no menu
//   activate-text          -> "ok" | "error <name>"           Activate with texts: a malformed call
//   menu                   -> "menu <id>=<label>|..."         the dbusmenu layout ("-" for separators)
//   click <id>             -> "ok" | "error <name>"           a click on a menu entry
//   labels                 -> "labels <count> <last label>"   XAyatanaNewLabel signals seen

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
const QString watcherName = u"org.kde.StatusNotifierWatcher"_s;
const QString itemInterface = u"org.kde.StatusNotifierItem"_s;

// Flushed at once, because the test waits for this line on a pipe before it sends its next
// command.
void answer(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Keeps only whether the call succeeded; a failure, which includes a timeout, is reported by its
// D-Bus error name.
QString replyText(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ErrorMessage ? u"error "_s + reply.errorName() : u"ok"_s;
}

// One entry of a GetLayout answer, (ia{sv}av), read without knowing the item's own types.
void readLayout(const QDBusArgument& argument, QStringList& entries) {
    int id = 0;
    QVariantMap properties;
    argument.beginStructure();
    argument >> id >> properties;
    // Id 0 is the root of the menu, which is no entry itself, so only its children are listed.
    if (id != 0) {
        // An ordinary entry may leave out its type, which then reads as empty and falls through to
        // the label. A layout with "Open" as 1 and a separator as 2 gives "1=Open" and "2=-".
        const bool separator = properties.value(u"type"_s).toString() == "separator"_L1;
        entries.append(u"%1=%2"_s.arg(id).arg(separator ? u"-"_s : properties.value(u"label"_s).toString()));
    }
    // Each child is a variant holding another structure of the same shape, so it is unwrapped and
    // read by the same function. Entries come out depth first, a parent before its children, which
    // flattens submenus into one list.
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        readLayout(child.variant().value<QDBusArgument>(), entries);
    }
    argument.endArray();
    argument.endStructure();
}
} // namespace

// Serves both sides of the host: items reach its public slots and properties over the bus, while
// main feeds it the test's lines through command(). Registration stores which item to talk to, and
// the later commands call that item. QDBusContext supplies message(), from which a slot learns who
// called it.
class Watcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    explicit Watcher(QDBusConnection bus)
        : bus_(std::move(bus)) {
        // The empty service and path match any sender, so labels are counted whether or not their
        // item has registered.
        bus_.connect(QString(), QString(), itemInterface, u"XAyatanaNewLabel"_s, this,
                     SLOT(onLabel(QString, QString)));
    }

    QStringList items() const { return services_; }
    // Always true, so that an item which looks for a panel before showing itself finds one.
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

    // Each path through here must answer exactly one line, or the test's reading falls out of step
    // with its commands. Missing words read as empty text, and missing or non-numeric coordinates
    // as 0.
    void command(const QString& line) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        // With no items the trimming leaves plain "items", without a trailing space.
        if (verb == "items"_L1)
            return answer((u"items "_s + services_.join(u' ')).trimmed());
        if (verb == "labels"_L1)
            return answer(u"labels %1 %2"_s.arg(labelSignals_).arg(lastLabel_));
        // The verbs above need only what is stored here; those below call an item, so they must
        // stay after this check.
        if (services_.isEmpty())
            return answer(u"error no item"_s);
        if (verb == "get"_L1)
            return answer(property(words.value(1)));
        if (verb == "activate"_L1 || verb == "contextmenu"_L1)
            return answer(replyText(callItem(verb == "activate"_L1 ? u"Activate"_s : u"ContextMenu"_s,
                                             {words.value(1).toInt(), words.value(2).toInt()})));
        // Sends two strings where the protocol has two integers, to show how the item answers a
        // call whose signature does not fit.
        if (verb == "activate-text"_L1)
            return answer(replyText(callItem(u"Activate"_s, {u"left"_s, u"top"_s})));
        if (verb == "menu"_L1)
            return answer(menu());
        // The dbusmenu Event call takes (isvu). The 0 is wrapped in QDBusVariant so that it
        // travels as a variant rather than a plain integer, and 0u makes the timestamp unsigned.
        if (verb == "click"_L1)
            return answer(replyText(callMenu(u"Event"_s, {words.value(1).toInt(), u"clicked"_s,
                                                          QVariant::fromValue(QDBusVariant(0)), 0u})));
        answer(u"error unknown command"_s);
    }

public slots:
    void RegisterStatusNotifierItem(const QString& serviceOrPath) {
        // An item names its bus name, or only its object path on the caller's connection.
        const bool isPath = serviceOrPath.startsWith(u'/');
        // For "/some/path" the service is the caller's unique bus name and the path is the text
        // itself; for a bus name the path is the protocol's usual one.
        service_ = isPath ? message().service() : serviceOrPath;
        path_ = isPath ? serviceOrPath : u"/StatusNotifierItem"_s;
        // Registering again does not list a service twice, but service and path have already been
        // replaced above, so the latest registration is the one commands reach.
        if (!services_.contains(service_))
            services_.append(service_);
    }
    // Accepted and ignored, so that a caller gets a normal reply instead of an unknown-method
    // error.
    void RegisterStatusNotifierHost(const QString&) {}

private slots:
    void onLabel(const QString& label, const QString&) {
        // Counts signals rather than changes: the same label sent twice counts twice.
        ++labelSignals_;
        lastLabel_ = label;
    }

private:
    QDBusMessage callItem(const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, itemInterface, method);
        call.setArguments(arguments);
        // Blocks for at most five seconds without running the event loop, so no other command can
        // start meanwhile. Label signals that arrive during the wait are counted only afterwards.
        return bus_.call(call, QDBus::Block, 5000);
    }

    // Asks the item for its Menu property on each use, so a path that has changed since the last
    // command is followed. If the reply is an error, the conversions fall back to defaults and the
    // path is empty.
    QString menuPath() {
        QDBusMessage get =
            QDBusMessage::createMethodCall(service_, path_, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        get.setArguments({itemInterface, u"Menu"_s});
        const QDBusMessage reply = bus_.call(get, QDBus::Block, 5000);
        return reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
    }

    QDBusMessage callMenu(const QString& method, const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(service_, menuPath(), u"com.canonical.dbusmenu"_s, method);
        call.setArguments(arguments);
        return bus_.call(call, QDBus::Block, 5000);
    }

    // Reads through the standard Properties interface, whose answer is a variant around the value.
    // Simple types arrive ready to use, while structures and arrays arrive as a QDBusArgument that
    // must be taken apart field by field, in order.
    QString property(const QString& name) {
        QDBusMessage get =
            QDBusMessage::createMethodCall(service_, path_, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        get.setArguments({itemInterface, name});
        const QDBusMessage reply = bus_.call(get, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ErrorMessage)
            return u"error "_s + reply.errorName();
        const QVariant value = reply.arguments().value(0).value<QDBusVariant>().variant();
        if (name == "ToolTip"_L1) {
            // (sa(iiay)ss): the title is the third field.
            const QDBusArgument tip = value.value<QDBusArgument>();
            QString iconName, title, text;
            tip.beginStructure();
            tip >> iconName;
            tip.beginArray();
            // The icons are of no interest, but the argument is read strictly in sequence, so they
            // must be consumed to get to the title.
            while (!tip.atEnd()) {
                int w, h;
                QByteArray bytes;
                tip.beginStructure();
                tip >> w >> h >> bytes;
                tip.endStructure();
            }
            tip.endArray();
            tip >> title >> text;
            tip.endStructure();
            return u"value "_s + title;
        }
        if (name == "IconPixmap"_L1) {
            const QDBusArgument pixmaps = value.value<QDBusArgument>();
            QString first = u"none"_s;
            pixmaps.beginArray();
            // Only the first pixmap is reported, yet the loop reads them all so that the array can
            // be closed. An empty array leaves "none".
            while (!pixmaps.atEnd()) {
                int w = 0, h = 0;
                QByteArray bytes;
                pixmaps.beginStructure();
                pixmaps >> w >> h >> bytes;
                pixmaps.endStructure();
                // Byte offset of pixel (11, 16) at four bytes a pixel: for a 22-pixel width, (16 *
                // 22 + 11) * 4 = 1452. In a smaller picture the offset lies past the end and mid()
                // returns nothing.
                const qsizetype at = (qsizetype(16) * w + 11) * 4;
                if (first == "none"_L1)
                    first = u"%1x%2 %3 %4"_s.arg(w)
                                .arg(h)
                                .arg(bytes.size())
                                .arg(QString::fromLatin1(bytes.mid(at, 4).toHex()));
            }
            pixmaps.endArray();
            return u"value "_s + first;
        }
        // QtDBus has its own type for object paths, whose text is taken from path(), so it is
        // handled before the general toString().
        if (value.canConvert<QDBusObjectPath>() && value.userType() == qMetaTypeId<QDBusObjectPath>())
            return u"value "_s + value.value<QDBusObjectPath>().path();
        return u"value "_s + value.toString();
    }

    QString menu() {
        // Parent 0 with depth -1 asks for the whole tree, and the empty list for all properties.
        const QDBusMessage reply = callMenu(u"GetLayout"_s, {0, -1, QStringList()});
        if (reply.type() == QDBusMessage::ErrorMessage)
            return u"error "_s + reply.errorName();
        QStringList entries;
        // The first value of the answer is the layout's revision; the tree is the second.
        readLayout(reply.arguments().value(1).value<QDBusArgument>(), entries);
        return u"menu "_s + entries.join(u'|');
    }

    QDBusConnection bus_;
    QStringList services_;
    // The item that registered last. Commands go to this one even when services_ lists several.
    QString service_;
    QString path_;
    int labelSignals_ = 0;
    QString lastLabel_;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "sni_host: no session bus\n");
        return 1;
    }
    Watcher watcher(bus);
    // Exported before the names are taken, so an item that reacts to the watcher's name can
    // register at once.
    bus.registerObject(u"/StatusNotifierWatcher"_s, &watcher,
                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
    bus.registerService(u"org.kde.StatusNotifierHost-%1"_s.arg(QCoreApplication::applicationPid()));
    // Fails when another watcher, such as a running desktop's, owns the name; the test then needs
    // a session bus of its own.
    if (!bus.registerService(watcherName)) {
        std::fprintf(stderr, "sni_host: %s is taken\n", qPrintable(watcherName));
        return 1;
    }
    // The one line that answers no command; the test must read it before sending its first.
    answer(u"ready"_s);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[512];
        // Reads the descriptor directly, because the notifier watches only that: lines held in a
        // stdio buffer would not wake it.
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // End of input or a read error ends the program, so it does not outlive the test that
        // drives it.
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, got);
        qsizetype end;
        // One read may bring several lines or part of one. After "items\nlab" the first command
        // runs and "lab" waits for the rest. Text is decoded only once its line is complete, so a
        // character split between two reads stays whole.
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            watcher.command(line);
        }
    });
    return QCoreApplication::exec();
}

#include "sni_host.moc"

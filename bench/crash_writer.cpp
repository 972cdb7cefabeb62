// Writes the task list through the real preference store as fast as it can, one task more
// each time, until it is killed; `--verify` reads the stored list back and prints its length.
// Driven by crash_safety.py.
#include "binary_messenger.h"
#include "format_error.h"
#include "preferences.h"
#include "preferences/preferences_plugin.h"
#include "task.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
QCoro::Task<int> verify(const Preferences& preferences) {
    const QString key = u"vantel-tasks"_s;
    const std::optional<QString> stored = co_await preferences.getString(key);
    try {
        const TaskList tasks = Task::listFromJson(stored.value_or(u"[]"_s));
        std::printf("%lld\n", static_cast<long long>(tasks.size()));
        co_return 0;
    } catch (const FormatError& error) {
        std::printf("unreadable: %s\n", error.what());
        co_return 1;
    }
}

QCoro::Task<> writeForever(const Preferences& preferences) {
    const QString key = u"vantel-tasks"_s;
    // Goes on from what the last run left, so the list grows across kills.
    const std::optional<QString> stored = co_await preferences.getString(key);
    TaskList tasks = Task::listFromJson(stored.value_or(u"[]"_s));
    for (;;) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const qint64 micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
        tasks.prepend(std::make_shared<const Task>(
            Task{QString::number(micros), u"Task number %1"_s.arg(tasks.size()), DateTime{micros, false}}));
        const QString text = Task::listToJson(tasks);
        co_await preferences.setString(key, text);
    }
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    MessengerConnection connection;
    PreferencesPlugin plugin(connection.host());
    Preferences preferences(connection.app());
    int status = 0;
    if (app.arguments().contains(u"--verify"_s)) {
        QTimer::singleShot(0, [&] { QCoro::connect(verify(preferences), &app, [&](int s) { status = s; app.quit(); }); });
        app.exec();
        return status;
    }
    QTimer::singleShot(0, [&] { writeForever(preferences); });
    return app.exec();
}

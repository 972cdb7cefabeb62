// Preloaded into a measured program (LD_PRELOAD): a 5 ms timer on its UI thread, started with
// the application object, that writes every late turn to the file named by STALL_PROBE_FILE as
// "<end, CLOCK_MONOTONIC seconds> <gap ms>". A gap far above 5 ms is a stall of the event loop:
// nothing queued behind it (a tick, a tray update, a click) was handled meanwhile.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {
constexpr int periodMs = 5;
constexpr double lateMs = 10;

double monotonicSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void startProbe() {
    const char* path = std::getenv("STALL_PROBE_FILE");
    std::FILE* out = path ? std::fopen(path, "w") : nullptr;
    if (!out)
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(periodMs);
    auto last = std::make_shared<double>(monotonicSeconds());
    QObject::connect(timer, &QTimer::timeout, [out, last] {
        const double now = monotonicSeconds();
        const double gapMs = (now - *last) * 1e3;
        *last = now;
        if (gapMs > lateMs) {
            std::fprintf(out, "%.6f %.1f\n", now, gapMs);
            std::fflush(out);
        }
    });
    timer->start();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)

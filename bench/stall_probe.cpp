// Preloaded into a measured program (LD_PRELOAD): a 5 ms timer on its UI thread, started with
// the application object, that writes every late turn to the file named by STALL_PROBE_FILE as
// "<end, CLOCK_MONOTONIC seconds> <gap ms> <the thread's CPU time in the gap, ms>". A gap far
// above 5 ms is a stall of the event loop: nothing queued behind it (a tick, a tray update, a
// click) was handled meanwhile. Where the CPU time is much shorter, the thread mostly waited for
// a core that other programs held.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>

namespace {
constexpr int periodMs = 5;
constexpr double lateMs = 10;

double seconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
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
    auto last = std::make_shared<std::pair<double, double>>(seconds(CLOCK_MONOTONIC),
                                                            seconds(CLOCK_THREAD_CPUTIME_ID));
    QObject::connect(timer, &QTimer::timeout, [out, last] {
        const std::pair now{seconds(CLOCK_MONOTONIC), seconds(CLOCK_THREAD_CPUTIME_ID)};
        const double gapMs = (now.first - last->first) * 1e3;
        const double cpuMs = (now.second - last->second) * 1e3;
        *last = now;
        if (gapMs > lateMs) {
            std::fprintf(out, "%.6f %.1f %.1f\n", now.first, gapMs, cpuMs);
            std::fflush(out);
        }
    });
    timer->start();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)

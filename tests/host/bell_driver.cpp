// Rings the real bell (PulseAudio output, QTimer) for the real-sound check:
// startBell, ring for RING_MS (default 7600), stopBell, linger 300 ms, exit.
// Timing markers go to stderr, in ms since start on the monotonic clock:
//   start <called> <returned> ok|fail      one per strike
//   stop <called>                          just before stopBell()
// stdout carries only what the player itself prints.
#include "pulse_audio_engine.h"
#include "vantel_audio_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

QElapsedTimer clock_;

class MarkedEngine final : public AudioEngine {
public:
    bool start(const std::vector<float>& samples, int rate, QString* error) override
    {
        const qint64 called = clock_.elapsed();
        const bool ok = real_.start(samples, rate, error);
        std::fprintf(stderr, "start %lld %lld %s\n", static_cast<long long>(called),
                     static_cast<long long>(clock_.elapsed()), ok ? "ok" : "fail");
        return ok;
    }
    void stop() override { real_.stop(); }

private:
    PulseAudioEngine real_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    clock_.start();
    const int ringMs = argc > 1 ? std::atoi(argv[1]) : 7600;

    VantelAudioPlayer player([] { return std::make_unique<MarkedEngine>(); });
    QTimer::singleShot(0, &player, [&player] { player.startBell(); });
    QTimer::singleShot(ringMs, Qt::PreciseTimer, &player, [&player] {
        std::fprintf(stderr, "stop %lld\n", static_cast<long long>(clock_.elapsed()));
        player.stopBell();
    });
    QTimer::singleShot(ringMs + 300, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    return app.exec();
}

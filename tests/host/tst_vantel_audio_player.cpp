/*
 * Drives VantelAudioPlayer with fake engines and fake timers, so the bell's sequence is checked
 * without sound output or waiting. Rig hands the player two factories: one adds an entry to
 * EngineLog and returns a FakeEngine writing to it, the other does the same with TimerLog and
 * FakeTimer. A test then calls startBell, strikeBell or stopBell, fires the live timer by hand and
 * reads both logs. The entries outlive the fakes they describe, which is how a test can see that
 * an engine or timer is gone.
 */
#include "bell_synth.h"
#include "vantel_audio_player.h"

#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Shared record of every engine the player asked for, in creation order.
struct EngineLog {
    // The defaults describe an engine that was created but not yet asked to start.
    struct Entry {
        bool started = false;
        int stopCalls = 0;
        bool destroyed = false;
        std::size_t frames = 0;
        int rate = 0;
        bool samplesMatch = false;
        // The played samples over the full-level strike's, where those are not silent.
        double gain = 0;
    };
    std::vector<Entry> engines;
    bool failStart = false;

    // Indices of the engines not yet destroyed, whether or not they started. With three engines
    // and the first two gone the result is {2}, so a test can tell which strike is still held.
    std::vector<int> live() const
    {
        std::vector<int> ids;
        for (int i = 0; i < int(engines.size()); ++i)
            if (!engines[std::size_t(i)].destroyed)
                ids.push_back(i);
        return ids;
    }
};

class FakeEngine final : public AudioEngine {
public:
    // The id is the engine's index in the log, fixed at creation because entries are only ever
    // appended.
    FakeEngine(std::shared_ptr<EngineLog> log, int id) : log_(std::move(log)), id_(id) {}
    ~FakeEngine() override { entry().destroyed = true; }
    bool start(const std::vector<float>& samples, int rate, QString* error) override
    {
        EngineLog::Entry& e = entry();
        e.frames = samples.size();
        e.rate = rate;
        // Synthesized again at full level as the yardstick: samplesMatch needs every float equal,
        // while gain compares a single frame.
        const std::vector<float> full = synthesizeBellStrike();
        e.samplesMatch = samples == full;
        // Frame 1000 is well inside the strike, far from silence.
        e.gain = samples.size() == full.size() ? double(samples[1000]) / double(full[1000]) : 0;
        // Checked after the entry is filled in, so a refused start still leaves its frames, rate
        // and gain in the log while started stays false.
        if (log_->failStart) {
            *error = QStringLiteral("Connection refused");
            return false;
        }
        e.started = true;
        return true;
    }
    void stop() override { ++entry().stopCalls; }

private:
    // Looked up anew on each call, because adding an engine can move the vector's entries and
    // leave a stored reference dangling.
    EngineLog::Entry& entry() { return log_->engines[std::size_t(id_)]; }
    std::shared_ptr<EngineLog> log_;
    int id_;
};

// Timers the player made; a test fires the live one by hand.
struct TimerLog {
    struct Entry {
        int intervalMs = 0;
        std::function<void()> action;
        bool alive = true;
    };
    // Shared with each FakeTimer, so an entry and its action stay readable after the player has
    // dropped the timer.
    std::vector<std::shared_ptr<Entry>> timers;

    int aliveCount() const
    {
        int n = 0;
        for (const auto& t : timers)
            n += t->alive ? 1 : 0;
        return n;
    }
    // Runs the action of the one live timer, and runs nothing if there are none or several. The
    // action must not create a timer, since that would grow the vector being walked.
    void fireLive()
    {
        QCOMPARE(aliveCount(), 1);
        for (const auto& t : timers)
            if (t->alive)
                t->action();
    }
};

class FakeTimer final : public RepeatTimer {
public:
    explicit FakeTimer(std::shared_ptr<TimerLog::Entry> e) : e_(std::move(e)) {}
    // Destroying a timer counts as stopping it, so the player may do either.
    ~FakeTimer() override { e_->alive = false; }
    void stop() override { e_->alive = false; }

private:
    std::shared_ptr<TimerLog::Entry> e_;
};

// The player is declared last and so destroyed first, while the timer log its factory writes to
// through `this` still exists. That captured pointer also means a Rig has to stay where it was
// built.
struct Rig {
    std::shared_ptr<EngineLog> engines = std::make_shared<EngineLog>();
    TimerLog timers;
    std::unique_ptr<VantelAudioPlayer> player;

    Rig()
    {
        player = std::make_unique<VantelAudioPlayer>(
            [log = engines] {
                // The entry must exist before the engine does: after the first append the size is
                // 1, which gives the engine id 0.
                log->engines.emplace_back();
                return std::make_unique<FakeEngine>(log, int(log->engines.size()) - 1);
            },
            [this](int intervalMs, std::function<void()> action) {
                auto e = std::make_shared<TimerLog::Entry>();
                e->intervalMs = intervalMs;
                e->action = std::move(action);
                timers.timers.push_back(e);
                return std::make_unique<FakeTimer>(e);
            });
    }
};

// Sends fd 1 to a temp file until finish(); the player writes its errors
// straight to stdout.
class StdoutCapture {
public:
    StdoutCapture()
    {
        // Pushes out text buffered earlier, which would otherwise land in the temp file.
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        file_ = std::tmpfile();
        dup2(fileno(file_), STDOUT_FILENO);
    }
    // Restores stdout even when a failed check leaves the test early.
    ~StdoutCapture() { finish(); }
    // Gives fd 1 back and returns what was written meanwhile. A second call finds no file and
    // returns the same text again.
    QByteArray finish()
    {
        if (!file_)
            return text_;
        // Must come before fd 1 is switched back, or text still in the buffer would go to the real
        // stdout and be missed.
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        std::rewind(file_);
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0)
            text_.append(buf, qsizetype(n));
        std::fclose(file_);
        file_ = nullptr;
        return text_;
    }

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
    QByteArray text_;
};

// The tail is FakeEngine's own error text, so a match also shows that the player passes on what
// the engine reported.
const QByteArray kErrorLine = "[VantelAudio] engine start error: Connection refused\n";

} // namespace

class TstVantelAudioPlayer : public QObject {
    Q_OBJECT
private slots:
    void strikesOnStartAndEachTick()
    {
        Rig r;
        r.player->startBell();
        QCOMPARE(r.engines->engines.size(), std::size_t(1));
        QVERIFY(r.engines->engines[0].started);
        // 132300 frames at 44100 per second last 3 s, so the 3500 ms interval leaves half a second
        // between strikes.
        QCOMPARE(r.engines->engines[0].frames, std::size_t(132300));
        QCOMPARE(r.engines->engines[0].rate, 44100);
        QVERIFY(r.engines->engines[0].samplesMatch);
        QCOMPARE(r.timers.aliveCount(), 1);
        QCOMPARE(r.timers.timers[0]->intervalMs, 3500);

        for (int tick = 1; tick <= 2; ++tick) { // 3.5 s, 7.0 s
            r.timers.fireLive();
            QCOMPARE(r.engines->engines.size(), std::size_t(tick + 1));
            // The reference holds for this pass only; the next tick adds an engine.
            const auto& previous = r.engines->engines[std::size_t(tick - 1)];
            QVERIFY(previous.stopCalls >= 1);
            QVERIFY(previous.destroyed);
            QVERIFY(r.engines->engines[std::size_t(tick)].started);
            // After tick 1 engine 0 is gone and only engine 1 is left.
            QCOMPARE(r.engines->live(), std::vector<int>{tick});
        }
        // One repeating timer serves all ticks; none is made per strike.
        QCOMPARE(r.timers.timers.size(), std::size_t(1));
    }

    void startWhileRingingRestarts()
    {
        Rig r;
        r.player->startBell();
        r.timers.fireLive();
        r.player->startBell();
        // Engines 0 and 1 came from the first start and its tick, so the restart brings the second
        // timer and engine 2.
        QCOMPARE(r.timers.timers.size(), std::size_t(2));
        QVERIFY(!r.timers.timers[0]->alive);
        QCOMPARE(r.timers.aliveCount(), 1);
        // First strike of the new sequence is immediate, the old one is cut.
        QCOMPARE(r.engines->engines.size(), std::size_t(3));
        QVERIFY(r.engines->engines[1].stopCalls >= 1);
        QCOMPARE(r.engines->live(), std::vector<int>{2});
        r.timers.fireLive();
        QCOMPARE(r.engines->live(), std::vector<int>{3});
    }

    void stopMidStrike()
    {
        Rig r;
        r.player->startBell();
        r.player->stopBell();
        QVERIFY(r.engines->engines[0].stopCalls >= 1);
        QVERIFY(r.engines->live().empty());
        QCOMPARE(r.timers.aliveCount(), 0);

        // Stopping again, or while never started, touches nothing.
        r.player->stopBell();
        Rig idle;
        idle.player->stopBell();
        QVERIFY(idle.engines->engines.empty());
        QVERIFY(idle.timers.timers.empty());
        QCOMPARE(r.engines->engines.size(), std::size_t(1));
        QCOMPARE(r.timers.timers.size(), std::size_t(1));
    }

    void failingOutputReportsEachStrikeAndKeepsRinging()
    {
        Rig r;
        r.engines->failStart = true;
        StdoutCapture capture;
        r.player->startBell();
        r.timers.fireLive();
        r.timers.fireLive();
        // Ends the capture before the checks, so that a failure message from QtTest reaches the
        // real stdout.
        const QByteArray out = capture.finish();

        QCOMPARE(out, kErrorLine + kErrorLine + kErrorLine);
        // One engine for the start and one for each of the two ticks: a failure does not end the
        // sequence.
        QCOMPARE(r.engines->engines.size(), std::size_t(3));
        QVERIFY(r.engines->live().empty()); // failed engines are not kept
        QCOMPARE(r.timers.aliveCount(), 1);

        // The server is back: the next strike plays and is kept.
        r.engines->failStart = false;
        StdoutCapture quiet;
        r.timers.fireLive();
        QCOMPARE(quiet.finish(), QByteArray());
        QCOMPARE(r.engines->live(), std::vector<int>{3});
    }

    void gainScalesEveryStrike()
    {
        Rig r;
        r.player->startBell(0.5);
        r.timers.fireLive();
        QCOMPARE(r.engines->engines.size(), std::size_t(2));
        // The scaled samples are floats, so the ratio is compared within a tolerance.
        for (const auto& strike : r.engines->engines)
            QVERIFY2(qAbs(strike.gain - 0.5) < 1e-6, qPrintable(QString::number(strike.gain)));

        // A single strike at a new gain: the ringing goes on, at that gain.
        r.player->strikeBell(0.2);
        QCOMPARE(r.timers.aliveCount(), 1);
        QCOMPARE(r.engines->live(), std::vector<int>{2});
        // Engine 3 comes from the timer that startBell made, yet it rings at strikeBell's 0.2 and
        // not at the earlier 0.5.
        r.timers.fireLive();
        QVERIFY(qAbs(r.engines->engines[3].gain - 0.2) < 1e-6);

        // A start without a gain rings at the full level again.
        r.player->startBell();
        QVERIFY(r.engines->engines[4].samplesMatch);
    }

    void strikeWhileIdleRingsOnce()
    {
        Rig r;
        r.player->strikeBell(0.7);
        QCOMPARE(r.engines->live(), std::vector<int>{0});
        QVERIFY(qAbs(r.engines->engines[0].gain - 0.7) < 1e-6);
        QVERIFY(r.timers.timers.empty());
        r.player->stopBell();
        QVERIFY(r.engines->live().empty());
    }

    void timerActionOutlivingPlayerDoesNothing()
    {
        Rig r;
        r.player->startBell();
        // Copied out so that it can be called once the player is gone; FakeTimer's alive flag does
        // not hold back a direct call.
        const std::function<void()> action = r.timers.timers[0]->action;
        r.player.reset();
        QVERIFY(r.engines->engines[0].stopCalls >= 1);
        QVERIFY(r.engines->live().empty());
        QCOMPARE(r.timers.aliveCount(), 0);

        // The action has to notice by itself that its player no longer exists, and must ask for no
        // engine.
        action();
        QCOMPARE(r.engines->engines.size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(TstVantelAudioPlayer)
#include "tst_vantel_audio_player.moc"

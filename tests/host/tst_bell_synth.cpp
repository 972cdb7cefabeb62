#include "bell_synth.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// Reference model written from the musical description (frequency in Hz,
// decay time in seconds), not from the constants in the synthesiser.
struct Partial {
    double hz, amplitude, tau;
};
constexpr Partial kPartials[] = {{523.25, 0.45, 2.0}, {659.25, 0.28, 1.4}, {783.99, 0.18, 1.0}};

double partialWave(const Partial& p, int frame)
{
    return p.amplitude * std::sin(2.0 * std::numbers::pi * p.hz * frame / 44100.0);
}

// Sum of the partials at full strength, no envelope.
double fullStrength(int frame)
{
    double v = 0.0;
    for (const Partial& p : kPartials)
        v += partialWave(p, frame);
    return v;
}

double reference(int frame)
{
    if (frame < 661)
        return frame / 661.0 * fullStrength(frame);
    double v = 0.0;
    for (const Partial& p : kPartials)
        v += std::exp(-(frame - 661) / (44100.0 * p.tau)) * partialWave(p, frame);
    return v;
}

// One float step at the expected value's magnitude; small values get the
// step of 2^-12 so rounding noise in the reference cannot fail them.
bool withinOneFloatStep(float actual, double expected)
{
    const float e = float(expected);
    const float mag = std::max(std::abs(e), 1.0f / 4096.0f);
    const float step = std::nextafter(mag, 2.0f) - mag;
    return std::abs(actual - e) <= step;
}

} // namespace

class TstBellSynth : public QObject {
    Q_OBJECT
private slots:
    void shape()
    {
        const std::vector<float> s = synthesizeBellStrike();
        QCOMPARE(s.size(), std::size_t(132300));
        QCOMPARE(kBellSampleRate, 44100);
        QCOMPARE(s[0], 0.0f); // exact: the strike must not start with a click
        float peak = 0.0f;
        for (float x : s)
            peak = std::max(peak, std::abs(x));
        QVERIFY2(peak < 1.0f, qPrintable(QString::number(peak)));
    }

    // Every frame, not just samples of it: the synthesiser steps its partials incrementally,
    // and rounding must not build up anywhere in the strike.
    void everyFrameFollowsTheFormula()
    {
        const std::vector<float> s = synthesizeBellStrike();
        for (int frame = 0; frame < int(s.size()); ++frame)
            if (!withinOneFloatStep(s[std::size_t(frame)], reference(frame)))
                QFAIL(qPrintable(QStringLiteral("frame %1: %2 vs %3")
                                     .arg(frame)
                                     .arg(double(s[std::size_t(frame)]), 0, 'g', 12)
                                     .arg(reference(frame), 0, 'g', 12)));
    }

    void attack_data()
    {
        QTest::addColumn<int>("frame");
        QTest::newRow("first") << 1;
        QTest::newRow("early") << 37;
        QTest::newRow("middle") << 330;
        QTest::newRow("last ramp frame") << 660;
    }
    void attack()
    {
        QFETCH(int, frame);
        const std::vector<float> s = synthesizeBellStrike();
        const double expected = frame / 661.0 * fullStrength(frame);
        QVERIFY2(withinOneFloatStep(s[std::size_t(frame)], expected),
                 qPrintable(QStringLiteral("got %1 want %2").arg(s[std::size_t(frame)]).arg(expected)));
    }

    void fullEnvelopeStartsAt661()
    {
        const std::vector<float> s = synthesizeBellStrike();
        QVERIFY(withinOneFloatStep(s[661], fullStrength(661)));
        // 660 is still ramping: distinguishable from full strength.
        QVERIFY(!withinOneFloatStep(s[660], fullStrength(660)));
    }

    void decay_data()
    {
        QTest::addColumn<int>("frame");
        QTest::newRow("662") << 662;
        QTest::newRow("1000") << 1000;
        QTest::newRow("0.25 s") << 11025;
        QTest::newRow("0.5 s") << 22050;
        QTest::newRow("1 s") << 44100;
        QTest::newRow("1.37 s") << 60417;
        QTest::newRow("2 s") << 88200;
        QTest::newRow("2.5 s") << 110250;
        QTest::newRow("last") << 132299;
    }
    void decay()
    {
        QFETCH(int, frame);
        const std::vector<float> s = synthesizeBellStrike();
        const double expected = reference(frame);
        QVERIFY2(withinOneFloatStep(s[std::size_t(frame)], expected),
                 qPrintable(QStringLiteral("got %1 want %2").arg(s[std::size_t(frame)]).arg(expected)));
    }
};

QTEST_GUILESS_MAIN(TstBellSynth)
#include "tst_bell_synth.moc"

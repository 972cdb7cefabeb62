#include "focus_session.h"
#include "focus_summary.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A year of focus sessions (2,500 lines) is read from its file and summed into the week within
// 10 ms, so the record never holds up the panel. Reported, not asserted.

namespace {
// `count` 25-minute sessions, seven a working day, going back from an ordinary moment.
QByteArray makeRecord(int count) {
    QByteArray record;
    const qint64 base = 1780653600LL * 1000000;
    for (int i = 0; i < count; ++i) {
        const qint64 end = base - qint64(i / 7) * 86'400'000'000 - qint64(i % 7) * 1'800'000'000;
        record +=
            FocusSession{DateTime{end - 1'500'000'000, false}, DateTime{end, false}, 25,
                         QStringLiteral("Write the weekly report, part %1 — draft ✍️").arg(i % 40)}
                .toLine();
    }
    return record;
}
} // namespace

static void BM_FocusRecordRead(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("focus-record.jsonl"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(makeRecord(int(state.range(0)))) < 0)
        state.SkipWithError("cannot write the record");
    file.close();
    for (auto _ : state) {
        const QList<FocusSession> sessions = readFocusRecordFile(path);
        benchmark::DoNotOptimize(summariseFocus(sessions, QDate(2026, 6, 5), 7));
    }
}
BENCHMARK(BM_FocusRecordRead)->Arg(2500)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

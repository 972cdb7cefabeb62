#include "task.h"

#include <benchmark/benchmark.h>

// Budgets for 10,000 tasks, far more than a real list holds: read within 30 ms, written
// within 10 ms. Reported, not asserted.

namespace {
// A stored list of `count` tasks with realistic texts and dates.
TaskList makeTasks(int count) {
    TaskList tasks;
    tasks.reserve(count);
    const qint64 base = 1780653600LL * 1000000;
    for (int i = 0; i < count; ++i) {
        const qint64 micros = base - qint64(i) * 3600'000'123;
        tasks.append(std::make_shared<const Task>(
            Task{QString::number(micros), QStringLiteral("Write the weekly report, part %1 — draft ✍️").arg(i),
                 DateTime{micros, false}}));
    }
    return tasks;
}
} // namespace

static void BM_TasksWrite(benchmark::State& state) {
    const TaskList tasks = makeTasks(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Task::listToJson(tasks));
}
BENCHMARK(BM_TasksWrite)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_TasksRead(benchmark::State& state) {
    const QString stored = Task::listToJson(makeTasks(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(Task::listFromJson(stored));
}
BENCHMARK(BM_TasksRead)->Arg(10000)->Unit(benchmark::kMillisecond);

// A text as long as that of `range` tasks, all of it one unknown member nested as deep as the
// length allows: it must read within the same budget.
static void BM_DeepNestingRead(benchmark::State& state) {
    const qsizetype size = Task::listToJson(makeTasks(int(state.range(0)))).size();
    const QString head = QStringLiteral(R"([{"id":"1","text":"a","createdAt":"2026-06-05T12:00:00.000","x":)");
    const qsizetype depth = (size - head.size() - 2) / 2;
    const QString stored = head + QString(depth, u'[') + QString(depth, u']') + QStringLiteral("}]");
    for (auto _ : state)
        benchmark::DoNotOptimize(Task::listFromJson(stored));
}
BENCHMARK(BM_DeepNestingRead)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

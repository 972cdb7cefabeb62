#include "task.h"

#include <benchmark/benchmark.h>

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

BENCHMARK_MAIN();

// What a player waits for around the saved state: the first start, a later start and
// one record save. Run by hand: build/release/bench/bench_hub_bench
#include <benchmark/benchmark.h>

#include "core/ObjectPooling.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

ObjectPooling* StartHub() {
    return engine::GameObject::Create("ObjectPooling")->AddComponent<ObjectPooling>();
}

// An engine reset alone leaves the stores as they were, so both are also pointed at memory, which
// keeps the disk out of the timings.
void FreshEngine() {
    engine::Engine::Reset();
    engine::PlayerPrefs::UseMemory();
    engine::CredentialStore::UseMemory();
}

void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        // The reset is setup, so the clock stops for it and only the hub's start is measured.
        state.PauseTiming();
        FreshEngine();
        state.ResumeTiming();
        benchmark::DoNotOptimize(StartHub());
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

void BM_LaterStart(benchmark::State& state) {
    FreshEngine();
    // An untimed first start writes the state that the timed starts then find.
    StartHub();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();  // the stores keep what the first start wrote
        state.ResumeTiming();
        benchmark::DoNotOptimize(StartHub());
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_LaterStart)->Unit(benchmark::kMillisecond);

void BM_SavePlayerRecord(benchmark::State& state) {
    FreshEngine();
    ObjectPooling* hub = StartHub();
    for (auto _ : state) {
        // Changes the record on each pass, so no save repeats the previous contents.
        hub->UserEmpty.golds += 1;
        // No RecordStore::Commit follows, so the time is that of the save call alone.
        hub->SaveUserEmpty();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_SavePlayerRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveCollection(benchmark::State& state) {
    FreshEngine();
    ObjectPooling* hub = StartHub();
    // Nothing changes between passes, so this times saving the same collection again.
    for (auto _ : state) hub->SaveCollectionData();
    engine::Engine::Reset();
}
BENCHMARK(BM_SaveCollection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

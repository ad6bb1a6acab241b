// Pages pre-warm their emitters while the reader waits. Compare the items per second of the two.

#include <benchmark/benchmark.h>

#include "platform/particle/ParticleSystem.h"

namespace vantry {
namespace {

constexpr int particleCount = 500;
constexpr float preWarmStep = 0.1f;

void addVelocityToPosition(benchmark::State& state) {
    std::vector<Vec2> positions(particleCount);
    const std::vector<Vec2> velocities(particleCount, {1, 2});
    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i] += velocities[i];
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * particleCount);
}
BENCHMARK(addVelocityToPosition);

/// Only births cost anything, so the shorter the life, the dearer the same number of particles.
void stepParticles(benchmark::State& state) {
    const auto life = static_cast<float>(state.range(0));
    const ParticleSettings smoke{.rate = particleCount / life,
                                 .life = {life, life / 4},
                                 .positionVariance = {20, 5},
                                 .angle = {90, 15},
                                 .speed = {40, 10},
                                 .gravity = {-5, 0},
                                 .startSize = {30, 10},
                                 .endSize = {140, 30},
                                 .rotation = {0, 180},
                                 .spin = {0, 20}};
    const auto system = makeRef<ParticleSystem>(smoke, nullptr);
    for (auto _ : state) system->update(preWarmStep);
    state.SetItemsProcessed(state.iterations() * particleCount);
}
BENCHMARK(stepParticles)->ArgName("life")->Arg(1)->Arg(3)->Arg(10);

}  // namespace
}  // namespace vantry

BENCHMARK_MAIN();

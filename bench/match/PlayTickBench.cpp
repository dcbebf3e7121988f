// One play tick with a fixed number of shots in flight. The pools are put back outside the
// timing after every tick, so each iteration sees the same field.
#include "ClockRandomSource.h"
#include "MatchHost.h"
#include "MatchVars.h"
#include "PlayTick.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <utility>

using namespace tarnwick;

namespace {

class BenchHost : public MatchHost
{
public:
    explicit BenchHost(const MatchVars &vars) : vars(vars) { }

    int pictureWidth(std::string_view name) const override
    {
        return sizes.find(name)->second.first;
    }
    int pictureHeight(std::string_view name) const override
    {
        return sizes.find(name)->second.second;
    }
    int surfaceWidth() const override { return 453; }
    int surfaceHeight() const override { return 237; }
    bool ShowScreen(const std::string &) override { return true; }
    bool PlayWav(const std::string &) override { return true; }
    void showCommands() override { }
    void unloadCommands() override { }
    void focusPlaySurface() override { }
    void showPlayFrame() override { }
    void copyPlayerNames() override { }
    void setPlayTimerEnabled(bool) override { }
    void DrawField() override { benchmark::DoNotOptimize(&vars); }
    void processEvents() override { }
    void showError(const std::string &) override { }

private:
    const MatchVars &vars;
    std::map<std::string, std::pair<int, int>, std::less<>> sizes{
        {"picBlue", {20, 35}},
        {"picBlueMask", {20, 35}},
        {"PicWoodMask", {20, 35}},
        {"picShotUpMask", {3, 8}},
        {"picShotDownMask", {3, 8}},
    };
};

// Half the shots fly down, half up, in columns away from both tanks and rows where one
// tick neither retires nor lands them.
void fillShots(MatchVars &v, int shots)
{
    constexpr int downColumns = 190;
    constexpr int upColumnsFrom = 250;
    constexpr int rowsFrom = 40;
    constexpr int rowSpread = 160;
    v.P1Shots.assign(static_cast<std::size_t>(shots / 2), ShotRec{});
    v.P2Shots.assign(static_cast<std::size_t>(shots - shots / 2), ShotRec{});
    int i = 0;
    for (ShotRec &s : v.P1Shots) {
        s = ShotRec{-1, static_cast<std::int16_t>(i * 7 % downColumns),
            static_cast<std::int16_t>(rowsFrom + i * 13 % rowSpread)};
        ++i;
    }
    for (ShotRec &s : v.P2Shots) {
        s = ShotRec{-1, static_cast<std::int16_t>(upColumnsFrom + i * 7 % downColumns),
            static_cast<std::int16_t>(rowsFrom + i * 13 % rowSpread)};
        ++i;
    }
}

void BM_PlayTick(benchmark::State &state)
{
    MatchVars v;
    v.strPlayers = "HH";
    BenchHost host(v);
    ClockRandomSource random;
    StartMatch(v, host);
    fillShots(v, static_cast<int>(state.range(0)));
    const MatchVars field = v;
    for (auto _ : state) {
        PlayTick(v, host, random);
        benchmark::DoNotOptimize(v.P1Shots.data());
        benchmark::DoNotOptimize(v.P2Shots.data());
        state.PauseTiming();
        v.P1Shots = field.P1Shots;
        v.P2Shots = field.P2Shots;
        state.ResumeTiming();
    }
    state.counters["shots"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_PlayTick)->Arg(0)->Arg(60)->Arg(600);

BENCHMARK_MAIN();

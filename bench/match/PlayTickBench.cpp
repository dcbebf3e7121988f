// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// One play tick with a fixed number of shots in flight: the rules and the real play-field
// redraw into a surface of the play screen's size. The pools are put back outside the timing
// after every tick, so each iteration sees the same field.
#include "match/ClockRandomSource.h"
#include "match/MatchHost.h"
#include "match/MatchVars.h"
#include "match/PlayTick.h"
#include "media/Drawing.h"
#include "media/SpriteSheet.h"

#include <QImage>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

using namespace tarnwick;

namespace {

constexpr int surfaceW = 453;
constexpr int surfaceH = 237;

// Like the game's window, minus the window: sizes from the sprite sheet, drawing through
// the media library; screens, sound and windows do nothing.
class BenchHost : public MatchHost
{
public:
    explicit BenchHost(const MatchVars &matchVars) : vars(matchVars) { }

    int pictureWidth(std::string_view name) const override
    {
        return SpriteSheet::frmHold().width(QLatin1String(name.data(), qsizetype(name.size())));
    }
    int pictureHeight(std::string_view name) const override
    {
        return SpriteSheet::frmHold().height(QLatin1String(name.data(), qsizetype(name.size())));
    }
    int surfaceWidth() const override { return surfaceW; }
    int surfaceHeight() const override { return surfaceH; }
    bool ShowScreen(Screen) override { return true; }
    bool PlayWav(const std::string &) override { return true; }
    void showCommands() override { }
    void unloadCommands() override { }
    void focusPlaySurface() override { }
    void showPlayFrame() override { }
    void copyPlayerNames() override { }
    void setPlayTimerEnabled(bool) override { }
    void DrawField() override
    {
        tarnwick::DrawField(surface, vars, [this](const std::string &e) { showError(e); });
    }
    void processEvents() override { }
    void showError(const std::string &description) override
    {
        std::fprintf(stderr, "bench_playtick: %s\n", description.c_str());
    }

private:
    const MatchVars &vars;
    QImage surface{surfaceW, surfaceH, QImage::Format_RGB32};
};

// Half the shots fly down, half up, in columns away from both tanks and rows where one
// tick neither retires nor lands them.
void fillShots(MatchVars &v, int shots)
{
    constexpr int columnSpread = 190;
    constexpr int upColumnsFrom = 250;
    constexpr int rowsFrom = 40;
    constexpr int rowSpread = 160;
    v.P1Shots.assign(static_cast<std::size_t>(shots / 2), ShotRec{});
    v.P2Shots.assign(static_cast<std::size_t>(shots - shots / 2), ShotRec{});
    int i = 0;
    for (ShotRec &s : v.P1Shots) {
        s = ShotRec{-1, static_cast<std::int16_t>(i * 7 % columnSpread),
            static_cast<std::int16_t>(rowsFrom + i * 13 % rowSpread)};
        ++i;
    }
    for (ShotRec &s : v.P2Shots) {
        s = ShotRec{-1, static_cast<std::int16_t>(upColumnsFrom + i * 7 % columnSpread),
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
    startMatch(v, host);
    fillShots(v, static_cast<int>(state.range(0)));
    const MatchVars field = v;
    for (auto _ : state) {
        playTick(v, host, random);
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

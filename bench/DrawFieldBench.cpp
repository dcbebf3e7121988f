// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// A busy frame of the play field (background, both tanks, 60 flying shots) against the floor:
// a plain copy of as many bytes as that frame writes to the surface.
#include "media/Drawing.h"
#include "media/SpriteSheet.h"
#include "screens/widgets/PlaySurface.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace tarnwick;

constexpr int fieldWidth = 453;
constexpr int fieldHeight = 237;
constexpr int shotsPerPlayer = 30;
constexpr int bytesPerPixel = 4;

MatchVars busyField()
{
    MatchVars v;
    v.blnShowBG = vbTrue;
    v.intP1X = 218;
    v.intP1Y = 5;
    v.intP2X = 216;
    v.intP2Y = 197;
    for (int i = 0; i < shotsPerPlayer; ++i) {
        const auto x = static_cast<std::int16_t>(10 + 14 * i);
        v.P1Shots.push_back(ShotRec{vbTrue, x, static_cast<std::int16_t>(40 + 5 * i)});
        v.P2Shots.push_back(ShotRec{vbTrue, x, static_cast<std::int16_t>(190 - 5 * i)});
    }
    return v;
}

// The bytes one busy frame writes: the clear, both raster steps of every copy (the
// background's clipped to the surface), four bytes a pixel.
std::size_t frameBytes()
{
    const SpriteSheet &sheet = SpriteSheet::frmHold();
    const auto area = [&](QStringView name) {
        return static_cast<std::size_t>(sheet.width(name)) * sheet.height(name);
    };
    const std::size_t surface = static_cast<std::size_t>(fieldWidth) * fieldHeight;
    const std::size_t pixels = surface // clear
        + 2 * surface // background, AND and XOR
        + 2 * area(u"picBlue") + 2 * area(u"PicWood") + 2 * shotsPerPlayer * area(u"picShotDown")
        + 2 * shotsPerPlayer * area(u"picShotUp");
    return pixels * bytesPerPixel;
}

void BM_DrawField(benchmark::State &state)
{
    const MatchVars v = busyField();
    QImage surface(fieldWidth, fieldHeight, QImage::Format_RGB32);
    bool failed = false;
    for (auto _ : state) {
        DrawField(surface, v, [&failed](const std::string &) { failed = true; });
        benchmark::DoNotOptimize(surface.constBits());
        benchmark::ClobberMemory();
    }
    if (failed)
        state.SkipWithError("DrawField reported an error");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frameBytes()));
}
BENCHMARK(BM_DrawField)->Unit(benchmark::kMicrosecond);

// The floor: memcpy of exactly frameBytes() from one buffer to another, in surface-sized
// pieces, as the frame's copies would move them if every pixel were a plain copy.
void BM_CopyFloor(benchmark::State &state)
{
    const std::size_t total = frameBytes();
    const std::size_t piece = static_cast<std::size_t>(fieldWidth) * fieldHeight * bytesPerPixel;
    std::vector<unsigned char> from(piece, 0x5A);
    std::vector<unsigned char> to(piece);
    for (auto _ : state) {
        for (std::size_t done = 0; done < total; done += piece)
            std::memcpy(to.data(), from.data(), std::min(piece, total - done));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(BM_CopyFloor)->Unit(benchmark::kMicrosecond);

// One tick from the field drawing to the window's pixels: DrawField on the play surface, then
// the repaint that the tick asks for, through the window's backing store, at the application's
// device pixel ratio (the name's number). The run at ratio 2 is a second process.
void BM_PaintPlay(benchmark::State &state)
{
    const MatchVars v = busyField();
    PlaySurface picPlay;
    picPlay.show();
    QCoreApplication::processEvents();
    bool failed = false;
    for (auto _ : state) {
        DrawField(picPlay.surface(), v, [&failed](const std::string &) { failed = true; });
        picPlay.repaint(PlaySurface::drawingRect());
        benchmark::ClobberMemory();
    }
    if (failed)
        state.SkipWithError("DrawField reported an error");
}

constexpr char paintOnly[] = "TARNWICK_BENCH_PAINT_ONLY";

// The ratio-2 run: this program again, at Qt's scale factor 2, with the paint benchmark alone.
void runPaintAtScaleTwo(const char *self, int argc, char **argv)
{
    QStringList arguments{QStringLiteral("--benchmark_filter=BM_PaintPlay")};
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_min_time", 20) == 0)
            arguments << QString::fromLocal8Bit(argv[i]);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QString::fromLatin1(paintOnly), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    std::fflush(stdout);
    child.start(QString::fromLocal8Bit(self), arguments);
    if (!child.waitForFinished(120000))
        child.kill();
}

// Keeps the mean time of each run beside the usual console output.
class KeepingReporter : public benchmark::ConsoleReporter
{
public:
    // Plain text: the figures end up in logs, where colour codes only get in the way.
    KeepingReporter() : ConsoleReporter(OO_Tabular) { }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                microseconds[run.benchmark_name()] = run.GetAdjustedRealTime()
                    / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
    }
    std::map<std::string, double> microseconds;
};

} // namespace

int main(int argc, char **argv)
{
    // The paint benchmark needs widgets, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::vector<char *> originalArgs(argv, argv + argc);
    QApplication app(argc, argv);
    const int scale = qRound(app.devicePixelRatio());
    benchmark::RegisterBenchmark(("BM_PaintPlay/" + std::to_string(scale)).c_str(), BM_PaintPlay)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (qEnvironmentVariableIsSet(paintOnly))
        return 0;
    if (scale == 1)
        runPaintAtScaleTwo(originalArgs[0], static_cast<int>(originalArgs.size()),
            const_cast<char **>(originalArgs.data()));
    const auto field = reporter.microseconds.find("BM_DrawField");
    const auto floor = reporter.microseconds.find("BM_CopyFloor");
    if (field != reporter.microseconds.end() && floor != reporter.microseconds.end()
        && floor->second > 0)
        std::printf("drawfield %.1f us, floor %.1f us, ratio %.2f\n", field->second, floor->second,
            field->second / floor->second);
    return 0;
}

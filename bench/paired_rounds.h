#pragma once
// Paired rounds of a benchmark: our path and its raw reference run on the same work in turns, after a
// warm-up of both. Each round times both sides, alternating which goes first, so that a busy machine or a
// warm cache weighs on both alike; the figure is the median of the per-round ratios (ours / raw) with its
// spread, min | q1-q3 | max. A side's work is a function of the round (-1 for the warm-up) that returns
// the milliseconds it measured, so a side may leave out a part that both pay alike.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define LM_BENCH_CALLGRIND 1
#endif

namespace lm::bench
{

// Fewer rounds than this give no spread worth printing.
inline constexpr int kMinRounds = 10;

// Median and quartiles of a sample (linear interpolation between neighbours).
struct Spread {
    double min = 0, q1 = 0, median = 0, q3 = 0, max = 0;
};

inline double quantile(const std::vector<double>& sorted, double q)
{
    if (sorted.empty())
        return 0;
    const double at = q * double(sorted.size() - 1);
    const size_t lo = size_t(at);
    const size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - double(lo));
}

inline Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    Spread s;
    if (values.empty())
        return s;
    s.min = values.front();
    s.max = values.back();
    s.q1 = quantile(values, 0.25);
    s.median = quantile(values, 0.5);
    s.q3 = quantile(values, 0.75);
    return s;
}

struct PairedResult {
    std::vector<double> ours, raw, ratios; // per round, ms and ours / raw
    Spread ratio() const { return spreadOf(ratios); }
    double oursMedian() const { return spreadOf(ours).median; }
    double rawMedian() const { return spreadOf(raw).median; }
};

using Side = std::function<double(int round)>;

// Milliseconds of CPU time this thread spends in a call (user and system): what a loaded machine does not
// add to, and what waiting on the disk does not count.
inline double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Under callgrind ("valgrind --tool=callgrind --skip-plt=no prog --callgrind", for a program whose sides
// time their work with a Span; see DEVELOPING.md for why the flag): pairedRounds runs the warm-up and one
// round, and each side's measured span dumps its
// instructions as "figure<N>-ours" or "figure<N>-raw" (N counts the figures from 1), so that a loaded
// machine does not blur the comparison.
struct BenchOptions {
    bool callgrind = false;
    bool cpu = false; // "--cpu": a span counts the thread's CPU time, not the wall clock
    int figure = 0;
    QString dumpName; // the name the running side's span dumps under; empty: none (the warm-up)
};
// The options of a program whose sides time their work with a Span ("--callgrind", "--cpu").
inline BenchOptions& benchOptions()
{
    static BenchOptions state;
    return state;
}
inline void useBenchOptions(const QStringList& arguments)
{
    benchOptions().callgrind = arguments.contains(QStringLiteral("--callgrind"));
    benchOptions().cpu = arguments.contains(QStringLiteral("--cpu"));
}

// Under callgrind ("--callgrind"), a measured span's instructions: counted from its start, dumped under
// the round's name at its end.
inline void callgrindStart()
{
#ifdef LM_BENCH_CALLGRIND
    if (benchOptions().callgrind)
        CALLGRIND_ZERO_STATS;
#endif
}
inline void callgrindDump()
{
#ifdef LM_BENCH_CALLGRIND
    const QString& name = benchOptions().dumpName;
    if (benchOptions().callgrind && !name.isEmpty())
        CALLGRIND_DUMP_STATS_AT(name.toLatin1().constData());
#endif
}

// The measured part of a side: its milliseconds (of the wall clock, or with "--cpu" of the thread's CPU
// time, which a loaded machine does not add to), and under callgrind its instructions.
class Span
{
public:
    Span()
    {
        callgrindStart();
        cpuStart_ = threadCpuMs();
        t_.start();
    }
    double ms()
    {
        const double elapsed =
            benchOptions().cpu ? threadCpuMs() - cpuStart_ : double(t_.nsecsElapsed()) / 1e6;
        callgrindDump();
        return elapsed;
    }

private:
    QElapsedTimer t_;
    double cpuStart_ = 0;
};

// Warm-up of both sides (round -1), then `rounds` (at least kMinRounds) paired rounds; even rounds run
// ours first, odd rounds the reference first. Under callgrind (useBenchOptions) one round only.
inline PairedResult pairedRounds(int rounds, const Side& ours, const Side& raw)
{
    ours(-1);
    raw(-1);
    PairedResult r;
    if (BenchOptions& cg = benchOptions(); cg.callgrind) {
        const QString figure = QStringLiteral("figure%1-").arg(++cg.figure);
        cg.dumpName = figure + QStringLiteral("ours");
        r.ours.push_back(ours(0));
        cg.dumpName = figure + QStringLiteral("raw");
        r.raw.push_back(raw(0));
        cg.dumpName.clear();
        r.ratios.push_back(r.raw.back() > 0 ? r.ours.back() / r.raw.back() : 0);
        return r;
    }
    rounds = std::max(rounds, kMinRounds);
    for (int i = 0; i < rounds; ++i) {
        double a = 0, b = 0;
        if (i % 2 == 0) {
            a = ours(i);
            b = raw(i);
        } else {
            b = raw(i);
            a = ours(i);
        }
        r.ours.push_back(a);
        r.raw.push_back(b);
        r.ratios.push_back(b > 0 ? a / b : 0);
    }
    return r;
}

// Milliseconds a call takes.
template <class F> double timedMs(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

template <class F> double cpuMs(F&& f)
{
    const double start = threadCpuMs();
    f();
    return threadCpuMs() - start;
}

// One line per figure: both medians, the median ratio with its spread, and the goal.
inline bool printResult(const QString& label, const PairedResult& r, double goal, const QString& oursName,
                        const QString& rawName)
{
    const Spread s = r.ratio();
    const bool met = s.median <= goal;
    std::printf("%s: %s %.3f ms, %s %.3f ms (medians of %d rounds); ratio %.2f (%.2f | %.2f-%.2f | %.2f), "
                "goal <= %.1f %s\n",
                qPrintable(label), qPrintable(oursName), r.oursMedian(), qPrintable(rawName), r.rawMedian(),
                int(r.ratios.size()), s.median, s.min, s.q1, s.q3, s.max, goal, met ? "met" : "MISSED");
    if (benchOptions().cpu)
        std::printf("  times: the thread's CPU time (--cpu)\n");
    if (benchOptions().callgrind)
        std::printf("  instructions: callgrind dumps figure%d-ours and figure%d-raw\n", benchOptions().figure,
                    benchOptions().figure);
    std::fflush(stdout);
    return met;
}

// Milliseconds of CPU time the whole process has spent (user and system, every thread).
inline double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// What one side of a round measured: the wall clock and the process's CPU time of the same span.
struct WallCpu {
    double wall = 0, cpu = 0;
};

// Both measures of a call; under callgrind its instructions are dumped as a Span's are.
template <class F> WallCpu wallCpuMs(F&& f)
{
    callgrindStart();
    QElapsedTimer t;
    const double cpu = processCpuMs();
    t.start();
    f();
    const WallCpu m{double(t.nsecsElapsed()) / 1e6, processCpuMs() - cpu};
    callgrindDump();
    return m;
}

// Paired rounds whose sides report both measures of each round: the wall clock a clerk waits and the CPU
// time the program spends, each with its own ratios.
struct PairedWallCpu {
    PairedResult wall, cpu;
};
using WallCpuSide = std::function<WallCpu(int round)>;

inline PairedWallCpu pairedRoundsWallCpu(int rounds, const WallCpuSide& ours, const WallCpuSide& raw)
{
    PairedWallCpu out;
    std::vector<double> oursCpu, rawCpu;
    out.wall = pairedRounds(
        rounds,
        [&](int round) {
            const WallCpu m = ours(round);
            if (round >= 0)
                oursCpu.push_back(m.cpu);
            return m.wall;
        },
        [&](int round) {
            const WallCpu m = raw(round);
            if (round >= 0)
                rawCpu.push_back(m.cpu);
            return m.wall;
        });
    out.cpu.ours = oursCpu;
    out.cpu.raw = rawCpu;
    for (size_t i = 0; i < oursCpu.size() && i < rawCpu.size(); ++i)
        out.cpu.ratios.push_back(rawCpu[i] > 0 ? oursCpu[i] / rawCpu[i] : 0);
    return out;
}

// A side whose round is done in turns: its start (untimed: files opened, records prepared), each turn
// (timed: it returns what it measured; `turns` says how many the round has) and its end.
struct TurnSide {
    std::function<void(int round)> start;
    std::function<WallCpu(int round, int turn, int turns)> turn;
    std::function<void(int round)> end;
};

// The share of a round's `count` items that turn `turn` of `turns` takes: [first, second), the turns
// together taking each item once, in order.
inline std::pair<int, int> turnShare(int count, int turn, int turns)
{
    return {turn * count / turns, (turn + 1) * count / turns};
}

// Paired rounds whose two sides take their round's work in turns, one side's turn and then the other's,
// the side that goes first changing from turn to turn and from round to round; a round's measure of each
// side is the sum of its turns. For work whose time is mostly the disk's: a disk's speed drifts over
// seconds with what else it is doing, and whole rounds of one side after the other meet different
// drifts, so that their ratio spreads; turns of a few saves each meet the same. Under callgrind
// (useBenchOptions) a round is one turn of each side, its instructions dumped as pairedRounds dumps them.
inline PairedWallCpu turnedRoundsWallCpu(int rounds, int turns, const TurnSide& ours, const TurnSide& raw)
{
    const bool callgrind = benchOptions().callgrind;
    if (callgrind)
        turns = 1;
    // One round of both sides: the measures of ours and of the reference.
    const auto round = [&](int r) {
        ours.start(r);
        raw.start(r);
        WallCpu a, b;
        for (int t = 0; t < turns; ++t) {
            const auto take = [&](const TurnSide& side, WallCpu& sum) {
                const WallCpu m = side.turn(r, t, turns);
                sum.wall += m.wall;
                sum.cpu += m.cpu;
            };
            if ((r + t) % 2 == 0) {
                take(ours, a);
                take(raw, b);
            } else {
                take(raw, b);
                take(ours, a);
            }
        }
        raw.end(r);
        ours.end(r);
        return std::pair(a, b);
    };
    PairedWallCpu out;
    const auto add = [&](const std::pair<WallCpu, WallCpu>& m) {
        out.wall.ours.push_back(m.first.wall);
        out.wall.raw.push_back(m.second.wall);
        out.wall.ratios.push_back(m.second.wall > 0 ? m.first.wall / m.second.wall : 0);
        out.cpu.ours.push_back(m.first.cpu);
        out.cpu.raw.push_back(m.second.cpu);
        out.cpu.ratios.push_back(m.second.cpu > 0 ? m.first.cpu / m.second.cpu : 0);
    };
    round(-1);
    if (callgrind) {
        // Each side's one turn dumped under its own name: the sides taken one after the other.
        BenchOptions& cg = benchOptions();
        const QString figure = QStringLiteral("figure%1-").arg(++cg.figure);
        const auto alone = [&](const TurnSide& side, const QString& name) {
            side.start(0);
            cg.dumpName = figure + name;
            const WallCpu m = side.turn(0, 0, 1);
            cg.dumpName.clear();
            side.end(0);
            return m;
        };
        const WallCpu a = alone(ours, QStringLiteral("ours"));
        add({a, alone(raw, QStringLiteral("raw"))});
        return out;
    }
    rounds = std::max(rounds, kMinRounds);
    for (int r = 0; r < rounds; ++r)
        add(round(r));
    return out;
}

// One figure with both measures side by side: met only when the wall-clock ratio and the CPU ratio both
// meet the goal.
inline bool printWallCpu(const QString& label, const PairedWallCpu& r, double goal, const QString& oursName,
                         const QString& rawName)
{
    const Spread w = r.wall.ratio(), c = r.cpu.ratio();
    const bool met = w.median <= goal && c.median <= goal;
    std::printf("%s (medians of %d rounds), goal <= %.2f %s\n"
                "  wall clock: %s %.3f ms, %s %.3f ms; ratio %.2f (%.2f | %.2f-%.2f | %.2f)\n"
                "  CPU time:   %s %.3f ms, %s %.3f ms; ratio %.2f (%.2f | %.2f-%.2f | %.2f)\n",
                qPrintable(label), int(r.wall.ratios.size()), goal, met ? "met" : "MISSED",
                qPrintable(oursName), r.wall.oursMedian(), qPrintable(rawName), r.wall.rawMedian(), w.median,
                w.min, w.q1, w.q3, w.max, qPrintable(oursName), r.cpu.oursMedian(), qPrintable(rawName),
                r.cpu.rawMedian(), c.median, c.min, c.q1, c.q3, c.max);
    if (benchOptions().callgrind)
        std::printf("  instructions: callgrind dumps figure%d-ours and figure%d-raw\n", benchOptions().figure,
                    benchOptions().figure);
    std::fflush(stdout);
    return met;
}

// "--rounds N" on the command line, else `fallback`; never fewer than kMinRounds.
inline int roundsArgument(const QStringList& arguments, int fallback)
{
    const int at = int(arguments.indexOf(QStringLiteral("--rounds")));
    const int n = at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
    return std::max(n, kMinRounds);
}

} // namespace lm::bench

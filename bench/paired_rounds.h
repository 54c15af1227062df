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

// Under callgrind ("valgrind --tool=callgrind prog --callgrind", for a program whose sides time their
// work with a Span): pairedRounds runs the warm-up and one round, and each side's measured span dumps its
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

// The measured part of a side: its milliseconds (of the wall clock, or with "--cpu" of the thread's CPU
// time, which a loaded machine does not add to), and under callgrind its instructions.
class Span
{
public:
    Span()
    {
#ifdef LM_BENCH_CALLGRIND
        if (benchOptions().callgrind)
            CALLGRIND_ZERO_STATS;
#endif
        cpuStart_ = threadCpuMs();
        t_.start();
    }
    double ms()
    {
        const double elapsed =
            benchOptions().cpu ? threadCpuMs() - cpuStart_ : double(t_.nsecsElapsed()) / 1e6;
#ifdef LM_BENCH_CALLGRIND
        const QString& name = benchOptions().dumpName;
        if (benchOptions().callgrind && !name.isEmpty())
            CALLGRIND_DUMP_STATS_AT(name.toLatin1().constData());
#endif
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

// "--rounds N" on the command line, else `fallback`; never fewer than kMinRounds.
inline int roundsArgument(const QStringList& arguments, int fallback)
{
    const int at = int(arguments.indexOf(QStringLiteral("--rounds")));
    const int n = at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
    return std::max(n, kMinRounds);
}

} // namespace lm::bench

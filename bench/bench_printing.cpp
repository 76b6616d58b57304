// Printing to PDF with shenbao-pdf, in one run: one blank form of each kind (CPU, peak memory); the
// CPU and time per file of 1, 100 and 1,000 filled files, a batch on one core (-j 1) and on every
// core, beside the toolkit's floor on the same files, with the time on every core against one core
// and the peak memory of 1,000 files against 100; a batch of every kind in turn; and preparing a
// page whose one-line box holds a short text against one holding 1 MB. CPU and memory are the processes' own figures
// (wait4), workers included, so that other work on the machine does not count.
#include "frReport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "QtBenchmarkMain.h"

namespace {
QString tool()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/shenbao-pdf");
}

// The toolkit's floor: a program drawing the same pages with Qt alone, named by SHENBAO_FLOOR
// (built from its own source outside the project); its benchmarks are skipped without it.
QString floorTool()
{
    return qEnvironmentVariable("SHENBAO_FLOOR");
}

// n copies of a filled data file, each under its own name.
QStringList filledFiles(const QTemporaryDir &dir, int n)
{
    QStringList files;
    for (int i = 0; i < n; ++i) {
        const QString path = dir.filePath(QStringLiteral("注册%1.qx").arg(i, 4, 10, QLatin1Char('0')));
        QFile::copy(QStringLiteral(SHENBAO_FILLED_FILE), path);
        files << path;
    }
    return files;
}

// What one run of a program cost: CPU (user and system) and the peak resident memory of the
// largest of its processes, its worker processes counted, and the time it took.
struct TRunCost {
    bool ok = false;
    double cpuMs = 0;
    double peakMb = 0;
    double wallMs = 0;
};

TRunCost run(const QString &program, const QStringList &args)
{
    std::vector<QByteArray> bytes{QFile::encodeName(program)};
    for (const QString &a : args)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    TRunCost cost;
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid)
        return cost;
    cost.wallMs = double(timer.nsecsElapsed()) / 1e6;
    // wait4 counts the children the program waited for (the workers) with the program itself.
    cost.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    cost.peakMb = double(usage.ru_maxrss) / 1024;
    cost.ok = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
    return cost;
}

// CPU per file of the floor's batches, by number of files, for the ratios of the same run.
std::map<int, double> &floorCpuPerFile()
{
    static std::map<int, double> figures;
    return figures;
}

// What each export of this run cost, by number of files and jobs, for the ratios between them.
std::map<std::pair<int, int>, TRunCost> &exportCosts()
{
    static std::map<std::pair<int, int>, TRunCost> figures;
    return figures;
}

void report(benchmark::State &state, const TRunCost &total, int n, int iterations)
{
    state.counters["cpu_ms_per_file"] = total.cpuMs / n / iterations;
    state.counters["wall_ms_per_file"] = total.wallMs / n / iterations;
    state.counters["peak_MB"] = total.peakMb;
}

// Runs the program once per iteration with the same arguments, n files a run; reports and
// returns what the runs cost together.
TRunCost timeRuns(benchmark::State &state, const QString &program, const QStringList &args, int n)
{
    TRunCost total;
    for (auto _ : state) {
        const TRunCost cost = run(program, args);
        if (!cost.ok)
            state.SkipWithError("the export failed");
        total.cpuMs += cost.cpuMs;
        total.wallMs += cost.wallMs;
        total.peakMb = std::max(total.peakMb, cost.peakMb);
        state.SetIterationTime(cost.wallMs / 1e3);
    }
    report(state, total, n, int(state.iterations()));
    return total;
}

// The same on n filled files; args makes the arguments from the folder and the files.
template <class Args>
TRunCost timeRuns(benchmark::State &state, const QString &program, int n, Args args)
{
    QTemporaryDir dir;
    const QStringList files = filledFiles(dir, n);
    return timeRuns(state, program, args(dir, files), n);
}

// One blank form of each kind (its definition file), one process: what a single export costs.
void BM_ExportOneFilePerKind(benchmark::State &state, const QString &definition)
{
    QTemporaryDir dir;
    timeRuns(state, tool(), {definition, dir.filePath(QStringLiteral("out.pdf"))}, 1);
}

// The floor on n filled files in one process (n = 1: "floor IN OUT").
void BM_Floor(benchmark::State &state)
{
    const int n = int(state.range(0));
    if (floorTool().isEmpty()) {
        state.SkipWithError("SHENBAO_FLOOR names no floor program");
        return;
    }
    const TRunCost total = timeRuns(state, floorTool(), n, [n](const QTemporaryDir &dir, const QStringList &files) {
        return n == 1 ? QStringList{files.first(), dir.filePath(QStringLiteral("floor.pdf"))}
                      : QStringList{QStringLiteral("-o"), dir.filePath(QStringLiteral("floor"))} + files;
    });
    floorCpuPerFile()[n] = total.cpuMs / n / double(state.iterations());
}

// shenbao-pdf on n filled files: one file as "IN OUT", more through "-j JOBS -o FOLDER"
// (jobs 0: the default, a worker per core). Beside the floor of the same number of files.
void BM_Export(benchmark::State &state)
{
    const int n = int(state.range(0));
    const int jobs = int(state.range(1));
    const TRunCost total = timeRuns(state, tool(), n, [n, jobs](const QTemporaryDir &dir, const QStringList &files) {
        if (n == 1)
            return QStringList{files.first(), dir.filePath(QStringLiteral("one.pdf"))};
        QStringList args{QStringLiteral("-o"), dir.filePath(QStringLiteral("out"))};
        if (jobs > 0)
            args = QStringList{QStringLiteral("-j"), QString::number(jobs)} + args;
        return args + files;
    });
    const double iterations = double(state.iterations());
    const auto floor = floorCpuPerFile().find(n);
    if (floor != floorCpuPerFile().end() && floor->second > 0)
        state.counters["cpu_x_floor"] = total.cpuMs / n / iterations / floor->second;
    TRunCost mean = total;
    mean.cpuMs /= iterations;
    mean.wallMs /= iterations;
    exportCosts()[{n, jobs}] = mean;
    // On every core against one: the time the batch takes.
    const auto oneCore = exportCosts().find({n, 1});
    if (jobs == 0 && oneCore != exportCosts().end() && oneCore->second.wallMs > 0)
        state.counters["wall_x_one_core"] = mean.wallMs / oneCore->second.wallMs;
    // Memory stays flat: the peak of 1,000 files against that of 100 on as many jobs.
    const auto hundred = exportCosts().find({100, jobs});
    if (n > 100 && hundred != exportCosts().end() && hundred->second.peakMb > 0)
        state.counters["peak_x_100_files"] = mean.peakMb / hundred->second.peakMb;
    state.SetLabel(n == 1      ? "one file"
                   : jobs == 0 ? "a worker per core"
                               : QStringLiteral("-j %1").arg(jobs).toStdString());
}

// A batch of 100 files of every kind in turn (the filled file and each kind's blank form) on
// one core: each kind's window is built once, whatever the order of the files.
void BM_ExportMixedKinds(benchmark::State &state)
{
    QTemporaryDir dir;
    const QDir sys(QCoreApplication::applicationDirPath() + QStringLiteral("/sys"));
    QStringList sources{QStringLiteral(SHENBAO_FILLED_FILE)};
    for (const QString &name : sys.entryList({QStringLiteral("APPF*.xml")}, QDir::Files, QDir::Name))
        sources << sys.filePath(name);
    QStringList files;
    for (int i = 0; i < 100; ++i) {
        files << dir.filePath(QStringLiteral("%1.qx").arg(i, 3, 10, QLatin1Char('0')));
        QFile::copy(sources.at(i % sources.size()), files.last());
    }
    timeRuns(state, tool(),
             QStringList{QStringLiteral("-j"), QStringLiteral("1"), QStringLiteral("-o"),
                         dir.filePath(QStringLiteral("out"))}
                 + files,
             int(files.size()));
    state.SetLabel("-j 1, kinds in turn");
}

// A one-line box: what preparing costs must not grow with the text.
void BM_PrepareOneLineBox(benchmark::State &state)
{
    TfrReport report;
    report.LoadFromText(
        QStringLiteral("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                       "memo name=edit1 rect=100,100,240,18 Font.Name=\"宋体\" Font.Size=9 text=\"\"\n"));
    static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("edit1")))
        ->SetText(QString(int(state.range(0)), QChar(0x836F)));
    for (auto _ : state)
        report.PrepareReport();
    state.SetLabel(state.range(0) > 100 ? "1 MB" : "short");
}
}  // namespace

// The floor first, so that each export beside it gives its ratio. Per file at 1, 100 and 1,000
// files; the batch of 100 on one core and on every core; the peak memory over 1,000 files in one
// process.
BENCHMARK(BM_Floor)->Arg(1)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)
    ->Args({1, 1})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportMixedKinds)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareOneLineBox)->Arg(10)->Arg(512 * 1024)->Unit(benchmark::kMicrosecond);

// One benchmark per kind: the definition files beside the program.
void registerKinds()
{
    const QDir sys(QCoreApplication::applicationDirPath() + QStringLiteral("/sys"));
    for (const QString &name : sys.entryList({QStringLiteral("APPF*.xml")}, QDir::Files, QDir::Name))
        benchmark::RegisterBenchmark(("BM_ExportOneFilePerKind/" + name.toStdString()).c_str(), BM_ExportOneFilePerKind,
                                     sys.filePath(name))
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
}

SHENBAO_BENCHMARK_MAIN_WITH(registerKinds())

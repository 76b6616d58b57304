// Printing to PDF: exporting filled data files through shenbao-pdf's batch form ("-o FOLDER
// FILE.qx...", one process) against one process per file, as the time per file for 1, 20 and 100
// files; and preparing a page whose one-line box holds a short text against one holding 1 MB.
#include "frReport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

namespace {
QString tool()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/shenbao-pdf");
}

// n copies of a filled data file, each under its own name.
QStringList filledFiles(const QTemporaryDir &dir, int n)
{
    QStringList files;
    for (int i = 0; i < n; ++i) {
        const QString path = dir.filePath(QStringLiteral("注册%1.qx").arg(i, 3, 10, QLatin1Char('0')));
        QFile::copy(QStringLiteral(SHENBAO_FILLED_FILE), path);
        files << path;
    }
    return files;
}

bool run(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(tool(), args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Times one export of n files per iteration, the whole run, as the time per file.
template <class Export>
void timeExports(benchmark::State &state, Export exportFiles)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QStringList files = filledFiles(dir, n);
    qint64 total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!exportFiles(dir, files))
            state.SkipWithError("shenbao-pdf failed");
        const qint64 ns = timer.nsecsElapsed();
        total += ns;
        state.SetIterationTime(double(ns) / 1e9);
    }
    state.counters["ms_per_file"] = double(total) / 1e6 / n / double(state.iterations());
}

void BM_ExportBatch(benchmark::State &state)
{
    timeExports(state, [](const QTemporaryDir &dir, const QStringList &files) {
        return run(QStringList{QStringLiteral("-o"), dir.filePath(QStringLiteral("out"))} + files);
    });
}

void BM_ExportProcessPerFile(benchmark::State &state)
{
    timeExports(state, [](const QTemporaryDir &, const QStringList &files) {
        bool ok = true;
        for (const QString &file : files)
            ok = run({file, file.chopped(3) + QStringLiteral(".pdf")}) && ok;
        return ok;
    });
}

// A one-line box: what preparing costs must not grow with the text.
void BM_PrepareOneLineBox(benchmark::State &state)
{
    TfrReport report;
    report.LoadFromText(QStringLiteral("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                                       "memo name=edit1 rect=100,100,240,18 Font.Name=\"宋体\" Font.Size=9 text=\"\"\n"));
    static_cast<TfrMemoView *>(report.FindObject(QStringLiteral("edit1")))
        ->SetText(QString(int(state.range(0)), QChar(0x836F)));
    for (auto _ : state)
        report.PrepareReport();
    state.SetLabel(state.range(0) > 100 ? "1 MB" : "short");
}
}  // namespace

BENCHMARK(BM_ExportBatch)->Arg(1)->Arg(20)->Arg(100)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportProcessPerFile)->Arg(1)->Arg(20)->Arg(100)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareOneLineBox)->Arg(10)->Arg(512 * 1024)->Unit(benchmark::kMicrosecond);

SHENBAO_BENCHMARK_MAIN()

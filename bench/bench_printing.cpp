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

void report(benchmark::State &state, qint64 totalNs, int files)
{
    state.counters["ms_per_file"] = double(totalNs) / 1e6 / files / double(state.iterations());
}

void BM_ExportBatch(benchmark::State &state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QStringList files = filledFiles(dir, n);
    qint64 total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!run(QStringList{QStringLiteral("-o"), dir.filePath(QStringLiteral("out"))} + files))
            state.SkipWithError("shenbao-pdf failed");
        const qint64 ns = timer.nsecsElapsed();
        total += ns;
        state.SetIterationTime(double(ns) / 1e9);
    }
    report(state, total, n);
}

void BM_ExportProcessPerFile(benchmark::State &state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QStringList files = filledFiles(dir, n);
    qint64 total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &file : files)
            if (!run({file, file.chopped(3) + QStringLiteral(".pdf")}))
                state.SkipWithError("shenbao-pdf failed");
        const qint64 ns = timer.nsecsElapsed();
        total += ns;
        state.SetIterationTime(double(ns) / 1e9);
    }
    report(state, total, n);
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

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

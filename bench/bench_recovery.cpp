// Typing with recovery copies on and off: the time per character typed into the memo of a large
// form (the clinical trial plan), events processed after every ten characters as the event loop
// would, so the copies are written as they fall due; and the time one copy takes on the user
// interface thread (collecting and serialising; the writing is on the worker thread).
//   build/bin/bench_recovery --benchmark_counters_tabular=true
#include "ConfigedBase.h"
#include "Kinds.h"
#include "Recovery.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

namespace {
QTemporaryDir &StateDir()
{
    static QTemporaryDir dir;
    return dir;
}

TEABaseForm *NewForm()
{
    TEABaseForm *form = KindOfClass(QStringLiteral("TFrmYPZCSQ_JK")).create(nullptr);
    form->NewApplication();
    return form;
}

void Discard(TEABaseForm *form)
{
    form->SkipCloseQuery = true;
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_TypeIntoMemo(benchmark::State &state)
{
    const bool recovery = state.range(0) != 0;
    if (recovery)
        TRecovery::Enable(StateDir().path());
    TEABaseForm *form = NewForm();
    auto *memo = form->findChild<QPlainTextEdit *>();
    memo->setFocus();
    const QString chunk = QStringLiteral("abcdefghij");
    qint64 typed = 0;
    for (auto _ : state) {
        // A memo of some thousand characters, as a long answer grows.
        if (memo->document()->characterCount() > 4000) {
            state.PauseTiming();
            memo->clear();
            state.ResumeTiming();
        }
        QTest::keyClicks(memo, chunk);
        QCoreApplication::processEvents();
        typed += chunk.size();
    }
    state.counters["per_char"]
        = benchmark::Counter(double(typed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Discard(form);
    TRecovery::Flush();
    if (recovery)
        TRecovery::Disable();
}

void BM_OneCopy(benchmark::State &state)
{
    TRecovery::Enable(StateDir().path());
    TEABaseForm *form = NewForm();
    auto *memo = form->findChild<QPlainTextEdit *>();
    memo->setPlainText(QString(1000, QChar(0x836F)));
    auto *recovery = form->findChild<TFormRecovery *>();
    for (auto _ : state) {
        form->setWindowModified(true);
        recovery->WriteNow();
    }
    TRecovery::Flush();
    Discard(form);
    TRecovery::Flush();
    TRecovery::Disable();
}
}  // namespace

BENCHMARK(BM_TypeIntoMemo)->ArgName("recovery")->Arg(0)->Arg(1)->MinTime(3.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneCopy)->Unit(benchmark::kMicrosecond);

SHENBAO_BENCHMARK_MAIN()

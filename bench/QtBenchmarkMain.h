#pragma once
// The main function of a benchmark of the program's libraries: a headless application (unless a
// platform is chosen) around Google Benchmark's runner.
#include <QApplication>

#include <benchmark/benchmark.h>

#define SHENBAO_BENCHMARK_MAIN() SHENBAO_BENCHMARK_MAIN_WITH((void)0)

// The same, with a statement run once the application exists (to register benchmarks made from
// what the program finds at run time).
#define SHENBAO_BENCHMARK_MAIN_WITH(setUp)                      \
    int main(int argc, char **argv)                             \
    {                                                           \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))     \
            qputenv("QT_QPA_PLATFORM", "offscreen");            \
        QApplication app(argc, argv);                           \
        setUp;                                                  \
        benchmark::Initialize(&argc, argv);                     \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) \
            return 1;                                           \
        benchmark::RunSpecifiedBenchmarks();                    \
        benchmark::Shutdown();                                  \
        return 0;                                               \
    }

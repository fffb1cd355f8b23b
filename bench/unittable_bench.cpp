// talvimo-unittable-bench: reading and checking a batch's unit table, which happens before
// the first unit is touched. The time grows with the table's size and no faster: tables of
// more units, and the worst files the size limit lets in.
//
//   talvimo-unittable-bench [--benchmark_repetitions=5 --benchmark_report_aggregates_only=true]

#include "batch/BatchInput.h"
#include "batch/RunIdentity.h"

#include <benchmark/benchmark.h>

using namespace talvimo;

namespace {

const QByteArray kTemplate("[TEL]\r\nown=\r\nkey1=+4930111\r\n[SYS]\r\nmm=1234\r\ngkh1=7\r\n");

// A table as a service company writes one: a label, a SIM number, three telephone numbers
// and a message per unit.
QByteArray unitTable(int units)
{
    QByteArray table("label;own;key1;call1;call2;m1\r\n");
    for (int i = 0; i < units; ++i) {
        const QByteArray n = QByteArray::number(100000 + i);
        table += "\"Unit " + n + ", ward 3\";+49170" + n + ";+49301" + n + ";+49302" + n +
                 ";;Please check on unit " + n + ".\r\n";
    }
    return table;
}

void BM_CheckTable(benchmark::State &state)
{
    const QByteArray table = unitTable(int(state.range(0)));
    for (auto _ : state) {
        const BatchInput input = checkBatchInput(kTemplate, table);
        if (!input.ready())
            state.SkipWithError("the table has problems");
        benchmark::DoNotOptimize(input.table.rows.size());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * table.size());
}
BENCHMARK(BM_CheckTable)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);

// The run's identity: each unit's settings image, hashed.
void BM_RunDigest(benchmark::State &state)
{
    const BatchInput input = checkBatchInput(kTemplate, unitTable(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(runDigest(input.templ, input.table));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RunDigest)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);

// Files of the size limit that are no good table: every cell a problem, one row of a
// million empty cells, one quote never closed.
QByteArray worstTable(int kind)
{
    const qsizetype size = kMaxUnitTableFileSize;
    QByteArray table;
    switch (kind) {
    case 0:
        table = "own,gkh1,gkf1,mm,key1\n";
        while (table.size() < size)
            table += "x,99,y,12345,+4 9\n";
        break;
    case 1:
        table = "own\n" + QByteArray(size - 4, ',');
        break;
    default:
        table = "own\n\"" + QByteArray(size - 5, 'a');
        break;
    }
    return table.left(size);
}

void BM_CheckWorstTable(benchmark::State &state)
{
    const QByteArray table = worstTable(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(checkBatchInput(kTemplate, table).problems.total());
    state.SetBytesProcessed(state.iterations() * table.size());
}
BENCHMARK(BM_CheckWorstTable)->DenseRange(0, 2)->ArgName("kind")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

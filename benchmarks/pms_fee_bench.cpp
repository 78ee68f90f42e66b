// The fee of one stay for each charge type and split mode, over stays of one
// hour, 30 days and 10 years, with the time zone pinned: long stays must cost
// what short ones do (closed forms, no walk over the days).
#include "PmsXmlProc.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

namespace {

// A first period shorter than the shortest stay, so that every stay is
// priced through the day arithmetic.
PmsDurationSubRule FirstHalfHour() {
    PmsDurationSubRule r;
    r.firstMinutes = 30;
    r.firstAmount = 5;
    r.unitMinutes = 60;
    r.unitAmount = 2;
    return r;
}

const tuint32 kCar = 1;

PmsChargeRule MakeRule(tuint32 chargeType, tuint32 splitMode) {
    PmsChargeRule rule;
    rule.head.ruleGUID = _GUID{1, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
    rule.head.chargeType = chargeType;
    rule.entryCharge.daySplitMode = splitMode;
    rule.entryCharge.vehicleRules[kCar] = 10;
    rule.durationCharge.daySplitMode = splitMode;
    rule.durationCharge.vehicleRules[kCar] = FirstHalfHour();
    rule.dayNightCharge.daySplitMode = splitMode;
    PmsDayNightSubRule& sub = rule.dayNightCharge.vehicleRules[kCar];
    sub.dayPeriods[8 * 60] = FirstHalfHour();
    sub.nightPeriods[20 * 60] = 10;
    return rule;
}

// Args: charge type, split mode, stay in minutes.
void BM_TempNeedChgAmt(benchmark::State& state) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const PmsChargeRule rule =
        MakeRule(static_cast<tuint32>(state.range(0)), static_cast<tuint32>(state.range(1)));
    const tuint32 entry = 1704103200;  // 2024-01-01 10:00 UTC
    const tuint32 exit = entry + static_cast<tuint32>(state.range(2)) * 60;
    for (auto _ : state) {
        tuint32 amount = 0;
        bool applied = false;
        PmsProc::GetTempNeedChgAmt(true, 1, 0, kCar, rule, entry, exit, amount, applied, false);
        benchmark::DoNotOptimize(amount);
    }
}

void StayArgs(benchmark::internal::Benchmark* b) {
    const long stays[] = {60, 30L * 1440, 3652L * 1440};
    const long kinds[][2] = {{2, 1}, {2, 2}, {4, 1}, {4, 2}, {8, 2}};
    for (const auto& kind : kinds)
        for (long stay : stays) b->Args({kind[0], kind[1], stay});
}

BENCHMARK(BM_TempNeedChgAmt)->Apply(StayArgs)->ArgNames({"type", "split", "minutes"});

}  // namespace

BENCHMARK_MAIN();

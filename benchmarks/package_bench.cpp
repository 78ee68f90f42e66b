// Package engine costs beside their floors:
//  Serialize vs MemcpyFloor   one fresh buffer holding every item's bytes
//  Append    vs AppendFloor   N times new[] + zero + copy of one record
//  FindInPack per lookup at 1k, 10k and 100k records of one type
//  GetNewNodeType per call at 1k, 10k and 100k records of mixed types
#include "ConfigMathod.h"
#include "Wexlor.h"
#include "WexlorManager.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

#pragma pack(push, 1)
struct DeviceSized {
    _GUID guid;
    u8 body[8976 - 16];
};
#pragma pack(pop)
WEXLOR_RECORD_SIZE(DeviceSized, ITEM_TYPE_DEVICE);

DeviceSized record(u32 i) {
    DeviceSized r;
    std::memset(&r, static_cast<int>(i & 0xFF), sizeof(r));
    r.guid = _GUID{i, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    return r;
}

void fill(CWexlor& pack, u32 n) {
    for (u32 i = 0; i < n; ++i) {
        DeviceSized r = record(i);
        ConfigMathod::Append(&pack, &r, ITEM_TYPE_DEVICE, ITEM_OP_CREATE);
    }
}

void Serialize(benchmark::State& state) {
    CWexlor pack;
    fill(pack, static_cast<u32>(state.range(0)));
    i32 len = 0;
    for (auto _ : state) {
        u8* buf = nullptr;
        len = pack.GetConfigData(buf);
        benchmark::DoNotOptimize(buf);
        delete[] buf;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(len));
}

void MemcpyFloor(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const size_t total = 12 + n * (32 + sizeof(DeviceSized));
    std::unique_ptr<u8[]> source(new u8[total]);
    std::memset(source.get(), 1, total);
    for (auto _ : state) {
        u8* buf = new u8[total];
        std::memcpy(buf, source.get(), total);
        benchmark::DoNotOptimize(buf);
        delete[] buf;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(total));
}

void Append(benchmark::State& state) {
    const u32 n = static_cast<u32>(state.range(0));
    const DeviceSized r = record(7);
    for (auto _ : state) {
        CWexlor pack;
        for (u32 i = 0; i < n; ++i) ConfigMathod::Append(&pack, &r, ITEM_TYPE_DEVICE, ITEM_OP_CREATE);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void AppendFloor(benchmark::State& state) {
    const u32 n = static_cast<u32>(state.range(0));
    const DeviceSized r = record(7);
    std::vector<u8*> buffers(n);
    for (auto _ : state) {
        for (u32 i = 0; i < n; ++i) {
            u8* buf = new u8[32 + sizeof(r)]();
            std::memcpy(buf + 32, &r, sizeof(r));
            buffers[i] = buf;
        }
        benchmark::ClobberMemory();
        for (u8* buf : buffers) delete[] buf;
    }
    state.SetItemsProcessed(state.iterations() * n);
}

#pragma pack(push, 1)
struct SmallRecord {
    _GUID guid;
    u8 body[340 - 16];
};
#pragma pack(pop)

// n small records, the i-th of item type typeOf(i); their GUIDs in order.
template <class TypeOf>
std::vector<_GUID> fillSmall(CWexlor& pack, u32 n, TypeOf typeOf) {
    std::vector<_GUID> guids(n);
    for (u32 i = 0; i < n; ++i) {
        SmallRecord r{};
        r.guid = _GUID{i * 2654435761u, static_cast<u16>(i), 0, {1, 2, 3, 4, 5, 6, 7, 8}};
        guids[i] = r.guid;
        ConfigMathod::Append(&pack, &r, typeOf(i), ITEM_OP_CREATE);
    }
    return guids;
}

void FindInPack(benchmark::State& state) {
    const u32 n = static_cast<u32>(state.range(0));
    CWexlor pack;
    const std::vector<_GUID> guids = fillSmall(pack, n, [](u32) { return ITEM_TYPE_AREA; });
    for (auto _ : state) {
        for (const _GUID& g : guids)
            benchmark::DoNotOptimize(ConfigMathod::FindInPack<SmallRecord>(&pack, ITEM_TYPE_AREA, g));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Records of typed and untyped item types in turn (340 bytes each, so the
// package stays small); every GUID of a typed record asked once per
// iteration (an untyped one is reported).
void GetNewNodeType(benchmark::State& state) {
    constexpr ConfigItemType kTypes[] = {ITEM_TYPE_DEVICE,   ITEM_TYPE_CHANNEL,   ITEM_TYPE_AREA,
                                         ITEM_TYPE_ALARM_IN, ITEM_TYPE_EMAIL,     ITEM_TYPE_ALARM_HOST,
                                         ITEM_TYPE_USER,     ITEM_TYPE_ZONE_GROUP};
    constexpr u32 kCount = sizeof(kTypes) / sizeof(kTypes[0]);
    const u32 n = static_cast<u32>(state.range(0));
    CWexlor pack;
    const std::vector<_GUID> guids = fillSmall(pack, n, [&](u32 i) { return kTypes[i % kCount]; });
    std::vector<_GUID> typed;
    for (u32 i = 0; i < n; ++i)
        if (kTypes[i % kCount] != ITEM_TYPE_ALARM_HOST && kTypes[i % kCount] != ITEM_TYPE_USER)
            typed.push_back(guids[i]);
    for (auto _ : state) {
        for (const _GUID& g : typed) benchmark::DoNotOptimize(CWexlorManager::GetNewNodeType(&pack, g));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(typed.size()));
}

BENCHMARK(Serialize)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyFloor)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Append)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(AppendFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindInPack)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(GetNewNodeType)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Steady-state heap for every case: freed memory stays in the process and
    // buffers up to 32 MB come from the heap, so no case pays for pages the
    // previous iteration handed back to the kernel.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// ---- a voice-broadcast file's create item ----
//  AppendVoiceFile vs AppendVoiceFileFloor   one item of a 4 MB file: the
//  builder's create beside one new[] and one memcpy of the item's bytes
#include "VoiceBroadcastMathod.h"

namespace {

constexpr u32 kVoiceFileBytes = 4u << 20;
constexpr size_t kVoiceItemBytes = 32 + sizeof(VoiceBroadcastRecord) + kVoiceFileBytes;

void AppendVoiceFile(benchmark::State& state) {
    const std::vector<char> file(kVoiceFileBytes, 'v');
    for (auto _ : state) {
        CWexlor pack;
        benchmark::DoNotOptimize(
            VoiceBroadcastMathod::Create(&pack, "chime", "lobby", file.data(), kVoiceFileBytes));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kVoiceItemBytes));
}

void AppendVoiceFileFloor(benchmark::State& state) {
    const std::vector<u8> source(kVoiceItemBytes, 'v');
    for (auto _ : state) {
        u8* buf = new u8[kVoiceItemBytes];
        std::memcpy(buf, source.data(), kVoiceItemBytes);
        benchmark::DoNotOptimize(buf);
        benchmark::ClobberMemory();
        delete[] buf;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kVoiceItemBytes));
}

BENCHMARK(AppendVoiceFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(AppendVoiceFileFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

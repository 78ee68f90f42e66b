// Package engine costs beside their floors:
//  Serialize vs MemcpyFloor   one fresh buffer holding every item's bytes
//  Append    vs AppendFloor   N times new[] + zero + copy of one record
//  FindInPack per lookup at 1k, 10k and 100k records of one type
//  GetNewNodeType per call at 1k, 10k and 100k records of mixed types
//  FindRandom / FindCycle vs ArrayRandom / ArrayCycle
//                             lookups of 40-byte records in random order and
//                             along one random cycle (each lookup asks for the
//                             GUID read from the record found before), beside
//                             random reads of an array of the package's size,
//                             at 1k, 100k and 1M records
//  AppendSmall / LoadSmall / SerializeSmall vs their floors
//                             40-byte records: one new[] and one copy per item
//                             (append, checked load), one new[] and one copy
//                             of the bytes (serialize)
#include "ConfigMathod.h"
#include "SteadyHeap.h"
#include "Wexlor.h"
#include "WexlorManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <utility>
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

// Serializes `pack` once per iteration.
void serializeLoop(benchmark::State& state, CWexlor& pack) {
    i32 len = 0;
    for (auto _ : state) {
        u8* buf = nullptr;
        len = pack.GetConfigData(buf);
        benchmark::DoNotOptimize(buf);
        delete[] buf;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(len));
}

// One new[] and one copy of `total` bytes per iteration.
void memcpyLoop(benchmark::State& state, size_t total) {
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

void Serialize(benchmark::State& state) {
    CWexlor pack;
    fill(pack, static_cast<u32>(state.range(0)));
    serializeLoop(state, pack);
}

void MemcpyFloor(benchmark::State& state) {
    memcpyLoop(state, 12 + static_cast<size_t>(state.range(0)) * (32 + sizeof(DeviceSized)));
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

// ---- 40-byte records ----

#pragma pack(push, 1)
struct TinyRecord {
    _GUID guid;
    _GUID next;  // the record asked after this one along the cycle
    u8 body[8];
};
#pragma pack(pop)
WEXLOR_RECORD_SIZE(TinyRecord, ITEM_TYPE_LINK_CONTAIN);

constexpr ConfigItemType kTinyType = ITEM_TYPE_LINK_CONTAIN;
constexpr size_t kTinyItem = 32 + sizeof(TinyRecord);

_GUID tinyGuid(u32 i) { return _GUID{i * 2654435761u, static_cast<u16>(i), 7, {1, 2, 3, 4, 5, 6, 7, 8}}; }

// A random cyclic permutation of 0..n-1 (Sattolo): following next[i] from
// any start visits every element once.
std::vector<u32> randomCycle(u32 n, u64 seed) {
    std::vector<u32> next(n);
    for (u32 i = 0; i < n; ++i) next[i] = i;
    std::mt19937_64 rng(seed);
    for (u32 i = n - 1; i > 0; --i) std::swap(next[i], next[std::uniform_int_distribution<u32>(0, i - 1)(rng)]);
    return next;
}

// n records, the i-th naming the record that follows it on one random
// cycle; the index built; the GUIDs in a random order.
struct TinyPack {
    CWexlor pack;
    std::vector<_GUID> shuffled;
    _GUID first;
    size_t bytes;  // sum of the item lengths

    explicit TinyPack(u32 n) {
        const std::vector<u32> next = randomCycle(n, 1);
        for (u32 i = 0; i < n; ++i) {
            TinyRecord r;
            std::memset(&r, 0, sizeof(r));
            r.guid = tinyGuid(i);
            r.next = tinyGuid(next[i]);
            r.body[0] = static_cast<u8>(i);
            ConfigMathod::Append(&pack, &r, kTinyType, ITEM_OP_CREATE);
        }
        first = tinyGuid(0);
        for (u32 i = 0; i < n; ++i) shuffled.push_back(tinyGuid(i));
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937_64(2));
        benchmark::DoNotOptimize(ConfigMathod::FindInPack<TinyRecord>(&pack, kTinyType, first));
        bytes = static_cast<size_t>(n) * kTinyItem;
    }
};

// One package per size, shared by the lookup cases.
TinyPack& tinyPack(u32 n) {
    static std::map<u32, std::unique_ptr<TinyPack>> packs;
    std::unique_ptr<TinyPack>& p = packs[n];
    if (!p) p.reset(new TinyPack(n));
    return *p;
}

void FindRandom(benchmark::State& state) {
    TinyPack& t = tinyPack(static_cast<u32>(state.range(0)));
    u64 sum = 0;
    for (auto _ : state) {
        for (const _GUID& g : t.shuffled) sum += ConfigMathod::FindInPack<TinyRecord>(&t.pack, kTinyType, g)->body[0];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(t.shuffled.size()));
}

void FindCycle(benchmark::State& state) {
    TinyPack& t = tinyPack(static_cast<u32>(state.range(0)));
    const size_t n = t.shuffled.size();
    _GUID g = t.first;
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) g = ConfigMathod::FindInPack<TinyRecord>(&t.pack, kTinyType, g)->next;
        benchmark::DoNotOptimize(g);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}

// An array of the package's size in 64-byte lines, each holding the number
// of the line after it on one random cycle.
struct LineArray {
    std::unique_ptr<u64[]> words;
    std::vector<u32> shuffled;  // line numbers in a random order
    size_t lines;

    explicit LineArray(size_t bytes) : lines((bytes + 63) / 64) {
        words.reset(new u64[lines * 8]());
        const std::vector<u32> next = randomCycle(static_cast<u32>(lines), 3);
        for (size_t i = 0; i < lines; ++i) words[i * 8] = next[i];
        shuffled.assign(next.begin(), next.end());
    }
};

LineArray& lineArray(u32 n) {
    static std::map<u32, std::unique_ptr<LineArray>> arrays;
    std::unique_ptr<LineArray>& a = arrays[n];
    if (!a) a.reset(new LineArray(static_cast<size_t>(n) * kTinyItem));
    return *a;
}

// Per read: as many reads as the package has records.
void ArrayRandom(benchmark::State& state) {
    const u32 n = static_cast<u32>(state.range(0));
    LineArray& a = lineArray(n);
    u64 sum = 0;
    for (auto _ : state) {
        for (u32 i = 0; i < n; ++i) sum += a.words[static_cast<size_t>(a.shuffled[i % a.lines]) * 8];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void ArrayCycle(benchmark::State& state) {
    const u32 n = static_cast<u32>(state.range(0));
    LineArray& a = lineArray(n);
    u64 at = 0;
    for (auto _ : state) {
        for (u32 i = 0; i < n; ++i) at = a.words[at * 8];
        benchmark::DoNotOptimize(at);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// n equal 40-byte records.
void fillTiny(CWexlor& pack, u32 n) {
    TinyRecord r;
    std::memset(&r, 3, sizeof(r));
    for (u32 i = 0; i < n; ++i) ConfigMathod::Append(&pack, &r, kTinyType, ITEM_OP_CREATE);
}

void AppendSmall(benchmark::State& state) {
    const u32 n = static_cast<u32>(state.range(0));
    for (auto _ : state) {
        CWexlor pack;
        fillTiny(pack, n);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// One new[] and one copy of the item's bytes per item.
void SmallFloor(benchmark::State& state) {
    const u32 n = static_cast<u32>(state.range(0));
    u8 item[kTinyItem];
    std::memset(item, 3, sizeof(item));
    std::vector<u8*> buffers(n);
    for (auto _ : state) {
        for (u32 i = 0; i < n; ++i) {
            u8* buf = new u8[kTinyItem];
            std::memcpy(buf, item, kTinyItem);
            buffers[i] = buf;
        }
        benchmark::ClobberMemory();
        for (u8* buf : buffers) delete[] buf;
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A serialized package of n 40-byte records.
std::pair<std::unique_ptr<u8[]>, i32> tinySerialized(u32 n) {
    CWexlor pack;
    fillTiny(pack, n);
    u8* buf = nullptr;
    const i32 len = pack.GetConfigData(buf);
    return {std::unique_ptr<u8[]>(buf), len};
}

void LoadSmall(benchmark::State& state) {
    const u32 n = static_cast<u32>(state.range(0));
    const auto serialized = tinySerialized(n);
    for (auto _ : state) {
        CWexlor pack;
        if (pack.LoadConfigData(serialized.first.get(), static_cast<size_t>(serialized.second)) != 0)
            state.SkipWithError("load refused");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void SerializeSmall(benchmark::State& state) {
    CWexlor pack;
    fillTiny(pack, static_cast<u32>(state.range(0)));
    serializeLoop(state, pack);
}

// One new[] and one copy of the serialized bytes.
void SerializeSmallFloor(benchmark::State& state) {
    memcpyLoop(state, 12 + static_cast<size_t>(state.range(0)) * kTinyItem);
}

BENCHMARK(Serialize)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyFloor)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Append)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(AppendFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindInPack)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(GetNewNodeType)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindRandom)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ArrayRandom)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindCycle)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ArrayCycle)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(AppendSmall)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SmallFloor)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSmall)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SerializeSmall)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SerializeSmallFloor)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SteadyHeapBenchmarkMain(argc, argv); }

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

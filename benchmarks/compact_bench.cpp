// The compact reader against the checked plain reader over the same
// packages: N devices and N channels, each in its own item as the library
// writes them, with an area link and an owner link per node.
#include "ConfigItem.h"
#include "SteadyHeap.h"
#include "Wexlor.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

void AddItem(CWexlor& pack, u32 type, u32 recordSize, u32 secondType, u32 i) {
    const u32 total = 32 + recordSize;
    ConfigItem item{new u8[total](), static_cast<i32>(total)};
    ConfigItemHeader h{};
    h.type = type;
    h.count = 1;
    h.op = 2;
    h.recordSize = recordSize;
    h.dataLen = recordSize;
    std::memcpy(item.pBuf, &h, sizeof(h));
    std::memcpy(item.pBuf + 32, &i, sizeof(i));
    if (secondType != 0) std::memcpy(item.pBuf + 32 + 36, &secondType, sizeof(secondType));
    pack.AddItem(type, item);
}

// The serialized package of n devices and n channels with their links.
std::vector<u8> Package(u32 n) {
    CWexlor pack;
    for (u32 i = 0; i < n; ++i) {
        AddItem(pack, ITEM_TYPE_DEVICE, 8976, 0, i);
        AddItem(pack, ITEM_TYPE_CHANNEL, 4604, 0, i);
        AddItem(pack, ITEM_TYPE_LINK_CONTAIN, 40, 257, i);
        AddItem(pack, ITEM_TYPE_LINK_CONTAIN, 40, 129, i);
        AddItem(pack, ITEM_TYPE_LINK_OWNER, 40, 257, i);
    }
    u8* data = nullptr;
    const i32 length = pack.GetConfigData(data);
    std::vector<u8> out(data, data + length);
    delete[] data;
    return out;
}

template <bool kCompact>
void BM_Load(benchmark::State& state) {
    const u32 n = static_cast<u32>(state.range(0));
    const std::vector<u8> buffer = Package(n);
    for (auto _ : state) {
        CWexlor pack;
        const i32 result = kCompact ? pack.LoadCompactConfigData(buffer.data(), buffer.size())
                                    : pack.LoadConfigData(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(result);
    }
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * n * 5,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_TEMPLATE(BM_Load, false)->Name("PlainCheckedLoad")->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Load, true)->Name("CompactCheckedLoad")->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SteadyHeapBenchmarkMain(argc, argv); }

// Deletes over large trees: the cost per node they reach should not grow
// with the tree.
//  - DeviceDelete/N: a device of N channels, all in one area, with user
//    groups, channel groups and alarm tasks beside them; per channel.
//  - AreaDelete/N: an area holding N devices of two channels each (by area
//    link; no device names the area in its record); per device.
//  - DeepAreaDelete/N: a chain of N nested areas, an alarm input in each;
//    per area.
//  - AreaLoopDelete/N: N areas whose links close into one loop; per area.
//  - AreaFloor/N, DeepAreaFloor/N: the trees of AreaDelete and
//    DeepAreaDelete, one read of each node the delete reaches (its node
//    type, in walk order) and of each device's area in its record; what
//    any area delete reads at least, to tell growth of the memory the tree
//    takes from growth of the delete's work.
// Only the call is timed (manual time); the counter gives the cost per
// node of the size in the name.
#include "AreaMathod.h"
#include "BaseRuntime.h"
#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "NodeStoreSeed.h"
#include "TypeCheck.h"
#include "Wexlor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

// GUIDs of one family: `tag` apart, numbered by `n`.
_GUID guidOf(u16 tag, u32 n) { return _GUID{n, tag, 0, {0, 0, 0, 0, 0, 0, 0, 1}}; }

constexpr u16 kDeviceTag = 0xD, kChannelTag = 0xC, kAreaTag = 0xA, kGroupTag = 0x6, kInputTag = 0x3,
              kChannelGroupTag = 0x33, kTaskTag = 0x55;
constexpr u32 kUserGroups = 8, kRightsPerGroup = 16;

template <class Record>
std::vector<u8> recordOf(const _GUID& guid) {
    std::vector<u8> record(sizeof(Record), 0);
    std::memcpy(record.data(), &guid, sizeof(guid));
    return record;
}

void seed(NodeKind kind, const _GUID& guid, u32 type, u32 itemType, std::vector<u8> record,
          const _GUID& parent = GUID_NULL) {
    NodeSeed s;
    s.kind = kind;
    s.guid = guid;
    s.nodeType = type;
    s.linkNodeType = type == 0x101 ? 257 : type;
    s.parent = parent;
    s.itemType = itemType;
    s.record = std::move(record);
    NODESTORE_AddNode(s);
}

void seedArea(const _GUID& area, const _GUID& in) {
    seed(NodeKind::Tree, area, CTypeCheck::NODE_AREA, ITEM_TYPE_AREA, recordOf<AreaRecord>(area));
    NODESTORE_SetGuid(area, nodekeys::kArea, in);
}

void seedDevice(const _GUID& device, const _GUID& area, u32 channels, u32 firstChannel) {
    seed(NodeKind::Tree, device, 0x101, ITEM_TYPE_DEVICE, recordOf<DeviceRecord>(device));
    NODESTORE_SetGuid(device, nodekeys::kArea, area);
    for (u32 i = 0; i < channels; ++i) {
        const _GUID channel = guidOf(kChannelTag, firstChannel + i);
        seed(NodeKind::Tree, channel, CTypeCheck::NODE_ANALOG_CHANNEL, ITEM_TYPE_CHANNEL,
             recordOf<ChannelRecord>(channel), device);
        NODESTORE_SetGuid(channel, nodekeys::kArea, area);
    }
}

// User groups with rights on `nodes` (a few of them), channel groups and
// alarm tasks: what every channel delete walks.
void seedAccounts(const std::vector<_GUID>& nodes) {
    for (u32 g = 0; g < kUserGroups; ++g) {
        const _GUID group = guidOf(kGroupTag, g);
        seed(NodeKind::UserGroup, group, 134, ITEM_TYPE_USER, {});
        for (size_t i = 0; i < nodes.size() && i < kRightsPerGroup; ++i)
            NODESTORE_SetRight(group, nodes[i], 1);
    }
    for (u32 i = 0; i < 2; ++i) {
        seed(NodeKind::Tree, guidOf(kChannelGroupTag, i), 133, ITEM_TYPE_CHANNEL_GROUP, {});
        seed(NodeKind::Tree, guidOf(kTaskTag, i), 155, ITEM_TYPE_ALARM_TASK, {});
    }
}

const _GUID kTop = guidOf(kAreaTag, 0);

// Times `call` on a fresh package, the package's release not counted.
template <class Call>
void timeEach(benchmark::State& state, u32 perIteration, Call call) {
    BASERT_SetQuiet(true);
    for (auto _ : state) {
        CWexlor pack;
        const auto start = std::chrono::steady_clock::now();
        const bool done = call(&pack);
        const auto stop = std::chrono::steady_clock::now();
        if (!done) state.SkipWithError("delete refused");
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        BASERT_JournalClear();
    }
    state.counters["per_node"] = benchmark::Counter(
        perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    NODESTORE_Reset();
}

void DeviceDelete(benchmark::State& state) {
    const u32 channels = static_cast<u32>(state.range(0));
    NODESTORE_Reset();
    const _GUID device = guidOf(kDeviceTag, 0);
    seedArea(kTop, GUID_NULL);
    seedDevice(device, kTop, channels, 0);
    std::vector<_GUID> held{device};
    for (u32 i = 0; i < kRightsPerGroup; ++i)
        held.push_back(guidOf(kChannelTag, i * (channels / kRightsPerGroup)));
    seedAccounts(held);
    timeEach(state, channels, [&](CWexlor* pack) { return DeviceMathod::Delete(pack, device); });
}

void AreaDelete(benchmark::State& state) {
    const u32 devices = static_cast<u32>(state.range(0));
    NODESTORE_Reset();
    seedArea(kTop, GUID_NULL);
    for (u32 d = 0; d < devices; ++d) seedDevice(guidOf(kDeviceTag, d), kTop, 2, 2 * d);
    seedAccounts({kTop});
    timeEach(state, devices, [](CWexlor* pack) { return AreaMathod::Delete(pack, kTop); });
}

// A chain of `depth` areas, the first at the top level, or, with `loop`,
// in the last one.
void seedChain(u32 depth, bool loop) {
    NODESTORE_Reset();
    for (u32 i = 0; i < depth; ++i) {
        const _GUID area = guidOf(kAreaTag, i);
        seedArea(area, i == 0 ? (loop ? guidOf(kAreaTag, depth - 1) : GUID_NULL) : guidOf(kAreaTag, i - 1));
        const _GUID input = guidOf(kInputTag, i);
        seed(NodeKind::Tree, input, 0x301, ITEM_TYPE_ALARM_IN, {});
        NODESTORE_SetGuid(input, nodekeys::kArea, area);
    }
    seedAccounts({kTop});
}

void DeepAreaDelete(benchmark::State& state) {
    const u32 depth = static_cast<u32>(state.range(0));
    seedChain(depth, false);
    timeEach(state, depth, [](CWexlor* pack) { return AreaMathod::Delete(pack, kTop); });
}

void AreaLoopDelete(benchmark::State& state) {
    const u32 depth = static_cast<u32>(state.range(0));
    seedChain(depth, true);
    timeEach(state, depth, [](CWexlor* pack) { return AreaMathod::Delete(pack, kTop); });
}

// One read of each node the delete of `area` reaches, and of each
// device's area.
void timeFloor(benchmark::State& state, u32 perIteration, const _GUID& area) {
    std::vector<CLocalNode*> reached;
    CAreaTreeLRNIterator subtree(area);
    while (subtree.HasNext()) reached.push_back(subtree.GetNext());
    std::vector<CLocalNode*> devices;
    CPUIterator all;
    while (all.HasNext()) devices.push_back(all.GetNext());
    timeEach(state, perIteration, [&](CWexlor*) {
        u32 sum = 0;
        for (CLocalNode* node : reached) sum += node->GetNodeType();
        for (CLocalNode* device : devices) sum += device->GetNodeAreaGUID().Data1;
        benchmark::DoNotOptimize(sum);
        return true;
    });
}

void AreaFloor(benchmark::State& state) {
    const u32 devices = static_cast<u32>(state.range(0));
    NODESTORE_Reset();
    seedArea(kTop, GUID_NULL);
    for (u32 d = 0; d < devices; ++d) seedDevice(guidOf(kDeviceTag, d), kTop, 2, 2 * d);
    timeFloor(state, devices, kTop);
}

void DeepAreaFloor(benchmark::State& state) {
    const u32 depth = static_cast<u32>(state.range(0));
    seedChain(depth, false);
    timeFloor(state, depth, kTop);
}

}  // namespace

BENCHMARK(DeviceDelete)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AreaDelete)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DeepAreaDelete)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AreaLoopDelete)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AreaFloor)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DeepAreaFloor)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

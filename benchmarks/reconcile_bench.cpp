// Numbering of new channels in a device property reconciliation: calls
// that create 1 and 64 channels on a tree of N channels whose GB28181 and
// GA/T 1400 serials and keyboard indexes use 1 to N. The used values are
// gathered once per call, so the cost of each further channel hardly
// grows with N; the codes are checked against a search that formats every
// candidate from 1 on.
#include "BaseRuntime.h"
#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "NodeStoreSeed.h"
#include "TypeCheck.h"
#include "WexlorManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <list>
#include <set>
#include <string>

namespace {

const _GUID kDevice{0xD0, 1, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
const _GUID kOtherDevice{0xD1, 1, 0, {0, 0, 0, 0, 0, 0, 0, 2}};

// A host of a system type that manages channels but links them nowhere.
class BenchHost : public CWexlorInfoHelp {
public:
    u32 GetSystemType() override { return 0; }
    bool QueryFlag() override { return false; }
    _GUID GetLocalServerGUID() override { return GUID_NULL; }
    bool GetIPChannelFilePath(char*, u32) override { return false; }
};

std::string codedId(const char* infix, u32 serial) {
    char id[32];
    std::snprintf(id, sizeof(id), "4403050004%s%07u", infix, serial);
    return id;
}

void seedTree(u32 channels) {
    NODESTORE_Reset();
    NodeSeed device;
    device.guid = kDevice;
    device.nodeType = 0x101;
    device.linkNodeType = 257;
    device.itemType = ITEM_TYPE_DEVICE;
    device.record.assign(sizeof(DeviceRecord), 0);
    std::memcpy(device.record.data(), &kDevice, sizeof(kDevice));
    NODESTORE_AddNode(device);
    for (u32 i = 1; i <= channels; ++i) {
        NodeSeed channel;
        channel.guid = _GUID{0xC0000000u + i, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
        channel.nodeType = CTypeCheck::NODE_ANALOG_CHANNEL;
        channel.linkNodeType = CTypeCheck::NODE_ANALOG_CHANNEL;
        channel.parent = kOtherDevice;
        NODESTORE_AddNode(channel);
        NODESTORE_SetText(channel.guid, nodekeys::kGB28181Id, codedId("131", i).c_str());
        NODESTORE_SetText(channel.guid, nodekeys::kGAT1400Id, codedId("119", i).c_str());
        NODESTORE_SetNumber(channel.guid, nodekeys::kKeyboardIndex, i);
    }
}

// The first candidate from 1 whose text no used ID ends in.
u32 firstFreeByFormatting(const std::set<std::string>& used, u32 last) {
    for (u32 n = 1; n <= last; ++n) {
        char serial[16];
        std::snprintf(serial, sizeof(serial), "%07u", n);
        if (used.count(serial) == 0) return n;
    }
    return 0;
}

// The new channels carry the codes and keyboard indexes the formatting
// search gives.
bool sameAsFormattingSearch(CWexlorManager& manager, u32 treeChannels) {
    std::set<std::string> used;
    for (u32 i = 1; i <= treeChannels; ++i) used.insert(codedId("131", i).substr(13));
    std::set<u32> keyboard;
    for (u32 i = 1; i <= treeChannels; ++i) keyboard.insert(i);
    std::list<ConfigItem> items;
    manager.CheckPack()->GetItemsByType(ITEM_TYPE_CHANNEL, items);
    for (const ConfigItem& item : items) {
        ChannelRecord r;
        std::memcpy(&r, item.pBuf + sizeof(ConfigItemHeader), sizeof(r));
        const u32 serial = firstFreeByFormatting(used, 9999998);
        const std::string expected = codedId("131", serial);
        used.insert(expected.substr(13));
        u32 k = 1;
        while (k <= 9998 && keyboard.count(k) != 0) ++k;
        if (k > 9998) k = 9999;
        keyboard.insert(k);
        if (expected != r.upperGB28181Id || r.keyboardIndex != k) return false;
    }
    return true;
}

// A manager over a seeded tree of `treeChannels` channels.
struct Session {
    explicit Session(u32 treeChannels) {
        BASERT_SetQuiet(true);
        seedTree(treeChannels);
        manager.Initial(&host);
    }
    ~Session() {
        manager.Quit();
        NODESTORE_Reset();
    }
    // Opens a package and reconciles the device to `created` new channels.
    bool Call(u16 created) {
        manager.Begin();
        return manager.SetDeviceProperty(kDevice, created, 0, 0, GUID_NULL, GUID_NULL, GUID_NULL, {}, false);
    }
    BenchHost host;
    CWexlorManager manager;
};

void Reconcile(benchmark::State& state) {
    const u32 treeChannels = static_cast<u32>(state.range(0));
    const u16 created = static_cast<u16>(state.range(1));
    Session session(treeChannels);
    CWexlorManager& manager = session.manager;
    auto call = [&] { return session.Call(created); };
    if (!call() || !sameAsFormattingSearch(manager, treeChannels)) state.SkipWithError("codes differ");
    manager.End(nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(call());
        manager.End(nullptr);
        BASERT_JournalClear();
    }
    state.SetLabel(std::to_string(created) + " new of " + std::to_string(treeChannels));
}

// The cost of each channel past the first: a call creating 64 and one
// creating 1, run back to back, their difference over 63 (manual time).
void PerExtraChannel(benchmark::State& state) {
    Session session(static_cast<u32>(state.range(0)));
    CWexlorManager& manager = session.manager;
    auto timed = [&](u16 created) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(session.Call(created));
        const auto stop = std::chrono::steady_clock::now();
        manager.End(nullptr);
        BASERT_JournalClear();
        return std::chrono::duration<double>(stop - start).count();
    };
    for (auto _ : state) {
        const double many = timed(64);
        const double one = timed(1);
        state.SetIterationTime(std::max(0.0, many - one) / 63);
    }
}

}  // namespace

BENCHMARK(PerExtraChannel)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Reconcile)
    ->Args({1000, 1})
    ->Args({1000, 64})
    ->Args({100000, 1})
    ->Args({100000, 64})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

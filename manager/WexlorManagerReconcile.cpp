// CWexlorManager: device property reconciliation. The device's channel,
// alarm-input and alarm-output counts go into its record; its children in
// the package then follow them: missing ones are created with their links,
// surplus ones deleted.
#include "WexlorManager.h"

#include "AlarmOutMathod.h"
#include "BaseRuntime.h"
#include "ChannelMathod.h"
#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "GuidString.h"
#include "NodeRelationMathod.h"
#include "SensorMathod.h"
#include "TypeCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Append info of every coded channel: its main stream.
constexpr char kMainStreamAppendInfo[] =
    "<mn res=\"704x576\" fps=\"0\" QoI=\"1024\" audio=\"ON\" type=\"main\"/>";

constexpr u32 kLastSerial = 9999998;
constexpr u32 kLastKeyboardIndex = 9998;
constexpr u32 kNoFreeKeyboardIndex = 9999;
// A coded ID: area and street code, a kind infix, a seven-digit serial.
constexpr size_t kCodedIdLength = 20;
constexpr size_t kSerialDigits = 7;

// Numbers in use: the values gathered, kept sorted, and a cursor. Values
// are gathered before the first one is taken; after that a value taken is
// always the cursor's, so the first free value never goes down and each
// search goes on where the last one ended.
class UsedNumbers {
public:
    void Add(u32 value) { m_used.push_back(value); }
    // The first value from 1 to `last` not in use, now in use; 0 when none.
    u32 TakeFirstFree(u32 last) {
        if (!m_sorted) {
            std::sort(m_used.begin(), m_used.end());
            m_sorted = true;
        }
        while (m_next <= last) {
            while (m_pos < m_used.size() && m_used[m_pos] < m_next) ++m_pos;
            if (m_pos == m_used.size() || m_used[m_pos] != m_next) break;
            ++m_next;
        }
        if (m_next > last) return 0;
        return m_next++;
    }

private:
    std::vector<u32> m_used;
    bool m_sorted = false;
    size_t m_pos = 0;
    u32 m_next = 1;
};

// The two codes of a channel toward the upper platforms.
struct CodeKind {
    const char* infix;
    int logLine;
    const char* label;
    void (*read)(const CLocalNode& channel, char* buffer);
};
constexpr int kCodeKindCount = 2;
constexpr CodeKind kCodeKinds[kCodeKindCount] = {
    {"131", CWexlorManager::kLineLogGB28181Id, "GB28181ID",
     [](const CLocalNode& c, char* id) { c.GetGB28181ID(id); }},
    {"119", CWexlorManager::kLineLogGAT1400Id, "GAT1400ID",
     [](const CLocalNode& c, char* id) { c.GetGAT1400ID(id); }},
};

// The serial of a coded ID text: its last seven characters, read as a
// number when they are digits (no other text equals a formatted serial).
bool serialOf(const char* id, u32* serial) {
    const size_t length = std::strlen(id);
    if (length < kCodedIdLength) return false;
    u32 value = 0;
    for (const char* c = id + length - kSerialDigits; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return false;
        value = value * 10 + static_cast<u32>(*c - '0');
    }
    *serial = value;
    return true;
}

// The codes and keyboard indexes the tree's channels use, gathered once
// per call when its first coded channel is made, plus the ones handed out
// since.
class ChannelNumbering {
public:
    UsedNumbers& Serials(int kind) {
        Gather();
        return m_serials[kind];
    }
    u32 TakeKeyboardIndex() {
        Gather();
        const u32 index = m_keyboard.TakeFirstFree(kLastKeyboardIndex);
        return index != 0 ? index : kNoFreeKeyboardIndex;
    }

private:
    void Gather() {
        if (m_gathered) return;
        m_gathered = true;
        ConfigMathod::ForEachNode<CChannelIterator>([this](const CLocalNode* channel) {
            for (int kind = 0; kind < kCodeKindCount; ++kind) {
                char id[CLocalNode::kNodeIdBufferSize] = {};
                kCodeKinds[kind].read(*channel, id);
                id[sizeof(id) - 1] = '\0';
                u32 serial = 0;
                if (serialOf(id, &serial)) m_serials[kind].Add(serial);
            }
            m_keyboard.Add(channel->GetKeyboardIndex());
        });
    }

    bool m_gathered = false;
    UsedNumbers m_serials[kCodeKindCount];
    UsedNumbers m_keyboard;
};

// Children of a device by their iterator; `visit(context, child)` runs
// while the iterator lives.
typedef void (*ChildVisit)(void* context, CLocalNode* child);

template <class Iterator>
void walkChildren(const _GUID& device, void* context, ChildVisit visit) {
    ConfigMathod::ForEachNode<Iterator>(device, [&](CLocalNode* child) { visit(context, child); });
}

enum ChildIndex { kChannels, kSensors, kAlarmOuts, kChildKindCount };

}  // namespace

// One kind of a device's children.
struct CWexlorManager::ChildKind {
    bool (CConfigProperty::*managed)();
    // Whether a new child joins its area; null for channels, which take the
    // manager's channel links.
    bool (CConfigProperty::*linkToArea)();
    u32 nodeType;
    u16 (*recordCount)(const DeviceRecord& record);
    void (*walk)(const _GUID& device, void* context, ChildVisit visit);
    u32 (CLocalNode::*number)() const;
    _GUID (*create)(CWexlor* pack, const _GUID& device, u32 nodeType, u16 index);
    bool (*remove)(CWexlor* pack, CLocalNode* child);
    bool (*removeInArea)(CWexlor* pack, CLocalNode* child, const _GUID& area);

    template <class Visit>
    void ForEach(const _GUID& device, Visit visit) const {
        walk(device, &visit,
             [](void* context, CLocalNode* child) { (*static_cast<Visit*>(context))(child); });
    }
    u32 CountIn(const _GUID& device) const {
        u32 n = 0;
        ForEach(device, [&](CLocalNode*) { ++n; });
        return n;
    }
};

const CWexlorManager::ChildKind CWexlorManager::kChildKinds[kChildKindCount] = {
    {&CConfigProperty::ManageDeviceChannels, nullptr, CTypeCheck::NODE_ANALOG_CHANNEL,
     [](const DeviceRecord& r) -> u16 { return r.channelCount; }, &walkChildren<CDevCHIterator>,
     &CLocalNode::GetChannelNo,
     [](CWexlor* pack, const _GUID& device, u32, u16 index) {
         return CChannelMathod::CreateAnalogChannel(pack, device, index);
     },
     &CChannelMathod::Delete, &CChannelMathod::DeleteInArea},
    {&CConfigProperty::ManageDeviceSensors, &CConfigProperty::LinkSensorToArea, CTypeCheck::NODE_ALARM_IN,
     [](const DeviceRecord& r) -> u16 { return r.sensorCount; }, &walkChildren<CDevSensorIterator>,
     &CLocalNode::GetSensorNo, &CSensorMathod::Create, &CSensorMathod::Delete,
     [](CWexlor* pack, CLocalNode* child, const _GUID& area) {
         return CSensorMathod::DeleteInArea(pack, child, area);
     }},
    {&CConfigProperty::ManageDeviceAlarmOuts, &CConfigProperty::LinkAlarmOutToArea,
     CTypeCheck::NODE_ALARM_OUT, [](const DeviceRecord& r) -> u16 { return r.alarmOutCount; },
     &walkChildren<CDevAlarmOutIterator>, &CLocalNode::GetAlarmOutNo, &CAlarmOutMathod::Create,
     &CAlarmOutMathod::Delete,
     [](CWexlor* pack, CLocalNode* child, const _GUID& area) {
         return CAlarmOutMathod::DeleteInArea(pack, child, area);
     }},
};

// What one call reconciles.
struct CWexlorManager::Reconciliation {
    CWexlor* pack = nullptr;
    _GUID device = GUID_NULL;
    u16 counts[kChildKindCount] = {};
    // The second form: children are counted in the tree, new channels coded.
    bool fromTree = false;
    _GUID area = GUID_NULL;  // given to the second form; null: delete without area
    _GUID ownerServer = GUID_NULL;
    _GUID storageServer = GUID_NULL;
    bool ownerIsCgu = false;
    // The device record as it was.
    u16 recordCounts[kChildKindCount] = {};
    _GUID recordArea = GUID_NULL;
    _GUID recordServer = GUID_NULL;
    ChannelNumbering numbering;

    Reconciliation(CWexlor* p, const _GUID& d, u16 channels, u16 sensors, u16 alarmOuts)
        : pack(p), device(d), counts{channels, sensors, alarmOuts} {}

    _GUID LinkArea() const { return area != GUID_NULL ? area : recordArea; }
    bool Remove(const ChildKind& kind, CLocalNode* child) const {
        return area == GUID_NULL ? kind.remove(pack, child) : kind.removeInArea(pack, child, area);
    }
};

bool CWexlorManager::WriteDeviceCounts(Reconciliation& r, bool checkServer) {
    DeviceRecord old{};
    const u16* c = r.counts;
    if (IsNewNode(r.device)) {
        if (!DeviceMathod::SetPropertyInPack(r.pack, r.device, c[0], c[1], c[2], &old)) return false;
        const _GUID server = old.serverGUID;
        if (checkServer && server != m_property.GetLocalServerGUID()) Report(kLineDeviceOfOtherServer);
    } else if (!DeviceMathod::SetProperty(r.pack, r.device, c[0], c[1], c[2], &old)) {
        return false;
    }
    for (int k = 0; k < kChildKindCount; ++k) r.recordCounts[k] = kChildKinds[k].recordCount(old);
    r.recordArea = old.areaGUID;
    r.recordServer = old.serverGUID;
    return true;
}

bool CWexlorManager::RoomForChildren(const Reconciliation& r) {
    // Each child's own record; the links and rights a channel brings depend
    // on the tree and are refused one by one past the limit.
    constexpr PackageLimit::Need kRecordNeed[kChildKindCount] = {ConfigMathod::ItemNeed<ChannelRecord>(1),
                                                                 ConfigMathod::ItemNeed<SensorRecord>(1),
                                                                 ConfigMathod::ItemNeed<AlarmOutRecord>(1)};
    PackageLimit::Need need{};
    for (int k = 0; k < kChildKindCount; ++k) {
        const ChildKind& kind = kChildKinds[k];
        const u32 have = kind.CountIn(r.device);
        if ((m_property.*kind.managed)() && r.counts[k] > have) need += (r.counts[k] - have) * kRecordNeed[k];
    }
    return PackageLimit::Room(r.pack, need);
}

void CWexlorManager::CreateChild(Reconciliation& r, const ChildKind& kind, u16 index) {
    if (kind.linkToArea == nullptr) {
        if (r.fromTree) {
            CreateCodedChannel(r, index);
        } else {
            const _GUID channel = kind.create(r.pack, r.device, kind.nodeType, index);
            if (channel != GUID_NULL)
                AddLocalServerRelations(channel, kind.nodeType, r.recordArea, r.recordServer);
        }
        return;
    }
    const _GUID child = kind.create(r.pack, r.device, kind.nodeType, index);
    if (child != GUID_NULL && (m_property.*kind.linkToArea)())
        NodeRelationMathod::AddToArea(r.pack, r.LinkArea(), child, kind.nodeType);
}

void CWexlorManager::ReconcileChildren(Reconciliation& r, const std::set<_GUID>& channelSet) {
    for (int k = 0; k < kChildKindCount; ++k) {
        const ChildKind& kind = kChildKinds[k];
        if (!(m_property.*kind.managed)()) continue;
        if (k == kChannels && !channelSet.empty()) {
            ReconcileChannelSet(r, channelSet);
            continue;
        }
        const u32 start = r.fromTree ? kind.CountIn(r.device) : r.recordCounts[k];
        const u16 wanted = r.counts[k];
        for (u32 n = start; n < wanted; ++n) CreateChild(r, kind, static_cast<u16>(n));
        if (wanted < start)
            kind.ForEach(r.device, [&](CLocalNode* child) {
                if ((child->*kind.number)() >= wanted) r.Remove(kind, child);
            });
    }
}

void CWexlorManager::ReconcileChannelSet(Reconciliation& r, const std::set<_GUID>& channelSet) {
    const ChildKind& channels = kChildKinds[kChannels];
    // The device's channels by the index their GUID carries (the first of
    // each index), and the ones no element asks for.
    std::set<u32> wanted;
    for (const _GUID& e : channelSet) wanted.insert(e.Data1);
    std::map<u32, _GUID> byIndex;
    std::vector<_GUID> stale;
    channels.ForEach(r.device, [&](CLocalNode* channel) {
        const _GUID guid = channel->GetGUID();
        byIndex.emplace(guid.Data3, guid);
        if (wanted.count(guid.Data3) == 0) stale.push_back(guid);
    });
    std::set<_GUID> finalSet;
    std::vector<u16> missing;
    for (const _GUID& e : channelSet) {
        const auto found = byIndex.find(e.Data1);
        if (found != byIndex.end())
            finalSet.insert(found->second);
        else if (e.Data1 <= 0xFFFF)  // a wider number matches no channel and makes none
            missing.push_back(static_cast<u16>(e.Data1));
    }
    for (const _GUID& guid : stale) {
        CChannelIterator it(guid);
        if (it.At() != nullptr) r.Remove(channels, it.At());
    }
    for (u16 index : missing) {
        const _GUID channel = CreateCodedChannel(r, index);
        if (channel == GUID_NULL) continue;
        finalSet.insert(channel);
        AddNewNode(channel);
    }
    if (channelSet.size() != finalSet.size()) {
        char text[4096];
        std::snprintf(text, sizeof(text), "DevGUID=%s,SorvinChlGUIDList.size()=%zu,FinalGUIDList.size()=%zu",
                      GUIDToMaskedString(r.device).c_str(), channelSet.size(), finalSet.size());
        BASERT_NormalOutput(text, "WexlorManager", kLineChannelSetMismatch);
        return;
    }
    u32 number = 0;
    for (const _GUID& guid : finalSet) {
        CChannelIterator it(guid);
        if (it.At() == nullptr || it.At()->GetChannelNo() != number)
            SetChannelNo(guid, static_cast<u8>(number));
        ++number;
    }
}

_GUID CWexlorManager::CreateCodedChannel(Reconciliation& r, u16 index) {
    char ids[kCodeKindCount][kCodedIdLength + 1] = {};
    if (!m_gbConfig.noChannelCodes) {
        const std::string& area = m_gbConfig.codeRule.areaCode;
        const std::string& street = m_gbConfig.codeRule.streetCode;
        for (int k = 0; k < kCodeKindCount; ++k) {
            const CodeKind& code = kCodeKinds[k];
            char serial[16] = "";
            const u32 n = r.numbering.Serials(k).TakeFirstFree(kLastSerial);
            if (n != 0) std::snprintf(serial, sizeof(serial), "%07u", n);
            const int length = std::snprintf(ids[k], sizeof(ids[k]), "%s%s%s%s", area.c_str(), street.c_str(),
                                             code.infix, serial);
            if (CLogWrapper::GetLevel() <= kCodeLogLevel) {
                const std::string text = "ret:" + std::to_string(length) + ";strArea:" + area +
                                         ";strStreet:" + street + ";ID:" + serial + ";" + code.label + ":" +
                                         ids[k] + "\n";
                CLogWrapper::Log(kCodeLogLevel, text.c_str(), "WexlorManager", kSetDevicePropertySignature,
                                 code.logLine);
            }
        }
    }
    const u32 keyboardIndex = r.numbering.TakeKeyboardIndex();
    const _GUID channel =
        CChannelMathod::CreateAnalogChannelEx(r.pack, r.device, index, keyboardIndex, ids[0], ids[1]);
    if (channel == GUID_NULL) return GUID_NULL;
    AddChannelRelations(channel, CTypeCheck::NODE_ANALOG_CHANNEL, r.LinkArea(), r.recordServer, r.ownerServer,
                        r.storageServer, r.ownerIsCgu);
    CChannelMathod::SetAppendInfoInPack(r.pack, channel, kMainStreamAppendInfo);
    return channel;
}

bool CWexlorManager::SetDeviceProperty(const _GUID& device, u16 channels, u16 sensors, u16 alarmOuts) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return false;
    Reconciliation r(pack, device, channels, sensors, alarmOuts);
    if (!RoomForChildren(r) || !WriteDeviceCounts(r, true)) return false;
    ReconcileChildren(r, std::set<_GUID>());
    return true;
}

bool CWexlorManager::SetDeviceProperty(const _GUID& device, u16 channels, u16 sensors, u16 alarmOuts,
                                       const _GUID& ownerServer, const _GUID& area,
                                       const _GUID& storageServer, const std::set<_GUID>& channelSet,
                                       bool ownerIsCgu) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return false;
    Reconciliation r(pack, device, channels, sensors, alarmOuts);
    r.fromTree = true;
    r.area = area;
    r.ownerServer = ownerServer;
    r.storageServer = storageServer;
    r.ownerIsCgu = ownerIsCgu;
    CPUIterator stored(device);
    if (const CLocalNode* node = stored.At()) {
        if (ownerServer == GUID_NULL) {
            if (ownerIsCgu)
                node->GetCGUGUID(&r.ownerServer);
            else
                node->GetTransferServerGUID(&r.ownerServer);
        }
        if (storageServer == GUID_NULL) node->GetStorageServerGUID(&r.storageServer);
    }
    if (!RoomForChildren(r) || !WriteDeviceCounts(r, false)) return false;
    ReconcileChildren(r, channelSet);
    return true;
}

bool CWexlorManager::SetChannelNo(const _GUID& channel, u8 number) {
    return BuildNewOrStored(&CChannelMathod::SetNoInPack, &CChannelMathod::SetNo, channel, number);
}

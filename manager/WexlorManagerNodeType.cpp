// CWexlorManager: the node type of a node created in the open package, and
// the routing of append-info texts to devices and channels.
#include "WexlorManager.h"

#include "ChannelMathod.h"
#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "IPChannelMathod.h"
#include "TypeCheck.h"

#include <array>
#include <cstring>

namespace {

// Report line ("./ConfigMathod", line) of a new node without a record.
constexpr int kLineNewNodeNotInPack = 248;

struct ItemNodeType {
    ConfigItemType itemType;
    u32 nodeType;  // 0: the server's own type, in its record
};

constexpr ItemNodeType kItemNodeTypes[] = {
    {ITEM_TYPE_DEVICE, CTypeCheck::NODE_DEVICE},
    {ITEM_TYPE_CHANNEL, CTypeCheck::NODE_ANALOG_CHANNEL},
    {ITEM_TYPE_IPCHANNEL, CTypeCheck::NODE_IP_CHANNEL},
    {ITEM_TYPE_AREA, CTypeCheck::NODE_AREA},
    {ITEM_TYPE_SERVER, 0},
    {ITEM_TYPE_ALARM_OUT, CTypeCheck::NODE_ALARM_OUT},
    {ITEM_TYPE_ALARM_IN, CTypeCheck::NODE_ALARM_IN},
    {ITEM_TYPE_DECODER, CTypeCheck::NODE_DECODER},
    {ITEM_TYPE_TVWALL, CTypeCheck::NODE_TVWALL},
    {ITEM_TYPE_CHANNEL_GROUP, CTypeCheck::NODE_CHANNEL_GROUP},
    {ITEM_TYPE_SOP, CTypeCheck::NODE_SOP},
    {ITEM_TYPE_ALARM_TASK, CTypeCheck::NODE_ALARM_TASK},
    {ITEM_TYPE_ALBUM, CTypeCheck::NODE_ALBUM},
    {ITEM_TYPE_ALARM_OUT_GROUP, CTypeCheck::NODE_ALARM_OUT_GROUP},
    {ITEM_TYPE_EMAIL, CTypeCheck::NODE_EMAIL_RECIPIENT},
    {ITEM_TYPE_ALARM_OUT_570, CTypeCheck::NODE_ALARM_OUT},
    {ITEM_TYPE_ZONE_GROUP, CTypeCheck::NODE_ZONE_GROUP},
    {ITEM_TYPE_COMBINATION_ALARM, CTypeCheck::NODE_COMBINATION_ALARM},
};
constexpr size_t kTypedItems = sizeof(kItemNodeTypes) / sizeof(kItemNodeTypes[0]);

// Where a server record holds the server's node type.
constexpr u32 kServerTypeOffset = 464;

// The item types of the table, as the package look-up takes them.
constexpr std::array<u32, kTypedItems> typedItemTypes() {
    std::array<u32, kTypedItems> types{};
    for (size_t i = 0; i < kTypedItems; ++i) types[i] = kItemNodeTypes[i].itemType;
    return types;
}
constexpr std::array<u32, kTypedItems> kTypedItemTypes = typedItemTypes();

u32 nodeTypeOf(u32 itemType, const u8* record, u32 recordSize) {
    for (const ItemNodeType& row : kItemNodeTypes) {
        if (row.itemType != itemType) continue;
        if (row.nodeType != 0) return row.nodeType;
        u32 serverType = 0;
        if (recordSize >= kServerTypeOffset + sizeof(serverType))
            std::memcpy(&serverType, record + kServerTypeOffset, sizeof(serverType));
        return serverType;
    }
    return 0;
}

}  // namespace

u32 CWexlorManager::GetNewNodeType(CWexlor* pack, const _GUID& guid) {
    u32 itemType = 0;
    u32 recordSize = 0;
    const u8* record = pack == nullptr ? nullptr
                                       : pack->FindFirstRecordOfTypes(kTypedItemTypes.data(), kTypedItems,
                                                                      guid, &itemType, &recordSize);
    if (record == nullptr) {
        ReportSite{"./ConfigMathod", kLineNewNodeNotInPack}.Report();
        return 0;
    }
    return nodeTypeOf(itemType, record, recordSize);
}

namespace {

// A node of the open package: the in-package setter of its kind.
bool newNodeAppendInfo(CWexlor* pack, const _GUID& node, const char* text) {
    const u32 type = CWexlorManager::GetNewNodeType(pack, node);
    if (type == CTypeCheck::NODE_IP_CHANNEL) return CIPChannelMathod::SetAppendInfoInPack(pack, node, text);
    if (type == CTypeCheck::NODE_ANALOG_CHANNEL) return CChannelMathod::SetAppendInfoInPack(pack, node, text);
    if (!CTypeCheck::IsDeviceType(type)) {
        ReportSite{"WexlorManager", CWexlorManager::kLineAppendInfoNotADevice}.Report();
        return false;
    }
    return DeviceMathod::SetAppendInfoInPack(pack, node, text);
}

// A node of the tree: a device, else an analogue channel.
bool storedNodeAppendInfo(CWexlor* pack, const _GUID& node, const char* text) {
    if (CPUIterator(node).At() != nullptr) return DeviceMathod::SetAppendInfo(pack, node, text);
    if (CChannelIterator(node).At() != nullptr) return CChannelMathod::SetAppendInfo(pack, node, text);
    ReportSite{"WexlorManager", CWexlorManager::kLineAppendInfoNotInTree}.Report();
    return false;
}

}  // namespace

bool CWexlorManager::SetNodeAppendInfo(const _GUID& node, const char* text) {
    return BuildNewOrStored(&newNodeAppendInfo, &storedNodeAppendInfo, node, text);
}

// CWexlorManager: the type of a node created in the open package, from the
// first record of it among the package's node items, whatever their op.
// Covers the channel and device items for now.
#include "WexlorManager.h"

#include "ConfigMathod.h"
#include "ReportSite.h"
#include "TypeCheck.h"

#include <cstring>

namespace {

// Report line of a new node the package does not type ("./ConfigMathod").
constexpr int kLineNewNodeNotTyped = 248;

struct NewNodeKind {
    ConfigItemType itemType;
    u32 nodeType;
};
constexpr NewNodeKind kNewNodeKinds[] = {
    {ITEM_TYPE_DEVICE, CTypeCheck::NODE_DEVICE},
    {ITEM_TYPE_CHANNEL, CTypeCheck::NODE_ANALOG_CHANNEL},
    {ITEM_TYPE_IPCHANNEL, CTypeCheck::NODE_IP_CHANNEL},
};

u32 nodeTypeOfItem(u32 itemType) {
    for (const NewNodeKind& kind : kNewNodeKinds)
        if (kind.itemType == itemType) return kind.nodeType;
    return 0;
}

}  // namespace

u32 CWexlorManager::GetNewNodeType(CWexlor* pack, const _GUID& guid) {
    for (PackItemIterator items(pack); items.HasNext();) {
        ConfigItem* item = items.Next();
        PackItemReader reader(item);
        const u32 nodeType = nodeTypeOfItem(reader.GetType());
        if (nodeType == 0) continue;
        while (reader.HasNext())
            if (std::memcmp(reader.Next<u8>(), &guid, sizeof(guid)) == 0) return nodeType;
    }
    ReportSite{"./ConfigMathod", kLineNewNodeNotTyped}.Report();
    return 0;
}

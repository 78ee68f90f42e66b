// CWexlorManager: device creation, device setters and device links.
#include "WexlorManager.h"

#include "BaseRuntime.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "UserRightMathod.h"
#include "VolumeSets.h"

namespace {

constexpr u32 kDeviceNode = 257;
constexpr u32 kChannelNode = 129;
constexpr u32 kTransferServer = 33;
constexpr u32 kStorageServer = 34;
constexpr u32 kCGUServer = 43;
constexpr u32 kCGUDeviceType = 268;  // its owner link names a CGU server

void report(int line) { BASERT_AbnormalOutput("ASSERT", "WexlorManager", line); }

// Calls `link(child)` for every child of the device an iterator yields.
template <class Iterator, class Link>
void forChildren(const _GUID& device, Link link) {
    Iterator it(device);
    while (it.HasNext()) link(it.GetNext());
}

}  // namespace

_GUID CWexlorManager::Created(const _GUID& guid) {
    if (guid != GUID_NULL) AddNewNode(guid);
    return guid;
}

CLocalNode* CWexlorManager::SystemTypeNode(int noneLine, int manyLine) {
    COneTypeIterator it(m_property.GetSystemType());
    CLocalNode* first = it.GetNext();
    if (first == nullptr) {
        report(noneLine);
        return nullptr;
    }
    if (it.HasNext()) report(manyLine);
    return first;
}

_GUID CWexlorManager::CreateDevice(const char* name, u32 deviceType, const _GUID& area) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID server = m_property.GetLocalServerGUID();
    const _GUID device = Created(DeviceMathod::Create(pack, name, deviceType, area, server, GUID_NULL));
    if (device == GUID_NULL) return GUID_NULL;
    const bool linkArea = m_property.LinkDeviceToArea();
    if (linkArea) NodeRelationMathod::AddToArea(pack, area, device, kDeviceNode);
    if (m_property.LinkDeviceToLocalServer()) {
        CLocalNode* owner = SystemTypeNode(kLineNoSystemNodeForDevice, kLineManySystemNodesForDevice);
        if (owner != nullptr)
            NodeRelationMathod::AddToServer(pack, owner->GetGUID(), owner->GetNodeType(), device, kDeviceNode);
    }
    UserRightMathod::AddNewDeviceRights(pack, device, linkArea ? area : GUID_NULL, this);
    return device;
}

_GUID CWexlorManager::CreateDevice(const char* name, u32 deviceType, const _GUID& area,
                                   const _GUID& ownerServer, const _GUID& storageServer, const _GUID& sop) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID server = m_property.GetLocalServerGUID();
    const _GUID device = Created(DeviceMathod::Create(pack, name, deviceType, area, server, sop));
    if (device == GUID_NULL) return GUID_NULL;
    const bool linkArea = m_property.LinkDeviceToArea();
    if (linkArea) NodeRelationMathod::AddToArea(pack, area, device, kDeviceNode);
    if (m_property.LinkDeviceToLocalServer()) {
        if (ownerServer != GUID_NULL)
            NodeRelationMathod::AddToServer(pack, ownerServer,
                                            deviceType == kCGUDeviceType ? kCGUServer : kTransferServer,
                                            device, kDeviceNode);
        if (storageServer != GUID_NULL)
            NodeRelationMathod::AddToServer(pack, storageServer, kStorageServer, device, kDeviceNode);
    }
    UserRightMathod::AddNewDeviceRights(pack, device, linkArea ? area : GUID_NULL, this);
    return device;
}

void CWexlorManager::AddLocalServerRelations(const _GUID& node, u32 nodeType, const _GUID& area,
                                             const _GUID& server) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return;
    const bool linkArea = m_property.LinkChannelToArea();
    if (linkArea) NodeRelationMathod::AddToArea(pack, area, node, nodeType);
    if (m_property.LinkChannelToLocalServer()) {
        CLocalNode* owner = SystemTypeNode(kLineNoSystemNodeForChannel, kLineManySystemNodesForChannel);
        if (owner != nullptr) {
            NodeRelationMathod::AddToServer(pack, owner->GetGUID(), owner->GetNodeType(), node, nodeType);
            const _GUID group = VOLSET_GetDefaultDisDiskGroup(owner->GetGUID());
            NodeRelationMathod::WriteStorageLink(pack, GUID_NULL, node, group, ITEM_OP_CREATE);
        }
    }
    UserRightMathod::AddNewChannelRights(pack, node, linkArea ? area : GUID_NULL, server, this);
}

void CWexlorManager::AddChannelRelations(const _GUID& node, u32 nodeType, const _GUID& area,
                                         const _GUID& server, const _GUID& ownerServer,
                                         const _GUID& storageServer, bool ownerIsCgu) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return;
    const bool linkArea = m_property.LinkChannelToArea();
    if (linkArea) NodeRelationMathod::AddToArea(pack, area, node, nodeType);
    if (m_property.LinkChannelToLocalServer()) {
        if (ownerServer != GUID_NULL)
            NodeRelationMathod::AddToServer(pack, ownerServer, ownerIsCgu ? kCGUServer : kTransferServer,
                                            node, nodeType);
        if (storageServer != GUID_NULL) {
            NodeRelationMathod::AddToServer(pack, storageServer, kStorageServer, node, nodeType);
            const _GUID group = VOLSET_GetDefaultDisDiskGroup(storageServer);
            if (group != GUID_NULL)
                NodeRelationMathod::WriteStorageLink(pack, GUID_NULL, node, group, ITEM_OP_CREATE);
        }
    }
    UserRightMathod::AddNewChannelRights(pack, node, linkArea ? area : GUID_NULL, server, this);
}

// ---- setters ----

bool CWexlorManager::SetDeviceIPPort(const _GUID& device, const char* ip, u16 port, const char* secondAddress) {
    return TreeOrPack(
        device, [&](CWexlor* p) { return DeviceMathod::SetIPPortInPack(p, device, ip, port, secondAddress); },
        [&](CWexlor* p) { return DeviceMathod::SetIPPort(p, device, ip, port, secondAddress); });
}

bool CWexlorManager::SetDeviceSN(const _GUID& device, const char* sn) {
    if (sn == nullptr) return false;  // no serial number to set
    return SetDeviceIPPort(device, sn, 0, nullptr);
}

bool CWexlorManager::SetDeviceManufacturer(const _GUID& device, u32 manufacturer) {
    return TreeOrPack(
        device, [&](CWexlor* p) { return DeviceMathod::SetManufacturerInPack(p, device, manufacturer); },
        [&](CWexlor* p) { return DeviceMathod::SetManufacturer(p, device, manufacturer); });
}

bool CWexlorManager::SetDeviceUserNamePSW(const _GUID& device, const char* user, const char* password) {
    return TreeOrPack(
        device, [&](CWexlor* p) { return DeviceMathod::SetUserPasswordInPack(p, device, user, password); },
        [&](CWexlor* p) { return DeviceMathod::SetUserPassword(p, device, user, password); });
}

bool CWexlorManager::SetDeviceHighestLiveStream(const _GUID& device, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream) {
    return TreeOrPack(
        device, [&](CWexlor* p) { return DeviceMathod::SetHighestLiveStreamInPack(p, device, stream); },
        [&](CWexlor* p) { return DeviceMathod::SetHighestLiveStream(p, device, stream); });
}

bool CWexlorManager::SetDeviceType(const _GUID& device, u32 deviceType) {
    return WithPack([&](CWexlor* p) { return DeviceMathod::SetType(p, device, deviceType); });
}

bool CWexlorManager::SetDeviceName(const _GUID& device, const char* name) {
    return WithPack([&](CWexlor* p) { return DeviceMathod::SetName(p, device, name); });
}

bool CWexlorManager::SetDeviceGB28181Info(const _GUID& device, const char* gb28181Id, const char* gat1400Id,
                                          const char* upperGB28181Id, const char* upperGAT1400Id,
                                          const char* text, const _GUID& gb28181GUID) {
    return TreeOrPack(
        device,
        [&](CWexlor* p) {
            return DeviceMathod::SetGB28181InfoInPack(p, device, gb28181Id, gat1400Id, upperGB28181Id,
                                                      upperGAT1400Id, text, gb28181GUID);
        },
        [&](CWexlor* p) {
            return DeviceMathod::SetGB28181Info(p, device, gb28181Id, upperGB28181Id, upperGAT1400Id, text,
                                                gb28181GUID);
        });
}

bool CWexlorManager::SetDeviceModelVersion(const _GUID& device, const char* model, const char* version) {
    return TreeOrPack(
        device, [&](CWexlor* p) { return DeviceMathod::SetModelVersionInPack(p, device, model, version); },
        [&](CWexlor* p) { return DeviceMathod::SetModelVersion(p, device, model, version); });
}

bool CWexlorManager::ModifyDeviceSop(const _GUID& device, const _GUID& sop) {
    return WithPack([&](CWexlor* p) { return DeviceMathod::SetSop(p, device, sop); });
}

bool CWexlorManager::ModifyDeviceUpperGB28181ID(const _GUID& device, const char* id) {
    return WithPack([&](CWexlor* p) { return DeviceMathod::SetUpperGB28181Id(p, device, id); });
}

bool CWexlorManager::ModifyDeviceUpperGAT1400ID(const _GUID& device, const char* id) {
    return WithPack([&](CWexlor* p) { return DeviceMathod::SetUpperGAT1400Id(p, device, id); });
}

bool CWexlorManager::ModifyDeviceGAT1400ID(const _GUID& device, const char* id) {
    return WithPack([&](CWexlor* p) { return DeviceMathod::SetGAT1400Id(p, device, id); });
}

// ---- device links ----

bool CWexlorManager::SetDevicTransfer(const _GUID& device, const _GUID& server) {
    return WithPack([&](CWexlor* p) {
        forChildren<CDevCHIterator>(device, [&](CLocalNode* channel) {
            NodeRelationMathod::AddToServer(p, server, kTransferServer, channel->GetGUID(), kChannelNode);
        });
        return NodeRelationMathod::AddToServer(p, server, kTransferServer, device, kDeviceNode);
    });
}

bool CWexlorManager::ModifyDevicTransfer(const _GUID& device, const _GUID& server) {
    return WithPack([&](CWexlor* p) {
        forChildren<CDevCHIterator>(device, [&](CLocalNode* channel) {
            NodeRelationMathod::MoveToServer(p, server, channel->GetGUID());
        });
        return NodeRelationMathod::MoveToServer(p, server, device);
    });
}

bool CWexlorManager::ModifyDevicCGU(const _GUID& device, const _GUID& server) {
    return ModifyDevicTransfer(device, server);  // the move picks the old link by server kind
}

bool CWexlorManager::ModifyDevicStorageServer(const _GUID& device, const _GUID& server) {
    return WithPack([&](CWexlor* p) {
        forChildren<CDevCHIterator>(device, [&](CLocalNode* channel) {
            NodeRelationMathod::MoveToServer(p, server, channel->GetGUID());
            const _GUID group = VOLSET_GetDefaultDisDiskGroup(server);
            if (group != GUID_NULL)
                NodeRelationMathod::WriteStorageLink(p, GUID_NULL, channel->GetGUID(), group, ITEM_OP_CREATE);
        });
        return NodeRelationMathod::MoveToServer(p, server, device);
    });
}

namespace {

// Removes the device's link to one of its servers from the device, from its
// channels and, with `allChildren`, from its alarm inputs and outputs.
bool deleteServerLinks(CWexlor* pack, const _GUID& device,
                       bool (CLocalNode::*serverOf)(_GUID*) const, bool allChildren) {
    CPUIterator it(device);
    _GUID server = GUID_NULL;
    if (it.At() == nullptr || !(it.At()->*serverOf)(&server) || server == GUID_NULL) return false;
    auto unlink = [&](CLocalNode* child) {
        NodeRelationMathod::DeleteServerRelation(pack, server, child->GetGUID());
    };
    forChildren<CDevCHIterator>(device, unlink);
    if (allChildren) {
        forChildren<CDevSensorIterator>(device, unlink);
        forChildren<CDevAlarmOutIterator>(device, unlink);
    }
    return NodeRelationMathod::DeleteServerRelation(pack, server, device);
}

}  // namespace

bool CWexlorManager::DeleteDevicStorageServer(const _GUID& device) {
    return WithPack([&](CWexlor* p) { return deleteServerLinks(p, device, &CLocalNode::GetStorageServerGUID, false); });
}

bool CWexlorManager::DeleteDevicTransfer(const _GUID& device) {
    return WithPack([&](CWexlor* p) { return deleteServerLinks(p, device, &CLocalNode::GetTransferServerGUID, true); });
}

bool CWexlorManager::DeleteDevicCGU(const _GUID& device) {
    return WithPack([&](CWexlor* p) { return deleteServerLinks(p, device, &CLocalNode::GetCGUGUID, true); });
}

bool CWexlorManager::ModifyDeviceArea(const _GUID& device, const _GUID& area) {
    return WithPack([&](CWexlor* p) {
        // Device and target are checked before anything is appended.
        DeviceRecord stored;
        if (!DeviceMathod::GetExisting(device, &stored) || !NodeRelationMathod::AreaExists(p, area)) return false;
        auto move = [&](CLocalNode* child) { NodeRelationMathod::MoveNodeToArea(p, child, area); };
        forChildren<CDevCHIterator>(device, move);
        forChildren<CDevSensorIterator>(device, move);
        forChildren<CDevAlarmOutIterator>(device, move);
        return DeviceMathod::SetArea(p, device, area);
    });
}

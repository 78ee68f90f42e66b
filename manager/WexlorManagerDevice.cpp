// CWexlorManager: device creation, device setters and device links.
#include "WexlorManager.h"

#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "TypeCheck.h"
#include "UserRightMathod.h"
#include "VolumeSets.h"

using ConfigMathod::ForEachNode;

_GUID CWexlorManager::LinkNewDevice(CWexlor* pack, const _GUID& device, const _GUID& area,
                                    const DeviceOwners* owners) {
    if (device == GUID_NULL) return GUID_NULL;
    const bool linkArea = m_property.LinkDeviceToArea();
    if (linkArea) NodeRelationMathod::AddToArea(pack, area, device, CTypeCheck::NODE_DEVICE);
    if (m_property.LinkDeviceToLocalServer()) {
        if (owners == nullptr) {
            CLocalNode* owner = SystemTypeNode(kLineNoSystemNodeForDevice, kLineManySystemNodesForDevice);
            if (owner != nullptr)
                NodeRelationMathod::AddToServer(pack, owner->GetGUID(), owner->GetNodeType(), device,
                                                CTypeCheck::NODE_DEVICE);
        } else {
            if (owners->owner != GUID_NULL)
                NodeRelationMathod::AddToServer(
                    pack, owners->owner,
                    owners->ownerIsCgu ? CTypeCheck::NODE_CGU_SERVER : CTypeCheck::NODE_TRANSFER_SERVER,
                    device, CTypeCheck::NODE_DEVICE);
            if (owners->storage != GUID_NULL)
                NodeRelationMathod::AddToServer(pack, owners->storage, CTypeCheck::NODE_STORAGE_SERVER,
                                                device, CTypeCheck::NODE_DEVICE);
        }
    }
    UserRightMathod::AddNewDeviceRights(pack, device, linkArea ? area : GUID_NULL, this);
    return device;
}

_GUID CWexlorManager::CreateDevice(const char* name, u32 deviceType, const _GUID& area) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID server = m_property.GetLocalServerGUID();
    const _GUID device = Created(DeviceMathod::Create(pack, name, deviceType, area, server, GUID_NULL));
    return LinkNewDevice(pack, device, area, nullptr);
}

_GUID CWexlorManager::CreateDevice(const char* name, u32 deviceType, const _GUID& area,
                                   const _GUID& ownerServer, const _GUID& storageServer, const _GUID& sop) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID server = m_property.GetLocalServerGUID();
    const _GUID device = Created(DeviceMathod::Create(pack, name, deviceType, area, server, sop));
    const DeviceOwners owners{ownerServer, storageServer, deviceType == CTypeCheck::NODE_CGU_DEVICE};
    return LinkNewDevice(pack, device, area, &owners);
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
            NodeRelationMathod::AddToServer(
                pack, ownerServer,
                ownerIsCgu ? CTypeCheck::NODE_CGU_SERVER : CTypeCheck::NODE_TRANSFER_SERVER, node, nodeType);
        if (storageServer != GUID_NULL) {
            NodeRelationMathod::AddToServer(pack, storageServer, CTypeCheck::NODE_STORAGE_SERVER, node,
                                            nodeType);
            const _GUID group = VOLSET_GetDefaultDisDiskGroup(storageServer);
            if (group != GUID_NULL)
                NodeRelationMathod::WriteStorageLink(pack, GUID_NULL, node, group, ITEM_OP_CREATE);
        }
    }
    UserRightMathod::AddNewChannelRights(pack, node, linkArea ? area : GUID_NULL, server, this);
}

// ---- setters ----

namespace {

bool setDeviceSN(CWexlor* pack, const _GUID& device, const char* sn, bool inPack) {
    if (sn == nullptr) return false;  // no serial number to set
    return inPack ? DeviceMathod::SetIPPortInPack(pack, device, sn, 0, nullptr)
                  : DeviceMathod::SetIPPort(pack, device, sn, 0, nullptr);
}

bool setDeviceSNInPack(CWexlor* pack, const _GUID& device, const char* sn) {
    return setDeviceSN(pack, device, sn, true);
}

bool setDeviceSNInTree(CWexlor* pack, const _GUID& device, const char* sn) {
    return setDeviceSN(pack, device, sn, false);
}

// The node-tree GB28181 setter leaves the stored gat1400Id.
bool setGB28181InfoInTree(CWexlor* pack, const _GUID& device, const char* gb28181Id, const char*,
                          const char* upperGB28181Id, const char* upperGAT1400Id, const char* text,
                          const _GUID& gb28181GUID) {
    return DeviceMathod::SetGB28181Info(pack, device, gb28181Id, upperGB28181Id, upperGAT1400Id, text,
                                        gb28181GUID);
}

// ---- device links ----

bool setTransfer(CWexlor* pack, const _GUID& device, const _GUID& server) {
    ForEachNode<CDevCHIterator>(device, [&](CLocalNode* channel) {
        NodeRelationMathod::AddToServer(pack, server, CTypeCheck::NODE_TRANSFER_SERVER, channel->GetGUID(),
                                        CTypeCheck::NODE_ANALOG_CHANNEL);
    });
    return NodeRelationMathod::AddToServer(pack, server, CTypeCheck::NODE_TRANSFER_SERVER, device,
                                           CTypeCheck::NODE_DEVICE);
}

// The move picks the old link by the new server's kind, so one move
// serves transfer and CGU servers.
bool moveToServer(CWexlor* pack, const _GUID& device, const _GUID& server) {
    ForEachNode<CDevCHIterator>(device, [&](CLocalNode* channel) {
        NodeRelationMathod::MoveToServer(pack, server, channel->GetGUID());
    });
    return NodeRelationMathod::MoveToServer(pack, server, device);
}

bool moveToStorageServer(CWexlor* pack, const _GUID& device, const _GUID& server) {
    ForEachNode<CDevCHIterator>(device, [&](CLocalNode* channel) {
        NodeRelationMathod::MoveToServer(pack, server, channel->GetGUID());
        const _GUID group = VOLSET_GetDefaultDisDiskGroup(server);
        if (group != GUID_NULL)
            NodeRelationMathod::WriteStorageLink(pack, GUID_NULL, channel->GetGUID(), group, ITEM_OP_CREATE);
    });
    return NodeRelationMathod::MoveToServer(pack, server, device);
}

// Removes the device's link to one of its servers from the device, from its
// channels and, with `allChildren`, from its alarm inputs and outputs.
bool deleteServerLinks(CWexlor* pack, const _GUID& device, bool (CLocalNode::*serverOf)(_GUID*) const,
                       bool allChildren) {
    CPUIterator it(device);
    _GUID server = GUID_NULL;
    if (it.At() == nullptr || !(it.At()->*serverOf)(&server) || server == GUID_NULL) return false;
    auto unlink = [&](CLocalNode* child) {
        NodeRelationMathod::DeleteServerRelation(pack, server, child->GetGUID());
    };
    ForEachNode<CDevCHIterator>(device, unlink);
    if (allChildren) {
        ForEachNode<CDevSensorIterator>(device, unlink);
        ForEachNode<CDevAlarmOutIterator>(device, unlink);
    }
    return NodeRelationMathod::DeleteServerRelation(pack, server, device);
}

bool deleteStorageServer(CWexlor* pack, const _GUID& device) {
    return deleteServerLinks(pack, device, &CLocalNode::GetStorageServerGUID, false);
}

bool deleteTransfer(CWexlor* pack, const _GUID& device) {
    return deleteServerLinks(pack, device, &CLocalNode::GetTransferServerGUID, true);
}

bool deleteCGU(CWexlor* pack, const _GUID& device) {
    return deleteServerLinks(pack, device, &CLocalNode::GetCGUGUID, true);
}

bool moveToArea(CWexlor* pack, const _GUID& device, const _GUID& area) {
    // Device and target are checked before anything is appended.
    DeviceRecord stored;
    if (!DeviceMathod::kFamily.ReadStored(device, &stored) || !NodeRelationMathod::AreaExists(pack, area))
        return false;
    auto move = [&](CLocalNode* child) { NodeRelationMathod::MoveNodeToArea(pack, child, area); };
    ForEachNode<CDevCHIterator>(device, move);
    ForEachNode<CDevSensorIterator>(device, move);
    ForEachNode<CDevAlarmOutIterator>(device, move);
    return DeviceMathod::SetArea(pack, device, area);
}

}  // namespace

bool CWexlorManager::SetDeviceIPPort(const _GUID& device, const char* ip, u16 port,
                                     const char* secondAddress) {
    return BuildNewOrStored(&DeviceMathod::SetIPPortInPack, &DeviceMathod::SetIPPort, device, ip, port,
                            secondAddress);
}

bool CWexlorManager::SetDeviceSN(const _GUID& device, const char* sn) {
    return BuildNewOrStored(&setDeviceSNInPack, &setDeviceSNInTree, device, sn);
}

bool CWexlorManager::SetDeviceManufacturer(const _GUID& device, u32 manufacturer) {
    return BuildNewOrStored(&DeviceMathod::SetManufacturerInPack, &DeviceMathod::SetManufacturer, device,
                            manufacturer);
}

bool CWexlorManager::SetDeviceUserNamePSW(const _GUID& device, const char* user, const char* password) {
    return BuildNewOrStored(&DeviceMathod::SetUserPasswordInPack, &DeviceMathod::SetUserPassword, device,
                            user, password);
}

bool CWexlorManager::SetDeviceHighestLiveStream(const _GUID& device,
                                                DROVAK_DEFINE::PRAVET_STREAM_TYPE stream) {
    return BuildNewOrStored(&DeviceMathod::SetHighestLiveStreamInPack, &DeviceMathod::SetHighestLiveStream,
                            device, static_cast<u32>(stream));
}

bool CWexlorManager::SetDeviceType(const _GUID& device, u32 deviceType) {
    return Build(&DeviceMathod::SetType, device, deviceType);
}

bool CWexlorManager::SetDeviceName(const _GUID& device, const char* name) {
    return Build(&DeviceMathod::SetName, device, name);
}

bool CWexlorManager::SetDeviceGB28181Info(const _GUID& device, const char* gb28181Id, const char* gat1400Id,
                                          const char* upperGB28181Id, const char* upperGAT1400Id,
                                          const char* text, const _GUID& gb28181GUID) {
    return BuildNewOrStored(&DeviceMathod::SetGB28181InfoInPack, &setGB28181InfoInTree, device, gb28181Id,
                            gat1400Id, upperGB28181Id, upperGAT1400Id, text, gb28181GUID);
}

bool CWexlorManager::SetDeviceModelVersion(const _GUID& device, const char* model, const char* version) {
    return BuildNewOrStored(&DeviceMathod::SetModelVersionInPack, &DeviceMathod::SetModelVersion, device,
                            model, version);
}

bool CWexlorManager::ModifyDeviceSop(const _GUID& device, const _GUID& sop) {
    return Build(&DeviceMathod::SetSop, device, sop);
}

bool CWexlorManager::ModifyDeviceUpperGB28181ID(const _GUID& device, const char* id) {
    return Build(&DeviceMathod::SetUpperGB28181Id, device, id);
}

bool CWexlorManager::ModifyDeviceUpperGAT1400ID(const _GUID& device, const char* id) {
    return Build(&DeviceMathod::SetUpperGAT1400Id, device, id);
}

bool CWexlorManager::ModifyDeviceGAT1400ID(const _GUID& device, const char* id) {
    return Build(&DeviceMathod::SetGAT1400Id, device, id);
}

bool CWexlorManager::SetDevicTransfer(const _GUID& device, const _GUID& server) {
    return Build(&setTransfer, device, server);
}

bool CWexlorManager::ModifyDevicTransfer(const _GUID& device, const _GUID& server) {
    return Build(&moveToServer, device, server);
}

bool CWexlorManager::ModifyDevicCGU(const _GUID& device, const _GUID& server) {
    return Build(&moveToServer, device, server);
}

bool CWexlorManager::ModifyDevicStorageServer(const _GUID& device, const _GUID& server) {
    return Build(&moveToStorageServer, device, server);
}

bool CWexlorManager::DeleteDevicStorageServer(const _GUID& device) {
    return Build(&deleteStorageServer, device);
}

bool CWexlorManager::DeleteDevicTransfer(const _GUID& device) { return Build(&deleteTransfer, device); }

bool CWexlorManager::DeleteDevicCGU(const _GUID& device) { return Build(&deleteCGU, device); }

bool CWexlorManager::ModifyDeviceArea(const _GUID& device, const _GUID& area) {
    return Build(&moveToArea, device, area);
}

// CWexlorManager: areas, area relations and the identities of channels.
#include "WexlorManager.h"

#include "AreaMathod.h"
#include "ChannelMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "TypeCheck.h"

namespace {

// The link of `node` into `area`, with the node's type from the tree.
bool linkStoredNodeToArea(CWexlor* pack, const _GUID& area, const _GUID& node) {
    COneNodeIterator it(node);
    return it.At() != nullptr && NodeRelationMathod::AddToArea(pack, area, node, it->GetNodeType());
}

}  // namespace

bool CWexlorManager::CreateArea(const char* name, const _GUID& parent, bool) {
    return CreateArea_Ex(name, parent) != GUID_NULL;
}

_GUID CWexlorManager::CreateArea_Ex(const char* name, const _GUID& parent) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID area = Created(AreaMathod::Create(pack, name));
    if (area != GUID_NULL) NodeRelationMathod::AddToArea(pack, parent, area, CTypeCheck::NODE_AREA);
    return area;
}

bool CWexlorManager::DeleteArea(const _GUID& area) { return Build(&AreaMathod::Delete, area); }

bool CWexlorManager::SetAreaName(const _GUID& area, const char* name) {
    return Build(&AreaMathod::SetName, area, name);
}

bool CWexlorManager::SetAreaType(const _GUID& area, u32 areaType) {
    return BuildNewOrStored(&AreaMathod::SetTypeInPack, &AreaMathod::SetType, area, areaType);
}

bool CWexlorManager::SetAreaGBid(const _GUID& area, const _GUID& gbGUID) {
    return BuildNewOrStored(&AreaMathod::SetGBidInPack, &AreaMathod::SetGBid, area, gbGUID);
}

bool CWexlorManager::SetAreaGB28181id(const _GUID& area, const char* id) {
    return BuildNewOrStored(&AreaMathod::SetGB28181IdInPack, &AreaMathod::SetGB28181Id, area, id);
}

bool CWexlorManager::SetAreaUpperGB28181id(const _GUID& area, const char* id) {
    return BuildNewOrStored(&AreaMathod::SetUpperGB28181IdInPack, &AreaMathod::SetUpperGB28181Id, area, id);
}

bool CWexlorManager::SetAreaUpperGAT1400id(const _GUID& area, const char* id) {
    return BuildNewOrStored(&AreaMathod::SetUpperGAT1400IdInPack, &AreaMathod::SetUpperGAT1400Id, area, id);
}

bool CWexlorManager::SetAreaGB28181Info(const _GUID& area, _GUID gbGUID, const char* id) {
    return BuildNewOrStored(&AreaMathod::SetGB28181InfoInPack, &AreaMathod::SetGB28181Info, area, gbGUID, id);
}

namespace {

// A node created in the open package is typed from its record there; no
// link is written with type 0.
bool linkNewNodeToArea(CWexlor* pack, const _GUID& area, const _GUID& node) {
    const u32 type = CWexlorManager::GetNewNodeType(pack, node);
    return type != 0 && NodeRelationMathod::AddToArea(pack, area, node, type);
}

}  // namespace

bool CWexlorManager::CreateAreaRelation(const _GUID& area, const _GUID& node) {
    return IsNewNode(node) ? Build(&linkNewNodeToArea, area, node) : Build(&linkStoredNodeToArea, area, node);
}

bool CWexlorManager::ModifyAreaRelation(const _GUID& area, const _GUID& node) {
    return Build(&NodeRelationMathod::MoveToArea, node, area);
}

bool CWexlorManager::SetChannelGB28181id(const _GUID& channel, const char* id) {
    return BuildNewOrStored(&CChannelMathod::SetGB28181IdInPack, &CChannelMathod::SetGB28181Id, channel, id);
}

bool CWexlorManager::SetChannelUpperGB28181id(const _GUID& channel, const char* id) {
    return BuildNewOrStored(&CChannelMathod::SetUpperGB28181IdInPack, &CChannelMathod::SetUpperGB28181Id,
                            channel, id);
}

bool CWexlorManager::SetChannelUpperGAT1400id(const _GUID& channel, const char* id) {
    return BuildNewOrStored(&CChannelMathod::SetUpperGAT1400IdInPack, &CChannelMathod::SetUpperGAT1400Id,
                            channel, id);
}

bool CWexlorManager::ModifyChannelGAT1400ID(const _GUID& channel, const char* id) {
    return Build(&CChannelMathod::SetGAT1400Id, channel, id);
}

bool CWexlorManager::SetRecStream(const _GUID& channel, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream) {
    return BuildNewOrStored(&CChannelMathod::SetRecStreamInPack, &CChannelMathod::SetRecStream, channel,
                            static_cast<u32>(stream));
}

bool CWexlorManager::SetStoragePath(const _GUID& channel, const _GUID& storage) {
    return Build(&CChannelMathod::SetStoragePath, channel, storage);
}

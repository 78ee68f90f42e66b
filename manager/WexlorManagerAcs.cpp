// CWexlorManager: access-control systems, devices, doors and readers.
#include "WexlorManager.h"

#include "AcsMathod.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "TypeCheck.h"

namespace {

// Visits the system's devices, then its doors, then its readers (the walks
// of the system-wide iterators), then the system itself, each with its
// kind in owner links.
template <class Visit>
void forEachOfSystem(const _GUID& system, Visit visit) {
    auto walk = [&visit](CIteratorBase&& it, u32 nodeType) {
        ConfigMathod::ForEachNext(it, [&](CLocalNode* node) { visit(node->GetGUID(), nodeType); });
    };
    walk(CAcsSystemAcsDeviceIterator(system), CTypeCheck::NODE_ACS_DEVICE);
    walk(CAcsSystemAcsDoorIterator(system), CTypeCheck::NODE_ACS_DOOR);
    walk(CAcsSystemAcsReaderIterator(system), CTypeCheck::NODE_ACS_READER);
    visit(system, CTypeCheck::NODE_ACS_SYSTEM);
}

// Owner links from `jsu` to the system and everything under it; the
// system's link answers.
bool linkSystemToJsu(CWexlor* pack, const _GUID& system, const _GUID& jsu) {
    bool result = false;
    forEachOfSystem(system, [&](const _GUID& node, u32 nodeType) {
        result = NodeRelationMathod::AddToServer(pack, jsu, CTypeCheck::NODE_JSU_SERVER, node, nodeType);
    });
    return result;
}

// The system and everything under it moved to `jsu`; the system's move
// answers.
bool moveSystemToJsu(CWexlor* pack, const _GUID& system, const _GUID& jsu) {
    bool result = false;
    forEachOfSystem(
        system, [&](const _GUID& node, u32) { result = NodeRelationMathod::MoveToServer(pack, jsu, node); });
    return result;
}

// A delete whose answer the host does not see: true whenever a package is
// open, the node already absent or not.
bool deleteAcsNode(CWexlor* pack, const _GUID& node, bool (*remove)(CWexlor*, const _GUID&)) {
    remove(pack, node);
    return true;
}

}  // namespace

_GUID CWexlorManager::LinkNewAcsNode(CWexlor* pack, const _GUID& node, const _GUID& jsu, u32 nodeType) {
    if (Created(node) != GUID_NULL && jsu != GUID_NULL)
        NodeRelationMathod::AddToServer(pack, jsu, CTypeCheck::NODE_JSU_SERVER, node, nodeType);
    return node;
}

_GUID CWexlorManager::CreateAcsSystem(const char* name, u32 protocolType, const char* resource,
                                      const _GUID& jsu) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID server = m_property.GetLocalServerGUID();
    return LinkNewAcsNode(pack, AcsSystemMathod::Create(pack, name, protocolType, resource, server), jsu,
                          CTypeCheck::NODE_ACS_SYSTEM);
}

bool CWexlorManager::SetAcsSystemIPPort(const _GUID& system, const char* ip, u16 port) {
    return BuildNewOrStored(&AcsSystemMathod::SetIPPortInPack, &AcsSystemMathod::SetIPPort, system, ip, port);
}

bool CWexlorManager::SetAcsSystemUserNamePSW(const _GUID& system, const char* user, const char* password,
                                             const char* text) {
    return BuildNewOrStored(&AcsSystemMathod::SetUserPasswordInPack, &AcsSystemMathod::SetUserPassword,
                            system, user, password, text);
}

bool CWexlorManager::SetAcsSystemProtocalType(const _GUID& system, u32 type) {
    return Build(&AcsSystemMathod::SetProtocolType, system, type);
}

bool CWexlorManager::SetAcsSystemName(const _GUID& system, const char* name) {
    return Build(&AcsSystemMathod::SetName, system, name);
}

bool CWexlorManager::SetAcsSystemJSU(const _GUID& system, const _GUID& jsu) {
    return Build(&linkSystemToJsu, system, jsu);
}

bool CWexlorManager::ModifyAcsSystemJSU(const _GUID& system, const _GUID& jsu) {
    return Build(&moveSystemToJsu, system, jsu);
}

bool CWexlorManager::ModifyAcsSystemRes(const _GUID& system, const char* resource) {
    return Build(&AcsSystemMathod::SetResource, system, resource);
}

bool CWexlorManager::DeleteAcsSystem(const _GUID& system) { return Build(&AcsSystemMathod::Delete, system); }

_GUID CWexlorManager::CreateAcsDevice(const char* name, u32 deviceValue, const char* deviceText1,
                                      const char* deviceText2, const char* indexText, const char* deviceText4,
                                      const char* deviceText5, const _GUID& system, const _GUID& jsu) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    return LinkNewAcsNode(pack,
                          AcsDeviceMathod::Create(pack, name, deviceValue, deviceText1, deviceText2,
                                                  indexText, deviceText4, deviceText5, system),
                          jsu, CTypeCheck::NODE_ACS_DEVICE);
}

bool CWexlorManager::ModifyAcsDeviceInfo(const _GUID& device, const char* name, u32 deviceValue,
                                         const char* deviceText1, const char* deviceText2,
                                         const char* indexText, const char* deviceText4,
                                         const char* deviceText5, const _GUID& system) {
    return Build(&AcsDeviceMathod::Modify, device, name, deviceValue, deviceText1, deviceText2, indexText,
                 deviceText4, deviceText5, system);
}

bool CWexlorManager::DeleteAcsDevice(const _GUID& device) {
    return Build(&deleteAcsNode, device, &AcsDeviceMathod::Delete);
}

_GUID CWexlorManager::CreateAcsDoor(const char* name, const char* indexText, const _GUID& device,
                                    const char* doorText, const _GUID& jsu) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    return LinkNewAcsNode(pack, AcsDoorMathod::Create(pack, name, indexText, doorText, device), jsu,
                          CTypeCheck::NODE_ACS_DOOR);
}

bool CWexlorManager::ModifyAcsDoorInfo(const _GUID& door, const char* name, const char* indexText,
                                       const _GUID& device, const char* doorText) {
    return Build(&AcsDoorMathod::Modify, door, name, indexText, doorText, device);
}

bool CWexlorManager::DeleteAcsDoor(const _GUID& door) {
    return Build(&deleteAcsNode, door, &AcsDoorMathod::Delete);
}

_GUID CWexlorManager::CreateAcsReader(const char* name, const char* indexText, const char* readerText1,
                                      u32 readerValue, const _GUID& door, const char* readerText2,
                                      const _GUID& jsu) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    return LinkNewAcsNode(
        pack, AcsReaderMathod::Create(pack, name, indexText, readerText1, readerValue, readerText2, door),
        jsu, CTypeCheck::NODE_ACS_READER);
}

bool CWexlorManager::ModifyAcsReaderInfo(const _GUID& reader, const char* name, const char* indexText,
                                         const char* readerText1, u32 readerValue, const _GUID& door,
                                         const char* readerText2) {
    return Build(&AcsReaderMathod::Modify, reader, name, indexText, readerText1, readerValue, readerText2,
                 door);
}

bool CWexlorManager::DeleteAcsReader(const _GUID& reader) {
    return Build(&deleteAcsNode, reader, &AcsReaderMathod::Delete);
}

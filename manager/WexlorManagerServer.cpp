// CWexlorManager: servers, server relations, partition groups and storage
// paths.
#include "WexlorManager.h"

#include "NodeRelationMathod.h"
#include "ServerMathod.h"

_GUID CWexlorManager::CreateServer(const char* name, u32 serverType, u32 createParam, u8 isBackupServer,
                                   u8 cycleRecord1, u8 cycleRecord2) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    return Created(CServerMathod::Create(pack, name, serverType, createParam, isBackupServer, cycleRecord1,
                                         cycleRecord2));
}

bool CWexlorManager::SetServerName(const _GUID& server, const char* name) {
    return Build(&CServerMathod::SetName, server, name);
}

bool CWexlorManager::SetServerIPPort(const _GUID& server, const char* ip, u16 port) {
    return BuildNewOrStored(&CServerMathod::SetIPPortInPack, &CServerMathod::SetIPPort, server, ip, port);
}

bool CWexlorManager::SetServerUserNamePSW(const _GUID& server, const char* user, const char* password) {
    return BuildNewOrStored(&CServerMathod::SetUserPasswordInPack, &CServerMathod::SetUserPassword, server,
                            user, password);
}

bool CWexlorManager::SetGB28181Info(const _GUID& server, const char* text1, const char* text2) {
    return BuildNewOrStored(&CServerMathod::SetGB28181InfoInPack, &CServerMathod::SetGB28181Info, server,
                            text1, text2);
}

bool CWexlorManager::SetIsBackupServer(const _GUID& server, u8 isBackupServer) {
    return Build(&CServerMathod::SetIsBackupServer, server, isBackupServer);
}

bool CWexlorManager::SetCycleRecord(const _GUID& server, u8 cycleRecord1, u8 cycleRecord2) {
    return Build(&CServerMathod::SetCycleRecord, server, cycleRecord1, cycleRecord2);
}

bool CWexlorManager::SetServerMuti(const _GUID& server, const char* mutiInfo) {
    return Build(&CServerMathod::SetServerMuti, server, mutiInfo);
}

bool CWexlorManager::DeleteServer(const _GUID& server) { return Build(&CServerMathod::Delete, server); }

bool CWexlorManager::CreateServerRelation(const _GUID& server, const _GUID& node) {
    return Build(&NodeRelationMathod::CreateServerRelation, server, node);
}

bool CWexlorManager::ModifyServerRelation(const _GUID& server, const _GUID& node) {
    return Build(&NodeRelationMathod::MoveToServer, server, node);
}

bool CWexlorManager::DeleteServerRelation(const _GUID& server, const _GUID& node) {
    return Build(&NodeRelationMathod::DeleteServerRelation, server, node);
}

// A server new in the package gives the type its create record holds; a
// server of the tree its node type. The group is not recorded as created.
_GUID CWexlorManager::CreatePartitionGroup(const _GUID& server, const char* name, bool flag) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    if (!IsNewNode(server)) return CServerMathod::CreatePartitionGroup(pack, server, name, flag);
    const ServerRecord* record = CServerMathod::kFamily.FindInPack(pack, server);
    if (record == nullptr) {
        Report(kLineNoNewServerRecord);
        return GUID_NULL;
    }
    return CServerMathod::CreatePartitionGroupOfType(pack, server, record->serverType, name, flag);
}

bool CWexlorManager::DeletePartitionGroup(const _GUID& group) {
    return Build(&CServerMathod::DeletePartitionGroup, group);
}

bool CWexlorManager::AddPartition(const _GUID& server, const _GUID& group, const _GUID& path) {
    return Build(&CServerMathod::AddPartition, server, group, path);
}

bool CWexlorManager::RemovePartition(const _GUID& path) {
    return Build(&CServerMathod::RemovePartition, path);
}

#include "ServerMathod.h"

#include "AlarmTriggerMathod.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "TypeCheck.h"
#include "VolumeSets.h"

namespace {

using ConfigMathod::FieldValue;
using ConfigMathod::OptionalText;
using ConfigMathod::RequiredText;
using CServerMathod::kFamily;

// Partition groups of libVolumeSets; a group that is not found is not
// reported.
constexpr ConfigMathod::Family<PartitionGroupRecord, CStoragePathGroupIterator> kGroupFamily{
    ConfigMathod::kNoMask, kNoReport};

void report(int line) { ReportSite{"ServerMathod", line}.Report(); }

auto Address(const char* ipAddress, u16 port) {
    return ConfigMathod::IPPort(&ServerRecord::ipAddress, &ServerRecord::port, ipAddress, port);
}

auto Account(const char* userName, const char* password) {
    return ConfigMathod::Account(&ServerRecord::userName, &ServerRecord::password, userName, password);
}

auto GB28181Info(const char* gbText1, const char* gbText2) {
    return [=](ServerRecord& r) {
        OptionalText(&ServerRecord::gbText1, gbText1)(r);
        OptionalText(&ServerRecord::gbText2, gbText2)(r);
        return true;
    };
}

bool storageLink(CWexlor* pack, const _GUID& first, u32 firstType, const _GUID& path, u32 op) {
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_OWNER, op, first, firstType, path,
                                          CTypeCheck::NODE_STORAGE_PATH);
}

bool groupLink(CWexlor* pack, const _GUID& server, u32 serverType, const _GUID& group, u32 op) {
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_OWNER, op, server, serverType, group,
                                          CTypeCheck::NODE_PARTITION_GROUP);
}

// {null, channel, group} removed for every channel of `channels` that
// records into `group`.
void removeStorageLinksOf(CWexlor* pack, CIteratorBase& channels, const _GUID& group) {
    ConfigMathod::ForEachNext(channels, [&](CLocalNode* channel) {
        _GUID storage = GUID_NULL;
        if (channel->GetStorageGUID(&storage) && storage == group)
            NodeRelationMathod::WriteStorageLink(pack, GUID_NULL, channel->GetGUID(), group, ITEM_OP_DELETE);
    });
}

}  // namespace

_GUID CServerMathod::Create(CWexlor* pack, const char* name, u32 serverType, u32 createParam,
                            u8 isBackupServer, u8 cycleRecord1, u8 cycleRecord2) {
    return kFamily.Create(pack, CreateTimeGUID, [&](ServerRecord& r) {
        ConfigMathod::CopyText(r.name, name);
        r.serverType = serverType;
        r.createParam = static_cast<u16>(createParam);
        r.isBackupServer = isBackupServer;
        r.cycleRecord1 = cycleRecord1;
        r.cycleRecord2 = cycleRecord2;
    });
}

bool CServerMathod::SetName(CWexlor* pack, const _GUID& server, const char* name) {
    return kFamily.Stored(pack, server, ServerFieldMask::kName, RequiredText(&ServerRecord::name, name));
}

bool CServerMathod::SetIPPort(CWexlor* pack, const _GUID& server, const char* ipAddress, u16 port) {
    return kFamily.Stored(pack, server, ServerFieldMask::kAddress, Address(ipAddress, port));
}

bool CServerMathod::SetIPPortInPack(CWexlor* pack, const _GUID& server, const char* ipAddress, u16 port) {
    return kFamily.InPack(pack, server, Address(ipAddress, port));
}

bool CServerMathod::SetUserPassword(CWexlor* pack, const _GUID& server, const char* userName,
                                    const char* password) {
    return kFamily.Stored(pack, server, ServerFieldMask::kAccount, Account(userName, password));
}

bool CServerMathod::SetUserPasswordInPack(CWexlor* pack, const _GUID& server, const char* userName,
                                          const char* password) {
    return kFamily.InPack(pack, server, Account(userName, password));
}

bool CServerMathod::SetCycleRecord(CWexlor* pack, const _GUID& server, u8 cycleRecord1, u8 cycleRecord2) {
    return kFamily.Stored(pack, server, ServerFieldMask::kCycleRecord, [=](ServerRecord& r) {
        r.cycleRecord1 = cycleRecord1;
        r.cycleRecord2 = cycleRecord2;
        return true;
    });
}

bool CServerMathod::SetGB28181Info(CWexlor* pack, const _GUID& server, const char* gbText1,
                                   const char* gbText2) {
    return kFamily.Stored(pack, server, ServerFieldMask::kGB28181Info, GB28181Info(gbText1, gbText2));
}

bool CServerMathod::SetGB28181InfoInPack(CWexlor* pack, const _GUID& server, const char* gbText1,
                                         const char* gbText2) {
    return kFamily.InPack(pack, server, GB28181Info(gbText1, gbText2));
}

bool CServerMathod::SetIsBackupServer(CWexlor* pack, const _GUID& server, u8 isBackupServer) {
    return kFamily.Stored(pack, server, ServerFieldMask::kBackupServer,
                          FieldValue(&ServerRecord::isBackupServer, isBackupServer));
}

bool CServerMathod::SetServerMuti(CWexlor* pack, const _GUID& server, const char* mutiInfo) {
    return kFamily.Stored(pack, server, ServerFieldMask::kMutiInfo,
                          RequiredText(&ServerRecord::mutiInfo, mutiInfo));
}

bool CServerMathod::Delete(CWexlor* pack, const _GUID& server) {
    return kFamily.DeleteGuid(pack, server, [pack](CLocalNode* node) {
        const _GUID guid = node->GetGUID();
        AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, guid);
        NodeRelationMathod::RemoveScheduleLinks(pack, node);
    });
}

// ---- partition groups and storage paths ----

_GUID CServerMathod::CreatePartitionGroup(CWexlor* pack, const _GUID& server, const char* name, bool flag) {
    if (pack == nullptr) return GUID_NULL;
    CServerIterator it(server);
    if (it.At() == nullptr) return GUID_NULL;
    return CreatePartitionGroupOfType(pack, server, it->GetNodeType(), name, flag);
}

_GUID CServerMathod::CreatePartitionGroupOfType(CWexlor* pack, const _GUID& server, u32 serverType,
                                                const char* name, bool flag) {
    const _GUID group = kGroupFamily.Create(pack, CreateTimeGUID, [&](PartitionGroupRecord& r) {
        ConfigMathod::CopyText(r.name, name);
        r.groupFlag = flag ? 1 : 0;
    });
    if (group != GUID_NULL) groupLink(pack, server, serverType, group, ITEM_OP_CREATE);
    return group;
}

bool CServerMathod::AddPartition(CWexlor* pack, const _GUID& server, const _GUID& group, const _GUID& path) {
    if (pack == nullptr) return false;
    if (group != GUID_NULL)
        return storageLink(pack, group, CTypeCheck::NODE_PARTITION_GROUP, path, ITEM_OP_CREATE);
    CServerIterator it(server);
    if (it.At() == nullptr) {
        report(kLineAddPartitionNoServer);
        return false;
    }
    return storageLink(pack, server, it->GetNodeType(), path, ITEM_OP_CREATE);
}

bool CServerMathod::RemovePartition(CWexlor* pack, const _GUID& path) {
    if (pack == nullptr) return false;
    if (path == GUID_NULL) {
        report(kLineRemoveNullPath);
        return false;
    }
    CStoragePathIterator it(path);
    CStorageItem* item = it.At();
    if (item == nullptr) return false;
    const _GUID group = item->GetGroupGUID();
    if (group != GUID_NULL)
        return storageLink(pack, group, CTypeCheck::NODE_PARTITION_GROUP, path, ITEM_OP_DELETE);
    CServerIterator server(item->GetServerGUID());
    if (server.At() == nullptr) {
        report(kLinePathServerMissing);
        return false;
    }
    return storageLink(pack, server->GetGUID(), server->GetNodeType(), path, ITEM_OP_DELETE);
}

bool CServerMathod::RemoveGroupStorageLinks(CWexlor* pack, const _GUID& group) {
    if (pack == nullptr) return false;
    if (group == GUID_NULL) {
        report(kLineNullGroup);
        return false;
    }
    CChannelIterator analogue;
    removeStorageLinksOf(pack, analogue, group);
    COneTypeIterator ip(CTypeCheck::NODE_IP_CHANNEL);
    removeStorageLinksOf(pack, ip, group);
    return true;
}

bool CServerMathod::DeletePartitionGroup(CWexlor* pack, const _GUID& group) {
    if (pack == nullptr) return false;
    // Both looked up first, so that a refused delete appends nothing.
    CStoragePathGroupIterator groupIt(group);
    CStorageItem* item = groupIt.At();
    if (item == nullptr) return false;
    CServerIterator server(item->GetServerGUID());
    CLocalNode* owner = server.At();
    if (owner == nullptr) return false;
    return kGroupFamily.Delete(pack, item, [&](CLocalNode*) {
        RemoveGroupStorageLinks(pack, group);
        ConfigMathod::ForEachNode<CGroupStoragePathIterator>(
            group, [pack](CLocalNode* path) { RemovePartition(pack, path->GetGUID()); });
        groupLink(pack, owner->GetGUID(), owner->GetNodeType(), group, ITEM_OP_DELETE);
    });
}

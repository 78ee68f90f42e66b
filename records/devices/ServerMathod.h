// Servers (item 519) with their setters and delete, and the storage under a
// server: partition groups (item 770), the links that attach storage paths
// to a server or a partition group, and the storage links of channels that
// record into a group.
#ifndef WEXLOR_SERVER_MATHOD_H
#define WEXLOR_SERVER_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 519. Bytes no field covers are zero in a created record and carry
// what the tree stored in a modify item.
struct ServerRecord {
    _GUID guid;            // +0
    char name[256];        // +16
    char ipAddress[64];    // +272
    char userName[64];     // +336
    char password[64];     // +400
    u32 serverType;        // +464 node-type code given at creation
    u8 reserved468[800];   // +468
    char mutiInfo[512];    // +1268
    u8 reserved1780[288];  // +1780
    u16 port;              // +2068
    u8 reserved2070[1];    // +2070
    u8 isBackupServer;     // +2071
    u16 createParam;       // +2072
    u8 cycleRecord1;       // +2074
    u8 cycleRecord2;       // +2075
    u32 fieldMask;         // +2076 ServerFieldMask of a modify item
    char gbText1[64];      // +2080
    char gbText2[64];      // +2144
};

// Item 770.
struct PartitionGroupRecord {
    _GUID guid;         // +0
    char name[256];     // +16
    u8 groupFlag;       // +272 0 or 1
    u8 reserved273[3];  // +273
};
#pragma pack(pop)

WEXLOR_RECORD(ServerRecord, ITEM_TYPE_SERVER);
WEXLOR_FIELD_AT(ServerRecord, guid, 0);
WEXLOR_FIELD_AT(ServerRecord, name, 16);
WEXLOR_FIELD_AT(ServerRecord, ipAddress, 272);
WEXLOR_FIELD_AT(ServerRecord, userName, 336);
WEXLOR_FIELD_AT(ServerRecord, password, 400);
WEXLOR_FIELD_AT(ServerRecord, serverType, 464);
WEXLOR_FIELD_AT(ServerRecord, reserved468, 468);
WEXLOR_FIELD_AT(ServerRecord, mutiInfo, 1268);
WEXLOR_FIELD_AT(ServerRecord, reserved1780, 1780);
WEXLOR_FIELD_AT(ServerRecord, port, 2068);
WEXLOR_FIELD_AT(ServerRecord, reserved2070, 2070);
WEXLOR_FIELD_AT(ServerRecord, isBackupServer, 2071);
WEXLOR_FIELD_AT(ServerRecord, createParam, 2072);
WEXLOR_FIELD_AT(ServerRecord, cycleRecord1, 2074);
WEXLOR_FIELD_AT(ServerRecord, cycleRecord2, 2075);
WEXLOR_FIELD_AT(ServerRecord, fieldMask, 2076);
WEXLOR_FIELD_AT(ServerRecord, gbText1, 2080);
WEXLOR_FIELD_AT(ServerRecord, gbText2, 2144);

WEXLOR_RECORD(PartitionGroupRecord, ITEM_TYPE_PARTITION_GROUP);
WEXLOR_FIELD_AT(PartitionGroupRecord, guid, 0);
WEXLOR_FIELD_AT(PartitionGroupRecord, name, 16);
WEXLOR_FIELD_AT(PartitionGroupRecord, groupFlag, 272);
WEXLOR_FIELD_AT(PartitionGroupRecord, reserved273, 273);

// Field groups of ServerRecord::fieldMask; a create item carries 0.
namespace ServerFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kAddress = 0x2;       // ipAddress, port
constexpr u32 kAccount = 0x4;       // userName, password
constexpr u32 kCycleRecord = 0x80;  // shared with kGB28181Info
constexpr u32 kGB28181Info = 0x80;  // gbText1, gbText2
constexpr u32 kBackupServer = 0x4000000;
constexpr u32 kMutiInfo = 0x8000000;
}  // namespace ServerFieldMask

namespace CServerMathod {

// Report lines ("ASSERT", "ServerMathod", line).
constexpr int kLineAddPartitionNoServer = 350;
constexpr int kLineRemoveNullPath = 371;
constexpr int kLinePathServerMissing = 388;
constexpr int kLineNullGroup = 411;

// Servers of the tree; a server that is not found is not reported.
inline constexpr ConfigMathod::Family<ServerRecord, CServerIterator> kFamily{
    offsetof(ServerRecord, fieldMask), kNoReport};

// A new server (519, op 2); a null name is empty, `createParam` keeps its
// low 16 bits. GUID_NULL when nothing was appended.
_GUID Create(CWexlor* pack, const char* name, u32 serverType, u32 createParam, u8 isBackupServer,
             u8 cycleRecord1, u8 cycleRecord2);

// Node-tree setters. SetName and SetServerMuti refuse a null text; the
// others keep a field whose text is null.
bool SetName(CWexlor* pack, const _GUID& server, const char* name);
bool SetIPPort(CWexlor* pack, const _GUID& server, const char* ipAddress, u16 port);
bool SetUserPassword(CWexlor* pack, const _GUID& server, const char* userName, const char* password);
bool SetCycleRecord(CWexlor* pack, const _GUID& server, u8 cycleRecord1, u8 cycleRecord2);
bool SetGB28181Info(CWexlor* pack, const _GUID& server, const char* gbText1, const char* gbText2);
bool SetIsBackupServer(CWexlor* pack, const _GUID& server, u8 isBackupServer);
bool SetServerMuti(CWexlor* pack, const _GUID& server, const char* mutiInfo);
// In-package setters of a server created in the package.
bool SetIPPortInPack(CWexlor* pack, const _GUID& server, const char* ipAddress, u16 port);
bool SetUserPasswordInPack(CWexlor* pack, const _GUID& server, const char* userName, const char* password);
bool SetGB28181InfoInPack(CWexlor* pack, const _GUID& server, const char* gbText1, const char* gbText2);

// The server's alarms, triggers and schedule links, then its own delete
// item; links to what it owns and its partition groups stay. False,
// nothing appended, for a server that is not in the tree.
bool Delete(CWexlor* pack, const _GUID& server);

// A partition group (770, op 2) and its ownership link {server, type,
// group, 139} (524, op 2). CreatePartitionGroup takes the type of the
// server of the tree (GUID_NULL, nothing appended, when there is none);
// CreatePartitionGroupOfType is given it (a server new in the package).
_GUID CreatePartitionGroup(CWexlor* pack, const _GUID& server, const char* name, bool flag);
_GUID CreatePartitionGroupOfType(CWexlor* pack, const _GUID& server, u32 serverType, const char* name,
                                 bool flag);
// Links a storage path to the server (null group) or to the group.
bool AddPartition(CWexlor* pack, const _GUID& server, const _GUID& group, const _GUID& path);
// Removes the link of a storage path to its group or server.
bool RemovePartition(CWexlor* pack, const _GUID& path);
// The channels' storage links into the group, its storage paths' links,
// its ownership link and its own delete item. False, nothing appended,
// when the group or its server is not in the tree.
bool DeletePartitionGroup(CWexlor* pack, const _GUID& group);
// The storage links of the analogue channels, then of the IP channels,
// that record into the group (526, op 3). False for a null group.
bool RemoveGroupStorageLinks(CWexlor* pack, const _GUID& group);

}  // namespace CServerMathod

#endif

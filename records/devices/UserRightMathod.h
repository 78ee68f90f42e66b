// User rights (item 1282): a 64-bit mask of permitted operations per
// (user or user group, node) pair; the source-area link of a user group
// (item 524); the default-right entry points; the right keyword tables.
#ifndef WEXLOR_USER_RIGHT_MATHOD_H
#define WEXLOR_USER_RIGHT_MATHOD_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

#include <cstddef>
#include <map>
#include <string>

class CWexlor;
class CUserNode;
class CWexlorManager;

#pragma pack(push, 1)
// Item 1282.
struct UserRightRecord {
    _GUID userGUID;  // user or user group
    _GUID nodeGUID;  // node the right applies to
    u64 rights;
};
#pragma pack(pop)

WEXLOR_RECORD(UserRightRecord, ITEM_TYPE_USER_RIGHT);
WEXLOR_FIELD_AT(UserRightRecord, userGUID, 0);
WEXLOR_FIELD_AT(UserRightRecord, nodeGUID, 16);
WEXLOR_FIELD_AT(UserRightRecord, rights, 32);

namespace UserRightMathod {

// Keyword -> right bit. Built at load; nothing in the library reads them.
typedef std::map<std::string, u64> RightKeywords;
extern const RightKeywords g_rightKeywords1;  // channel operations
extern const RightKeywords g_rightKeywords2;  // TV wall
extern const RightKeywords g_rightKeywords3;  // targets
extern const RightKeywords g_rightKeywords4;
extern const RightKeywords g_rightKeywords5;

// One right as one record: op 2 (add) or op 4 (modify).
bool AddRight(CWexlor* pack, const _GUID& user, const _GUID& node, const u64& rights);
bool ModifyRight(CWexlor* pack, const _GUID& user, const _GUID& node, const u64& rights);

// Deletes one right with its stored mask (GetRight); false when there is none.
bool DeleteRight(CWexlor* pack, const _GUID& user, const _GUID& node);
// The stored mask of one right. Not kept by this library: always false.
bool GetRight(CUserNode* user, const _GUID& node, u64* out);
// All rights of a user or group, as the user writes them (op 3).
bool ClearRights(CWexlor* pack, const _GUID& user);
// Every group right on a node that is going away, as one op 3 item.
bool RemoveNodeRights(CWexlor* pack, const _GUID& node);

// Source area of a user group: link {group, 134, area, 131} of item 524.
bool AddSourceArea(CWexlor* pack, const _GUID& group, _GUID area);
bool RemoveSourceArea(CWexlor* pack, const _GUID& group, const _GUID& area);
// Replaces the group's stored source area.
bool ModifySourceArea(CWexlor* pack, const _GUID& group, _GUID area);

// Default rights are not computed here: these succeed without writing.
bool SetDefaultRight(CWexlor* pack, const _GUID& user, CWexlorManager* manager);
bool SetDefaultRightInPack(CWexlor* pack, const _GUID& user, bool admin, CWexlorManager* manager);
bool AddNewDeviceRights(CWexlor* pack, const _GUID& node, const _GUID& area, CWexlorManager* manager);
bool AddNewChannelRights(CWexlor* pack, const _GUID& channel, const _GUID& area, const _GUID& server,
                         CWexlorManager* manager);
bool AddNewAlarmInRights(CWexlor* pack, const _GUID& alarmIn, const _GUID& device, const _GUID& area,
                         u16 index, CWexlorManager* manager);
bool AddNewAlarmOutRights(CWexlor* pack, const _GUID& alarmOut, const _GUID& device, const _GUID& area,
                          u16 index, CWexlorManager* manager);
bool AddNewAreaRights(CWexlor* pack, const _GUID& area, CWexlorManager* manager);
bool AddNewDecoderRights(CWexlor* pack, const _GUID& decoder, const _GUID& area, CWexlorManager* manager);

}  // namespace UserRightMathod

#endif

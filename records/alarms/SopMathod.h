// SOPs (item 555, node type 145): named nodes holding a list of actions,
// put in and taken out by action links (item 556). A device names its SOP
// in its own record. Node-tree setters only.
#ifndef WEXLOR_SOP_MATHOD_H
#define WEXLOR_SOP_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 555, ops 2 and 4.
struct SopRecord {
    _GUID guid;      // +0
    char name[256];  // +16
    u32 fieldMask;   // +272 SopFieldMask of a modify item
    u8 reserved[4];  // +276 never written here
};

// Item 556, ops 2 (add) and 3 (remove). Its first 276 bytes are an entry
// of the SOP's action list (SopAction).
struct SopActionLinkRecord {
    _GUID actionGUID;      // +0
    char actionName[256];  // +16
    u32 actionValue;       // +272
    _GUID sopGUID;         // +276
    u8 reserved[8];        // +292
};
#pragma pack(pop)

WEXLOR_RECORD(SopRecord, ITEM_TYPE_SOP);
WEXLOR_FIELD_AT(SopRecord, guid, 0);
WEXLOR_FIELD_AT(SopRecord, name, 16);
WEXLOR_FIELD_AT(SopRecord, fieldMask, 272);
WEXLOR_FIELD_AT(SopRecord, reserved, 276);
WEXLOR_RECORD(SopActionLinkRecord, ITEM_TYPE_SOP_ACTION);
WEXLOR_FIELD_AT(SopActionLinkRecord, actionGUID, 0);
WEXLOR_FIELD_AT(SopActionLinkRecord, actionName, 16);
WEXLOR_FIELD_AT(SopActionLinkRecord, actionValue, 272);
WEXLOR_FIELD_AT(SopActionLinkRecord, sopGUID, 276);
WEXLOR_FIELD_AT(SopActionLinkRecord, reserved, 292);
static_assert(sizeof(SopAction) == offsetof(SopActionLinkRecord, sopGUID), "an action entry heads its link");

// Field groups of SopRecord::fieldMask; a create item carries 0.
namespace SopFieldMask {
constexpr u32 kName = 0x1;
}  // namespace SopFieldMask

namespace CSopMathod {

inline constexpr ConfigMathod::Family<SopRecord, CSopIterator> kFamily{offsetof(SopRecord, fieldMask),
                                                                       ReportSite{"SopMathod", 147}};

// A new SOP (op 2) with a time-stamped GUID; a null name takes "Sop_%u"
// counting from 1 (an empty name stays empty).
_GUID Create(CWexlor* pack, const char* name);
// A new time-stamped action GUID; nothing is appended and the name is not
// used (the action shows in a package once AddAction links it).
_GUID CreateAction(CWexlor* pack, const char* name);

// Node-tree only: false, nothing appended, for an SOP not in the tree. A
// null name is empty.
bool SetName(CWexlor* pack, const _GUID& sop, const char* name);

// Links the action into the SOP (op 2); neither is looked up. A null name
// is empty.
bool AddAction(CWexlor* pack, const _GUID& sop, const _GUID& action, const char* name, u32 value);
// One removal (op 3) per entry of the action in the SOP's action list;
// false only when the SOP is not in the tree.
bool RemoveAction(CWexlor* pack, const _GUID& sop, const _GUID& action);

// The SOP of the tree: the removal of every action it holds, its own
// delete item, then every device of the tree that names it modified to
// name none (mask 0x40000). False, nothing appended, for an SOP not in
// the tree.
bool Delete(CWexlor* pack, const _GUID& sop);

}  // namespace CSopMathod

#endif

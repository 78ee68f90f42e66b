// E-mail recipients (item 568): an address the system sends mail to. The
// texts are replaced as a whole in the tree; there is no in-package setter,
// so a recipient created in the open package cannot be changed in it.
#ifndef WEXLOR_EMAIL_METHOD_H
#define WEXLOR_EMAIL_METHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 568, one record per item, null header GUID.
struct EmailRecord {
    _GUID guid;            // +0   time-stamped
    char mailAddress[64];  // +16  at most 63 characters
    char name[64];         // +80  at most 63 characters
    u32 mailValue;         // +144 as given at creation, never changed
    char mailText[512];    // +148 at most 511 characters
    u32 fieldMask;         // +660 0xFFFFFFFF in every modify item
};
#pragma pack(pop)

WEXLOR_RECORD(EmailRecord, ITEM_TYPE_EMAIL);
WEXLOR_FIELD_AT(EmailRecord, guid, 0);
WEXLOR_FIELD_AT(EmailRecord, mailAddress, 16);
WEXLOR_FIELD_AT(EmailRecord, name, 80);
WEXLOR_FIELD_AT(EmailRecord, mailValue, 144);
WEXLOR_FIELD_AT(EmailRecord, mailText, 148);
WEXLOR_FIELD_AT(EmailRecord, fieldMask, 660);

namespace CEmailMethod {

// Report line ("ASSERT", "EmailMethod", line) of a recipient that is not
// in the tree, or has no record.
constexpr int kLineNotInTree = 105;
// The mask of every modify item: the whole record is the change.
constexpr u32 kModifyMask = 0xFFFFFFFFu;

inline constexpr ConfigMathod::Family<EmailRecord, CEmailIterator> kFamily{
    offsetof(EmailRecord, fieldMask), ReportSite{"EmailMethod", kLineNotInTree}};

// A new recipient (568 op 2); null texts are taken as empty.
_GUID Create(CWexlor* pack, const char* name, const char* address, const char* text, u32 value);
// Node-tree only: the stored record with its three texts replaced. False,
// nothing appended, when a text is null or the recipient is not in the
// tree (reported at line 105).
bool Modify(CWexlor* pack, const _GUID& recipient, const char* name, const char* address, const char* text);
// The recipient's own delete item; false when it is not in the tree.
bool Delete(CWexlor* pack, const _GUID& recipient);

}  // namespace CEmailMethod

#endif

// Users and user groups (item 1281) and the user-schedule link (item 522).
// User records carry no field mask: every modify item holds the whole
// record, and a second change to a user within one package edits the
// record already in the package.
#ifndef WEXLOR_USER_MATHOD_H
#define WEXLOR_USER_MATHOD_H

#include "AccountStore.h"
#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 1281; the same layout for users and user groups.
struct UserRecord {
    _GUID guid;             // +0
    _GUID groupGUID;        // +16  group of a user; null for groups
    char userName[64];      // +32  group name for groups
    char password[64];      // +96
    char macText[24];       // +160 "%02X:%02X:%02X:%02X:%02X:%02X", rest zero
    char email[64];         // +184
    char phone[24];         // +248
    char description[255];  // +272
    u8 passwordChanged;     // +527
    u32 recordKind;         // +528 UserRecordKind
    u32 userKind;           // +532 UserKind
    u32 pwdModify;          // +536
    u8 reserved;            // +540 never written here
    u8 macLimit;            // +541
    u8 rightCtrl;           // +542
    u8 locked;              // +543
    _GUID createID;         // +544 creator
};
#pragma pack(pop)

WEXLOR_RECORD(UserRecord, ITEM_TYPE_USER);
WEXLOR_FIELD_AT(UserRecord, guid, 0);
WEXLOR_FIELD_AT(UserRecord, groupGUID, 16);
WEXLOR_FIELD_AT(UserRecord, userName, 32);
WEXLOR_FIELD_AT(UserRecord, password, 96);
WEXLOR_FIELD_AT(UserRecord, macText, 160);
WEXLOR_FIELD_AT(UserRecord, email, 184);
WEXLOR_FIELD_AT(UserRecord, phone, 248);
WEXLOR_FIELD_AT(UserRecord, description, 272);
WEXLOR_FIELD_AT(UserRecord, passwordChanged, 527);
WEXLOR_FIELD_AT(UserRecord, recordKind, 528);
WEXLOR_FIELD_AT(UserRecord, userKind, 532);
WEXLOR_FIELD_AT(UserRecord, pwdModify, 536);
WEXLOR_FIELD_AT(UserRecord, reserved, 540);
WEXLOR_FIELD_AT(UserRecord, macLimit, 541);
WEXLOR_FIELD_AT(UserRecord, rightCtrl, 542);
WEXLOR_FIELD_AT(UserRecord, locked, 543);
WEXLOR_FIELD_AT(UserRecord, createID, 544);

namespace UserRecordKind {
constexpr u32 kGroup = 0;
constexpr u32 kUser = 1;
}  // namespace UserRecordKind

namespace UserKind {
constexpr u32 kOperator = 2;
constexpr u32 kAdmin = 3;
constexpr u32 kSuperAdmin = 4;
constexpr u32 kGroupFlagged = 5;  // group created with the flag set
constexpr u32 kGroup = 6;
}  // namespace UserKind

namespace UserMathod {

// Users and user groups of the account store; records carry no mask.
inline constexpr ConfigMathod::Family<UserRecord, CUserIterator> kFamily{ConfigMathod::kNoMask, kNoReport};

// New user (recordKind 1, right control on) or group (recordKind 0,
// userKind 5 with the flag, else 6); GUID_NULL when nothing was appended.
_GUID CreateUser(CWexlor* pack, const char* name, const char* password, u32 userKind);
_GUID CreateUserGroup(CWexlor* pack, const char* name, bool flag);

// The user's rights (op 3), then the user itself (op 3).
bool Delete(CWexlor* pack, const _GUID& user);

// Setters. The node-tree variant edits the record in the package when there
// is one, else appends the stored record whole as a modify item; the
// InPack variant only edits the record in the package.
// Name and password: a null text leaves its field; a password different
// from the stored one, or any password with force, sets passwordChanged.
bool SetNamePassword(CWexlor* pack, const _GUID& user, const char* name, const char* password, bool force);
bool SetNamePasswordInPack(CWexlor* pack, const _GUID& user, const char* name, const char* password,
                           bool force);
// Null texts are refused.
bool SetPhone(CWexlor* pack, const _GUID& user, const char* phone);
bool SetPhoneInPack(CWexlor* pack, const _GUID& user, const char* phone);
bool SetEmail(CWexlor* pack, const _GUID& user, const char* email);
bool SetEmailInPack(CWexlor* pack, const _GUID& user, const char* email);
bool SetDescription(CWexlor* pack, const _GUID& user, const char* description);
bool SetDescriptionInPack(CWexlor* pack, const _GUID& user, const char* description);
bool EnableRightCtrl(CWexlor* pack, const _GUID& user, bool enable);
bool EnableRightCtrlInPack(CWexlor* pack, const _GUID& user, bool enable);
bool Lock(CWexlor* pack, const _GUID& user, bool locked);
bool LockInPack(CWexlor* pack, const _GUID& user, bool locked);
// mac: six bytes, stored as text; a null mac is refused.
bool SetMACLimit(CWexlor* pack, const _GUID& user, const u8* mac, bool limit);
bool SetMACLimitInPack(CWexlor* pack, const _GUID& user, const u8* mac, bool limit);
bool SetGroup(CWexlor* pack, const _GUID& user, const _GUID& group);
bool SetGroupInPack(CWexlor* pack, const _GUID& user, const _GUID& group);
bool SetCreateID(CWexlor* pack, const _GUID& user, const _GUID& creator);
bool SetCreateIDInPack(CWexlor* pack, const _GUID& user, const _GUID& creator);
bool SetPwdModify(CWexlor* pack, const _GUID& user, u32 pwdModify);
bool SetPwdModifyInPack(CWexlor* pack, const _GUID& user, u32 pwdModify);

// User schedule: link {user, 134, schedule, 164} of item 522.
bool AddSchedule(CWexlor* pack, const _GUID& user, _GUID schedule);
// Replaces the user's stored schedule; false when the user takes none.
bool ModifySchedule(CWexlor* pack, const _GUID& user, _GUID schedule);
// Removes the link; a null schedule removes the user's stored one.
bool DeleteSchedule(CWexlor* pack, const _GUID& user, const _GUID& schedule);

}  // namespace UserMathod

#endif

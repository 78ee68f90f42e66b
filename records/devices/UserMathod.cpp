#include "UserMathod.h"

#include "AccountStore.h"
#include "ConfigMathod.h"
#include "GuidString.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"

#include <cstring>

namespace UserMathod {

namespace {

const ConfigMathod::Family<UserRecord> kFamily{ITEM_TYPE_USER, ConfigMathod::kNoMask, &GetExisting};

// Setters of the tree: the record already in the package when there is
// one, else the stored record appended whole as a modify item.
template <class Change>
bool changeUser(CWexlor* pack, const _GUID& user, Change change) {
    if (pack == nullptr) return false;
    if (UserRecord* record = FindInPack(pack, user)) return change(*record);
    return ConfigMathod::SetStored(pack, kFamily, user, 0, change);
}

// ---- changes ----

// The stored password (at most the field's bytes) equals `text`.
bool samePassword(const UserRecord& r, const char* text) {
    const size_t stored = strnlen(r.password, sizeof(r.password));
    return std::strlen(text) == stored && std::memcmp(r.password, text, stored) == 0;
}

auto setNamePassword(const char* name, const char* password, bool force) {
    return [=](UserRecord& r) {
        if (name != nullptr) ConfigMathod::CopyText(r.userName, name);
        if (password != nullptr) {
            if (force || !samePassword(r, password)) r.passwordChanged = 1;
            ConfigMathod::CopyText(r.password, password);
        }
        return true;
    };
}

auto setMac(const u8* mac, bool limit) {
    return [mac, limit](UserRecord& r) {
        char text[64] = {0};
        if (!MacToString(mac, text, sizeof(text))) return false;
        std::memcpy(r.macText, text, sizeof(r.macText));
        r.macLimit = limit ? 1 : 0;
        return true;
    };
}

// ---- creation and links ----

template <class Fill>
_GUID create(CWexlor* pack, Fill fill) {
    _GUID guid = GUID_NULL;
    if (pack == nullptr || !CreateTimeGUID(&guid)) return GUID_NULL;
    return ConfigMathod::Create(pack, kFamily, guid, fill);
}

bool scheduleLink(CWexlor* pack, const _GUID& user, const _GUID& schedule, u32 op) {
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, op, user, LinkNodeType::kUser,
                                          schedule, LinkNodeType::kSchedule);
}

}  // namespace

_GUID CreateUser(CWexlor* pack, const char* name, const char* password, u32 userKind) {
    return create(pack, [&](UserRecord& r) {
        ConfigMathod::CopyText(r.userName, name);
        ConfigMathod::CopyText(r.password, password);
        r.recordKind = UserRecordKind::kUser;
        r.userKind = userKind;
        r.rightCtrl = 1;
    });
}

_GUID CreateUserGroup(CWexlor* pack, const char* name, bool flag) {
    return create(pack, [&](UserRecord& r) {
        ConfigMathod::CopyText(r.userName, name);
        r.recordKind = UserRecordKind::kGroup;
        r.userKind = flag ? UserKind::kGroupFlagged : UserKind::kGroup;
        r.rightCtrl = 1;
    });
}

bool GetExisting(const _GUID& user, UserRecord* out) {
    CUserIterator it(user);
    CUserNode* node = it.At();
    return node != nullptr && node->GetItemType() == ITEM_TYPE_USER &&
           ConfigMathod::ReadStoredRecord(node, out);
}

UserRecord* FindInPack(CWexlor* pack, const _GUID& user) {
    return ConfigMathod::FindInPack<UserRecord>(pack, ITEM_TYPE_USER, user);
}

bool Delete(CWexlor* pack, const _GUID& user) {
    // CUserIterator yields only CUserNode objects.
    return ConfigMathod::Delete<CUserIterator>(pack, user, [pack](CLocalNode* node) {
        static_cast<CUserNode*>(node)->SerializeRightsToPack(pack, ITEM_OP_DELETE);
    });
}

bool SetNamePassword(CWexlor* pack, const _GUID& user, const char* name, const char* password, bool force) {
    return changeUser(pack, user, setNamePassword(name, password, force));
}
bool SetNamePasswordInPack(CWexlor* pack, const _GUID& user, const char* name, const char* password,
                           bool force) {
    return kFamily.InPack(pack, user, setNamePassword(name, password, force));
}

bool SetPhone(CWexlor* pack, const _GUID& user, const char* phone) {
    return changeUser(pack, user, ConfigMathod::RequiredText(&UserRecord::phone, phone));
}
bool SetPhoneInPack(CWexlor* pack, const _GUID& user, const char* phone) {
    return kFamily.InPack(pack, user, ConfigMathod::RequiredText(&UserRecord::phone, phone));
}

bool SetEmail(CWexlor* pack, const _GUID& user, const char* email) {
    return changeUser(pack, user, ConfigMathod::RequiredText(&UserRecord::email, email));
}
bool SetEmailInPack(CWexlor* pack, const _GUID& user, const char* email) {
    return kFamily.InPack(pack, user, ConfigMathod::RequiredText(&UserRecord::email, email));
}

bool SetDescription(CWexlor* pack, const _GUID& user, const char* description) {
    return changeUser(pack, user, ConfigMathod::RequiredText(&UserRecord::description, description));
}
bool SetDescriptionInPack(CWexlor* pack, const _GUID& user, const char* description) {
    return kFamily.InPack(pack, user, ConfigMathod::RequiredText(&UserRecord::description, description));
}

bool EnableRightCtrl(CWexlor* pack, const _GUID& user, bool enable) {
    return changeUser(pack, user, ConfigMathod::FieldValue(&UserRecord::rightCtrl, enable));
}
bool EnableRightCtrlInPack(CWexlor* pack, const _GUID& user, bool enable) {
    return kFamily.InPack(pack, user, ConfigMathod::FieldValue(&UserRecord::rightCtrl, enable));
}

bool Lock(CWexlor* pack, const _GUID& user, bool locked) {
    return changeUser(pack, user, ConfigMathod::FieldValue(&UserRecord::locked, locked));
}
bool LockInPack(CWexlor* pack, const _GUID& user, bool locked) {
    return kFamily.InPack(pack, user, ConfigMathod::FieldValue(&UserRecord::locked, locked));
}

bool SetMACLimit(CWexlor* pack, const _GUID& user, const u8* mac, bool limit) {
    return changeUser(pack, user, setMac(mac, limit));
}
bool SetMACLimitInPack(CWexlor* pack, const _GUID& user, const u8* mac, bool limit) {
    return kFamily.InPack(pack, user, setMac(mac, limit));
}

bool SetGroup(CWexlor* pack, const _GUID& user, const _GUID& group) {
    return changeUser(pack, user, ConfigMathod::FieldValue(&UserRecord::groupGUID, group));
}
bool SetGroupInPack(CWexlor* pack, const _GUID& user, const _GUID& group) {
    return kFamily.InPack(pack, user, ConfigMathod::FieldValue(&UserRecord::groupGUID, group));
}

bool SetCreateID(CWexlor* pack, const _GUID& user, const _GUID& creator) {
    return changeUser(pack, user, ConfigMathod::FieldValue(&UserRecord::createID, creator));
}
bool SetCreateIDInPack(CWexlor* pack, const _GUID& user, const _GUID& creator) {
    return kFamily.InPack(pack, user, ConfigMathod::FieldValue(&UserRecord::createID, creator));
}

bool SetPwdModify(CWexlor* pack, const _GUID& user, u32 pwdModify) {
    return changeUser(pack, user, ConfigMathod::FieldValue(&UserRecord::pwdModify, pwdModify));
}
bool SetPwdModifyInPack(CWexlor* pack, const _GUID& user, u32 pwdModify) {
    return kFamily.InPack(pack, user, ConfigMathod::FieldValue(&UserRecord::pwdModify, pwdModify));
}

bool AddSchedule(CWexlor* pack, const _GUID& user, _GUID schedule) {
    return scheduleLink(pack, user, schedule, ITEM_OP_CREATE);
}

bool ModifySchedule(CWexlor* pack, const _GUID& user, _GUID schedule) {
    if (pack == nullptr) return false;
    CUserIterator it(user);
    CUserNode* node = it.At();
    if (node == nullptr || !node->AcceptsSchedule()) return false;
    if (node->HasSchedule()) {
        _GUID stored = GUID_NULL;
        node->GetScheduleGUID(&stored);
        DeleteSchedule(pack, user, stored);
    }
    return AddSchedule(pack, user, schedule);
}

bool DeleteSchedule(CWexlor* pack, const _GUID& user, const _GUID& schedule) {
    if (pack == nullptr) return false;
    if (schedule != GUID_NULL) return scheduleLink(pack, user, schedule, ITEM_OP_DELETE);
    CUserIterator it(user);
    CUserNode* node = it.At();
    _GUID stored = GUID_NULL;
    if (node == nullptr || !node->AcceptsSchedule() || !node->GetScheduleGUID(&stored)) return false;
    return scheduleLink(pack, user, stored, ITEM_OP_DELETE);
}

}  // namespace UserMathod

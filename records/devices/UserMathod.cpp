#include "UserMathod.h"

#include "AccountStore.h"
#include "ConfigMathod.h"
#include "GuidString.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "TypeCheck.h"

#include <cstring>

namespace UserMathod {

namespace {

// ---- changes ----

// The stored password (at most the field's bytes) equals `text`, which is
// read no further than one byte past the field's size.
bool samePassword(const UserRecord& r, const char* text) {
    const size_t stored = strnlen(r.password, sizeof(r.password));
    return strnlen(text, sizeof(r.password) + 1) == stored && std::memcmp(r.password, text, stored) == 0;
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

NodeLinkRecord scheduleLinkOf(const _GUID& user, const _GUID& schedule) {
    return NodeRelationMathod::MakeLink(user, CTypeCheck::NODE_USER, schedule, CTypeCheck::NODE_SCHEDULE);
}

bool scheduleLink(CWexlor* pack, const _GUID& user, const _GUID& schedule, u32 op) {
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, op, user, CTypeCheck::NODE_USER,
                                          schedule, CTypeCheck::NODE_SCHEDULE);
}

}  // namespace

_GUID CreateUser(CWexlor* pack, const char* name, const char* password, u32 userKind) {
    return kFamily.Create(pack, CreateTimeGUID, [&](UserRecord& r) {
        ConfigMathod::CopyText(r.userName, name);
        ConfigMathod::CopyText(r.password, password);
        r.recordKind = UserRecordKind::kUser;
        r.userKind = userKind;
        r.rightCtrl = 1;
    });
}

_GUID CreateUserGroup(CWexlor* pack, const char* name, bool flag) {
    return kFamily.Create(pack, CreateTimeGUID, [&](UserRecord& r) {
        ConfigMathod::CopyText(r.userName, name);
        r.recordKind = UserRecordKind::kGroup;
        r.userKind = flag ? UserKind::kGroupFlagged : UserKind::kGroup;
        r.rightCtrl = 1;
    });
}

bool Delete(CWexlor* pack, const _GUID& user) {
    // CUserIterator yields only CUserNode objects.
    return kFamily.DeleteGuid(pack, user, [pack](CLocalNode* node) {
        static_cast<CUserNode*>(node)->SerializeRightsToPack(pack, ITEM_OP_DELETE);
    });
}

bool SetNamePassword(CWexlor* pack, const _GUID& user, const char* name, const char* password, bool force) {
    return kFamily.StoredOnce(pack, user, setNamePassword(name, password, force));
}
bool SetNamePasswordInPack(CWexlor* pack, const _GUID& user, const char* name, const char* password,
                           bool force) {
    return kFamily.InPack(pack, user, setNamePassword(name, password, force));
}

bool SetPhone(CWexlor* pack, const _GUID& user, const char* phone) {
    return kFamily.StoredOnce(pack, user, ConfigMathod::RequiredText(&UserRecord::phone, phone));
}
bool SetPhoneInPack(CWexlor* pack, const _GUID& user, const char* phone) {
    return kFamily.InPack(pack, user, ConfigMathod::RequiredText(&UserRecord::phone, phone));
}

bool SetEmail(CWexlor* pack, const _GUID& user, const char* email) {
    return kFamily.StoredOnce(pack, user, ConfigMathod::RequiredText(&UserRecord::email, email));
}
bool SetEmailInPack(CWexlor* pack, const _GUID& user, const char* email) {
    return kFamily.InPack(pack, user, ConfigMathod::RequiredText(&UserRecord::email, email));
}

bool SetDescription(CWexlor* pack, const _GUID& user, const char* description) {
    return kFamily.StoredOnce(pack, user, ConfigMathod::RequiredText(&UserRecord::description, description));
}
bool SetDescriptionInPack(CWexlor* pack, const _GUID& user, const char* description) {
    return kFamily.InPack(pack, user, ConfigMathod::RequiredText(&UserRecord::description, description));
}

bool EnableRightCtrl(CWexlor* pack, const _GUID& user, bool enable) {
    return kFamily.StoredOnce(pack, user, ConfigMathod::FieldValue(&UserRecord::rightCtrl, enable));
}
bool EnableRightCtrlInPack(CWexlor* pack, const _GUID& user, bool enable) {
    return kFamily.InPack(pack, user, ConfigMathod::FieldValue(&UserRecord::rightCtrl, enable));
}

bool Lock(CWexlor* pack, const _GUID& user, bool locked) {
    return kFamily.StoredOnce(pack, user, ConfigMathod::FieldValue(&UserRecord::locked, locked));
}
bool LockInPack(CWexlor* pack, const _GUID& user, bool locked) {
    return kFamily.InPack(pack, user, ConfigMathod::FieldValue(&UserRecord::locked, locked));
}

bool SetMACLimit(CWexlor* pack, const _GUID& user, const u8* mac, bool limit) {
    return kFamily.StoredOnce(pack, user, setMac(mac, limit));
}
bool SetMACLimitInPack(CWexlor* pack, const _GUID& user, const u8* mac, bool limit) {
    return kFamily.InPack(pack, user, setMac(mac, limit));
}

bool SetGroup(CWexlor* pack, const _GUID& user, const _GUID& group) {
    return kFamily.StoredOnce(pack, user, ConfigMathod::FieldValue(&UserRecord::groupGUID, group));
}
bool SetGroupInPack(CWexlor* pack, const _GUID& user, const _GUID& group) {
    return kFamily.InPack(pack, user, ConfigMathod::FieldValue(&UserRecord::groupGUID, group));
}

bool SetCreateID(CWexlor* pack, const _GUID& user, const _GUID& creator) {
    return kFamily.StoredOnce(pack, user, ConfigMathod::FieldValue(&UserRecord::createID, creator));
}
bool SetCreateIDInPack(CWexlor* pack, const _GUID& user, const _GUID& creator) {
    return kFamily.InPack(pack, user, ConfigMathod::FieldValue(&UserRecord::createID, creator));
}

bool SetPwdModify(CWexlor* pack, const _GUID& user, u32 pwdModify) {
    return kFamily.StoredOnce(pack, user, ConfigMathod::FieldValue(&UserRecord::pwdModify, pwdModify));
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
    _GUID stored = GUID_NULL;
    const bool hasOld = node->HasSchedule() && node->GetScheduleGUID(&stored);
    const NodeLinkRecord old = scheduleLinkOf(user, stored);
    return ConfigMathod::ReplaceLink(pack, ITEM_TYPE_LINK_CONTAIN, hasOld ? &old : nullptr,
                                     scheduleLinkOf(user, schedule));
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

// CWexlorManager: users, user groups, rights, source areas and user schedules.
#include "WexlorManager.h"

#include "UserMathod.h"
#include "UserRightMathod.h"

// Right control after the create: kept (operators), from the host's system
// type (admins) or off (super admins).
enum class RightCtrl { Keep, FromSystemType, Off };

_GUID CWexlorManager::CreateUserOfKind(const char* name, const char* password, u32 userKind,
                                       RightCtrl rightCtrl) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID user = UserMathod::CreateUser(pack, name, password, userKind);
    if (user == GUID_NULL) return GUID_NULL;
    switch (rightCtrl) {
    case RightCtrl::Keep: break;
    case RightCtrl::FromSystemType:
        UserMathod::EnableRightCtrlInPack(pack, user, m_property.AdminRightCtrl());
        break;
    case RightCtrl::Off: UserMathod::EnableRightCtrlInPack(pack, user, false); break;
    }
    return Created(user);
}

_GUID CWexlorManager::CreateOperatorUser(const char* name, const char* password) {
    return CreateUserOfKind(name, password, UserKind::kOperator, RightCtrl::Keep);
}

_GUID CWexlorManager::CreateAdminUser(const char* name, const char* password) {
    return CreateUserOfKind(name, password, UserKind::kAdmin, RightCtrl::FromSystemType);
}

_GUID CWexlorManager::CreateSuperAdminUser(const char* name, const char* password) {
    return CreateUserOfKind(name, password, UserKind::kSuperAdmin, RightCtrl::Off);
}

_GUID CWexlorManager::CreateUserGroup(const char* name, bool flag) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    return Created(UserMathod::CreateUserGroup(pack, name, flag));
}

// The user setters: in-package builder for a user created in the package,
// node-tree builder (which itself edits a modify item already in the
// package) otherwise.
#define WEXLOR_USER_SETTER(Method, Builder, Params, Args)                                       \
    bool CWexlorManager::Method Params {                                                         \
        return TreeOrPack(                                                                       \
            user, [&](CWexlor* p) { return UserMathod::Builder##InPack Args; },                  \
            [&](CWexlor* p) { return UserMathod::Builder Args; });                               \
    }

WEXLOR_USER_SETTER(SetUserNamePSW, SetNamePassword,
                   (const _GUID& user, const char* name, const char* password, bool force),
                   (p, user, name, password, force))
WEXLOR_USER_SETTER(SetUserPhone, SetPhone, (const _GUID& user, const char* phone), (p, user, phone))
WEXLOR_USER_SETTER(SetUserEmail, SetEmail, (const _GUID& user, const char* email), (p, user, email))
WEXLOR_USER_SETTER(SetUserDescription, SetDescription, (const _GUID& user, const char* description),
                   (p, user, description))
WEXLOR_USER_SETTER(EnableUserRightCtrl, EnableRightCtrl, (const _GUID& user, bool enable), (p, user, enable))
WEXLOR_USER_SETTER(LockUser, Lock, (const _GUID& user, bool locked), (p, user, locked))
WEXLOR_USER_SETTER(SetMACLimit, SetMACLimit, (const _GUID& user, const u8* mac, bool limit),
                   (p, user, mac, limit))
WEXLOR_USER_SETTER(SetUserGroup, SetGroup, (const _GUID& user, const _GUID& group), (p, user, group))
WEXLOR_USER_SETTER(SetCreateID, SetCreateID, (const _GUID& user, const _GUID& creator), (p, user, creator))
WEXLOR_USER_SETTER(SetUserPwdModify, SetPwdModify, (const _GUID& user, u32 value), (p, user, value))

#undef WEXLOR_USER_SETTER

bool CWexlorManager::SetUserDefaultRight(const _GUID& user) {
    return WithPack([&](CWexlor* p) {
        if (!IsNewNode(user)) return UserRightMathod::SetDefaultRight(p, user, this);
        const UserRecord* record = UserMathod::FindInPack(p, user);
        if (record == nullptr) return false;
        return UserRightMathod::SetDefaultRightInPack(p, user, record->userKind == UserKind::kAdmin, this);
    });
}

bool CWexlorManager::DeleteUser(const _GUID& user) {
    return WithPack([&](CWexlor* p) { return UserMathod::Delete(p, user); });
}

bool CWexlorManager::AddUserRight(const _GUID& user, const _GUID& node, const u64& rights) {
    return WithPack([&](CWexlor* p) { return UserRightMathod::AddRight(p, user, node, rights); });
}

bool CWexlorManager::ModifyUserRight(const _GUID& user, const _GUID& node, const u64& rights) {
    return WithPack([&](CWexlor* p) { return UserRightMathod::ModifyRight(p, user, node, rights); });
}

bool CWexlorManager::DeleteUserRight(const _GUID& user, const _GUID& node) {
    return WithPack([&](CWexlor* p) { return UserRightMathod::DeleteRight(p, user, node); });
}

bool CWexlorManager::ClearUserRight(const _GUID& user) {
    return WithPack([&](CWexlor* p) { return UserRightMathod::ClearRights(p, user); });
}

bool CWexlorManager::AddUserGroupSourceArea(const _GUID& group, _GUID area) {
    return WithPack([&](CWexlor* p) { return UserRightMathod::AddSourceArea(p, group, area); });
}

bool CWexlorManager::ModifyUserGroupSourceArea(const _GUID& group, _GUID area) {
    return WithPack([&](CWexlor* p) { return UserRightMathod::ModifySourceArea(p, group, area); });
}

bool CWexlorManager::DeleteUserGroupSourceArea(const _GUID& group, const _GUID& area) {
    return WithPack([&](CWexlor* p) { return UserRightMathod::RemoveSourceArea(p, group, area); });
}

bool CWexlorManager::AddUserSchedule(const _GUID& user, _GUID schedule) {
    return WithPack([&](CWexlor* p) { return UserMathod::AddSchedule(p, user, schedule); });
}

bool CWexlorManager::ModifyUserSchedule(const _GUID& user, _GUID schedule) {
    return WithPack([&](CWexlor* p) { return UserMathod::ModifySchedule(p, user, schedule); });
}

bool CWexlorManager::DeleteUserSchedule(const _GUID& user, const _GUID& schedule) {
    return WithPack([&](CWexlor* p) { return UserMathod::DeleteSchedule(p, user, schedule); });
}

// CWexlorManager: users, user groups, rights, source areas and user schedules.
#include "WexlorManager.h"

#include "UserMathod.h"
#include "UserRightMathod.h"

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

// The user setters: the in-package builder for a user created in the
// package, the node-tree builder (which itself edits a modify item already
// in the package) otherwise.
bool CWexlorManager::SetUserNamePSW(const _GUID& user, const char* name, const char* password, bool force) {
    return BuildNewOrStored(&UserMathod::SetNamePasswordInPack, &UserMathod::SetNamePassword, user, name,
                            password, force);
}

bool CWexlorManager::SetUserPhone(const _GUID& user, const char* phone) {
    return BuildNewOrStored(&UserMathod::SetPhoneInPack, &UserMathod::SetPhone, user, phone);
}

bool CWexlorManager::SetUserEmail(const _GUID& user, const char* email) {
    return BuildNewOrStored(&UserMathod::SetEmailInPack, &UserMathod::SetEmail, user, email);
}

bool CWexlorManager::SetUserDescription(const _GUID& user, const char* description) {
    return BuildNewOrStored(&UserMathod::SetDescriptionInPack, &UserMathod::SetDescription, user,
                            description);
}

bool CWexlorManager::EnableUserRightCtrl(const _GUID& user, bool enable) {
    return BuildNewOrStored(&UserMathod::EnableRightCtrlInPack, &UserMathod::EnableRightCtrl, user, enable);
}

bool CWexlorManager::LockUser(const _GUID& user, bool locked) {
    return BuildNewOrStored(&UserMathod::LockInPack, &UserMathod::Lock, user, locked);
}

bool CWexlorManager::SetMACLimit(const _GUID& user, const u8* mac, bool limit) {
    return BuildNewOrStored(&UserMathod::SetMACLimitInPack, &UserMathod::SetMACLimit, user, mac, limit);
}

bool CWexlorManager::SetUserGroup(const _GUID& user, const _GUID& group) {
    return BuildNewOrStored(&UserMathod::SetGroupInPack, &UserMathod::SetGroup, user, group);
}

bool CWexlorManager::SetCreateID(const _GUID& user, const _GUID& creator) {
    return BuildNewOrStored(&UserMathod::SetCreateIDInPack, &UserMathod::SetCreateID, user, creator);
}

bool CWexlorManager::SetUserPwdModify(const _GUID& user, u32 value) {
    return BuildNewOrStored(&UserMathod::SetPwdModifyInPack, &UserMathod::SetPwdModify, user, value);
}

namespace {

// The default right of a new user follows the kind in its create record.
bool defaultRightInPack(CWexlor* pack, const _GUID& user, CWexlorManager* manager) {
    const UserRecord* record = UserMathod::kFamily.FindInPack(pack, user);
    if (record == nullptr) return false;
    return UserRightMathod::SetDefaultRightInPack(pack, user, record->userKind == UserKind::kAdmin, manager);
}

}  // namespace

bool CWexlorManager::SetUserDefaultRight(const _GUID& user) {
    return BuildNewOrStored(&defaultRightInPack, &UserRightMathod::SetDefaultRight, user, this);
}

bool CWexlorManager::DeleteUser(const _GUID& user) { return Build(&UserMathod::Delete, user); }

bool CWexlorManager::AddUserRight(const _GUID& user, const _GUID& node, const u64& rights) {
    return Build(&UserRightMathod::AddRight, user, node, rights);
}

bool CWexlorManager::ModifyUserRight(const _GUID& user, const _GUID& node, const u64& rights) {
    return Build(&UserRightMathod::ModifyRight, user, node, rights);
}

bool CWexlorManager::DeleteUserRight(const _GUID& user, const _GUID& node) {
    return Build(&UserRightMathod::DeleteRight, user, node);
}

bool CWexlorManager::ClearUserRight(const _GUID& user) { return Build(&UserRightMathod::ClearRights, user); }

bool CWexlorManager::AddUserGroupSourceArea(const _GUID& group, _GUID area) {
    return Build(&UserRightMathod::AddSourceArea, group, area);
}

bool CWexlorManager::ModifyUserGroupSourceArea(const _GUID& group, _GUID area) {
    return Build(&UserRightMathod::ModifySourceArea, group, area);
}

bool CWexlorManager::DeleteUserGroupSourceArea(const _GUID& group, const _GUID& area) {
    return Build(&UserRightMathod::RemoveSourceArea, group, area);
}

bool CWexlorManager::AddUserSchedule(const _GUID& user, _GUID schedule) {
    return Build(&UserMathod::AddSchedule, user, schedule);
}

bool CWexlorManager::ModifyUserSchedule(const _GUID& user, _GUID schedule) {
    return Build(&UserMathod::ModifySchedule, user, schedule);
}

bool CWexlorManager::DeleteUserSchedule(const _GUID& user, const _GUID& schedule) {
    return Build(&UserMathod::DeleteSchedule, user, schedule);
}

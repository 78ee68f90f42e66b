// The exported functions: each forwards to the manager method of its name.
#include "WexlorApi.h"

#include "WexlorManager.h"

bool WEXLOR_Initial(CWexlorInfoHelp* host) { return g_wexlorManager.Initial(host); }
void WEXLOR_Quit() { g_wexlorManager.Quit(); }

bool WEXLOR_Begin() { return g_wexlorManager.Begin(); }
bool WEXLOR_GetConfigData(CWexlor& out) { return g_wexlorManager.GetConfigData(out); }
const char* WEXLOR_GetConfigData(int& length) { return g_wexlorManager.GetConfigData(length); }
bool WEXLOR_End(const char* buffer) { return g_wexlorManager.End(buffer); }

void WEXLOR_SetGB28181XML(const tagXmlConfig& config) { g_wexlorManager.SetGB28181XML(config); }

// Each family export forwards its arguments to the manager method of its name.
#define WEXLOR_FORWARD(Ret, Name, Params, Args) \
    Ret WEXLOR_##Name Params { return g_wexlorManager.Name Args; }

// ---- devices ----
WEXLOR_FORWARD(_GUID, CreateDevice, (const char* name, u32 deviceType, const _GUID& area),
               (name, deviceType, area))
WEXLOR_FORWARD(_GUID, CreateDevice,
               (const char* name, u32 deviceType, const _GUID& area, const _GUID& ownerServer,
                const _GUID& storageServer, const _GUID& sop),
               (name, deviceType, area, ownerServer, storageServer, sop))
WEXLOR_FORWARD(bool, SetDeviceIPPort,
               (const _GUID& device, const char* ip, u16 port, const char* secondAddress),
               (device, ip, port, secondAddress))
WEXLOR_FORWARD(bool, SetDeviceManufacturer, (const _GUID& device, u32 manufacturer), (device, manufacturer))
WEXLOR_FORWARD(bool, SetDeviceUserNamePSW, (const _GUID& device, const char* user, const char* password),
               (device, user, password))
WEXLOR_FORWARD(bool, SetDeviceSN, (const _GUID& device, const char* sn), (device, sn))
WEXLOR_FORWARD(bool, SetDeviceHighestLiveStream,
               (const _GUID& device, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream), (device, stream))
WEXLOR_FORWARD(bool, SetDeviceType, (const _GUID& device, u32 deviceType), (device, deviceType))
WEXLOR_FORWARD(bool, SetDeviceName, (const _GUID& device, const char* name), (device, name))
WEXLOR_FORWARD(bool, SetDeviceGB28181Info,
               (const _GUID& device, const char* gb28181Id, const char* gat1400Id, const char* upperGB28181Id,
                const char* upperGAT1400Id, const char* text, const _GUID& gb28181GUID),
               (device, gb28181Id, gat1400Id, upperGB28181Id, upperGAT1400Id, text, gb28181GUID))
WEXLOR_FORWARD(bool, SetDeviceModelVersion, (const _GUID& device, const char* model, const char* version),
               (device, model, version))
WEXLOR_FORWARD(bool, SetDevicTransfer, (const _GUID& device, const _GUID& server), (device, server))
WEXLOR_FORWARD(bool, ModifyDevicTransfer, (const _GUID& device, const _GUID& server), (device, server))
WEXLOR_FORWARD(bool, ModifyDevicCGU, (const _GUID& device, const _GUID& server), (device, server))
WEXLOR_FORWARD(bool, ModifyDevicStorageServer, (const _GUID& device, const _GUID& server), (device, server))
WEXLOR_FORWARD(bool, DeleteDevicStorageServer, (const _GUID& device), (device))
WEXLOR_FORWARD(bool, DeleteDevicTransfer, (const _GUID& device), (device))
WEXLOR_FORWARD(bool, DeleteDevicCGU, (const _GUID& device), (device))
WEXLOR_FORWARD(bool, ModifyDeviceArea, (const _GUID& device, const _GUID& area), (device, area))
WEXLOR_FORWARD(bool, ModifyDeviceSop, (const _GUID& device, const _GUID& sop), (device, sop))
WEXLOR_FORWARD(bool, ModifyDeviceUpperGB28181ID, (const _GUID& device, const char* id), (device, id))
WEXLOR_FORWARD(bool, ModifyDeviceUpperGAT1400ID, (const _GUID& device, const char* id), (device, id))
WEXLOR_FORWARD(bool, ModifyDeviceGAT1400ID, (const _GUID& device, const char* id), (device, id))

// ---- users, user groups, rights, source areas, user schedules ----
WEXLOR_FORWARD(_GUID, CreateOperatorUser, (const char* name, const char* password), (name, password))
WEXLOR_FORWARD(_GUID, CreateAdminUser, (const char* name, const char* password), (name, password))
WEXLOR_FORWARD(_GUID, CreateSuperAdminUser, (const char* name, const char* password), (name, password))
WEXLOR_FORWARD(_GUID, CreateUserGroup, (const char* name, bool flag), (name, flag))
WEXLOR_FORWARD(bool, SetUserNamePSW, (const _GUID& user, const char* name, const char* password, bool force),
               (user, name, password, force))
WEXLOR_FORWARD(bool, SetUserPhone, (const _GUID& user, const char* phone), (user, phone))
WEXLOR_FORWARD(bool, SetUserEmail, (const _GUID& user, const char* email), (user, email))
WEXLOR_FORWARD(bool, SetUserDescription, (const _GUID& user, const char* description), (user, description))
WEXLOR_FORWARD(bool, EnableUserRightCtrl, (const _GUID& user, bool enable), (user, enable))
WEXLOR_FORWARD(bool, LockUser, (const _GUID& user, bool locked), (user, locked))
WEXLOR_FORWARD(bool, SetMACLimit, (const _GUID& user, const u8* mac, bool limit), (user, mac, limit))
WEXLOR_FORWARD(bool, SetUserDefaultRight, (const _GUID& user), (user))
WEXLOR_FORWARD(bool, SetUserGroup, (const _GUID& user, const _GUID& group), (user, group))
WEXLOR_FORWARD(bool, SetCreateID, (const _GUID& user, const _GUID& creator), (user, creator))
WEXLOR_FORWARD(bool, DeleteUser, (const _GUID& user), (user))
WEXLOR_FORWARD(bool, AddUserRight, (const _GUID& user, const _GUID& node, const u64& rights),
               (user, node, rights))
WEXLOR_FORWARD(bool, ModifyUserRight, (const _GUID& user, const _GUID& node, const u64& rights),
               (user, node, rights))
WEXLOR_FORWARD(bool, DeleteUserRight, (const _GUID& user, const _GUID& node), (user, node))
WEXLOR_FORWARD(bool, ClearUserRight, (const _GUID& user), (user))
WEXLOR_FORWARD(bool, AddUserGroupSourceArea, (const _GUID& group, _GUID area), (group, area))
WEXLOR_FORWARD(bool, ModifyUserGroupSourceArea, (const _GUID& group, _GUID area), (group, area))
WEXLOR_FORWARD(bool, DeleteUserGroupSourceArea, (const _GUID& group, const _GUID& area), (group, area))
WEXLOR_FORWARD(bool, AddUserSchedule, (const _GUID& user, _GUID schedule), (user, schedule))
WEXLOR_FORWARD(bool, ModifyUserSchedule, (const _GUID& user, _GUID schedule), (user, schedule))
WEXLOR_FORWARD(bool, DeleteUserSchedule, (const _GUID& user, const _GUID& schedule), (user, schedule))
WEXLOR_FORWARD(bool, SetUserPwdModify, (const _GUID& user, u32 value), (user, value))

// libWexlor: the host's interface. A host registers its callback object,
// then, per package: WEXLOR_Begin, changes, WEXLOR_GetConfigData,
// WEXLOR_End; finally WEXLOR_Quit.
#ifndef WEXLOR_API_H
#define WEXLOR_API_H

#include "ConfigItem.h"
#include "Wexlor.h"
#include "WexlorInfoHelp.h"
#include "WexlorTypes.h"
#include "WexlorXmlConfig.h"

// ---- host callback ----
// Registers the host's callback object; always true.
WEXLOR_EXPORT bool WEXLOR_Initial(CWexlorInfoHelp* host);
// Drops the callback object.
WEXLOR_EXPORT void WEXLOR_Quit();

// ---- package lifecycle ----
// Opens a new, empty package (a package still open is replaced).
WEXLOR_EXPORT bool WEXLOR_Begin();
// Copies the open package into `out`; false, `out` unchanged, when none.
WEXLOR_EXPORT bool WEXLOR_GetConfigData(CWexlor& out);
// The serialized package, owned by the host until WEXLOR_End; null with
// length 0 for an empty package or when none is open.
WEXLOR_EXPORT const char* WEXLOR_GetConfigData(int& length);
// Frees `buffer` (from WEXLOR_GetConfigData, or null) and closes the package.
WEXLOR_EXPORT bool WEXLOR_End(const char* buffer);

// ---- GB28181 settings ----
WEXLOR_EXPORT void WEXLOR_SetGB28181XML(const tagXmlConfig& config);

// ---- devices ----
// Every call needs an open package; without one it returns false (GUID_NULL
// for the creates) and appends nothing. Setters of a device created in the
// open package edit its record there; for a device of the node tree they
// append a modify item.
WEXLOR_EXPORT _GUID WEXLOR_CreateDevice(const char* name, u32 deviceType, const _GUID& area);
WEXLOR_EXPORT _GUID WEXLOR_CreateDevice(const char* name, u32 deviceType, const _GUID& area,
                                        const _GUID& ownerServer, const _GUID& storageServer,
                                        const _GUID& sop);
WEXLOR_EXPORT bool WEXLOR_SetDeviceIPPort(const _GUID& device, const char* ip, u16 port,
                                          const char* secondAddress);
WEXLOR_EXPORT bool WEXLOR_SetDeviceManufacturer(const _GUID& device, u32 manufacturer);
WEXLOR_EXPORT bool WEXLOR_SetDeviceUserNamePSW(const _GUID& device, const char* user, const char* password);
WEXLOR_EXPORT bool WEXLOR_SetDeviceSN(const _GUID& device, const char* sn);
WEXLOR_EXPORT bool WEXLOR_SetDeviceHighestLiveStream(const _GUID& device,
                                                     DROVAK_DEFINE::PRAVET_STREAM_TYPE stream);
WEXLOR_EXPORT bool WEXLOR_SetDeviceType(const _GUID& device, u32 deviceType);
WEXLOR_EXPORT bool WEXLOR_SetDeviceName(const _GUID& device, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetDeviceGB28181Info(const _GUID& device, const char* gb28181Id,
                                               const char* gat1400Id, const char* upperGB28181Id,
                                               const char* upperGAT1400Id, const char* text,
                                               const _GUID& gb28181GUID);
WEXLOR_EXPORT bool WEXLOR_SetDeviceModelVersion(const _GUID& device, const char* model, const char* version);
WEXLOR_EXPORT bool WEXLOR_SetDevicTransfer(const _GUID& device, const _GUID& server);
WEXLOR_EXPORT bool WEXLOR_ModifyDevicTransfer(const _GUID& device, const _GUID& server);
WEXLOR_EXPORT bool WEXLOR_ModifyDevicCGU(const _GUID& device, const _GUID& server);
WEXLOR_EXPORT bool WEXLOR_ModifyDevicStorageServer(const _GUID& device, const _GUID& server);
WEXLOR_EXPORT bool WEXLOR_DeleteDevicStorageServer(const _GUID& device);
WEXLOR_EXPORT bool WEXLOR_DeleteDevicTransfer(const _GUID& device);
WEXLOR_EXPORT bool WEXLOR_DeleteDevicCGU(const _GUID& device);
WEXLOR_EXPORT bool WEXLOR_ModifyDeviceArea(const _GUID& device, const _GUID& area);
WEXLOR_EXPORT bool WEXLOR_ModifyDeviceSop(const _GUID& device, const _GUID& sop);
WEXLOR_EXPORT bool WEXLOR_ModifyDeviceUpperGB28181ID(const _GUID& device, const char* id);
WEXLOR_EXPORT bool WEXLOR_ModifyDeviceUpperGAT1400ID(const _GUID& device, const char* id);
WEXLOR_EXPORT bool WEXLOR_ModifyDeviceGAT1400ID(const _GUID& device, const char* id);

// ---- users, user groups, rights, source areas, user schedules ----
// A change to a user of the node tree appends one modify item holding the
// whole record; later changes to that user in the same package edit it.
WEXLOR_EXPORT _GUID WEXLOR_CreateOperatorUser(const char* name, const char* password);
WEXLOR_EXPORT _GUID WEXLOR_CreateAdminUser(const char* name, const char* password);
WEXLOR_EXPORT _GUID WEXLOR_CreateSuperAdminUser(const char* name, const char* password);
WEXLOR_EXPORT _GUID WEXLOR_CreateUserGroup(const char* name, bool flag);
WEXLOR_EXPORT bool WEXLOR_SetUserNamePSW(const _GUID& user, const char* name, const char* password,
                                         bool force);
WEXLOR_EXPORT bool WEXLOR_SetUserPhone(const _GUID& user, const char* phone);
WEXLOR_EXPORT bool WEXLOR_SetUserEmail(const _GUID& user, const char* email);
WEXLOR_EXPORT bool WEXLOR_SetUserDescription(const _GUID& user, const char* description);
WEXLOR_EXPORT bool WEXLOR_EnableUserRightCtrl(const _GUID& user, bool enable);
WEXLOR_EXPORT bool WEXLOR_LockUser(const _GUID& user, bool locked);
// `mac`: six bytes.
WEXLOR_EXPORT bool WEXLOR_SetMACLimit(const _GUID& user, const u8* mac, bool limit);
WEXLOR_EXPORT bool WEXLOR_SetUserDefaultRight(const _GUID& user);
WEXLOR_EXPORT bool WEXLOR_SetUserGroup(const _GUID& user, const _GUID& group);
WEXLOR_EXPORT bool WEXLOR_SetCreateID(const _GUID& user, const _GUID& creator);
WEXLOR_EXPORT bool WEXLOR_DeleteUser(const _GUID& user);
WEXLOR_EXPORT bool WEXLOR_AddUserRight(const _GUID& user, const _GUID& node, const u64& rights);
WEXLOR_EXPORT bool WEXLOR_ModifyUserRight(const _GUID& user, const _GUID& node, const u64& rights);
// Always false: rights are not deleted one by one (WEXLOR_ClearUserRight).
WEXLOR_EXPORT bool WEXLOR_DeleteUserRight(const _GUID& user, const _GUID& node);
WEXLOR_EXPORT bool WEXLOR_ClearUserRight(const _GUID& user);
WEXLOR_EXPORT bool WEXLOR_AddUserGroupSourceArea(const _GUID& group, _GUID area);
WEXLOR_EXPORT bool WEXLOR_ModifyUserGroupSourceArea(const _GUID& group, _GUID area);
WEXLOR_EXPORT bool WEXLOR_DeleteUserGroupSourceArea(const _GUID& group, const _GUID& area);
WEXLOR_EXPORT bool WEXLOR_AddUserSchedule(const _GUID& user, _GUID schedule);
WEXLOR_EXPORT bool WEXLOR_ModifyUserSchedule(const _GUID& user, _GUID schedule);
WEXLOR_EXPORT bool WEXLOR_DeleteUserSchedule(const _GUID& user, const _GUID& schedule);
WEXLOR_EXPORT bool WEXLOR_SetUserPwdModify(const _GUID& user, u32 value);

// ---- alarm inputs and outputs, e-mail recipients ----
// Inputs and outputs are numbered from 0 within their device; an alarm
// input is created without an area link. Names change in the node tree
// only; e-mail recipients too (a recipient created in the open package
// cannot be changed in it), and a null text there is refused.
WEXLOR_EXPORT _GUID WEXLOR_CreateAlarmIn(const _GUID& device, u16 index);
WEXLOR_EXPORT _GUID WEXLOR_CreateAlarmOut(const _GUID& parent, u16 index);
WEXLOR_EXPORT bool WEXLOR_SetAlarmInProperty(const _GUID& sensor, bool mode, bool flag);
WEXLOR_EXPORT bool WEXLOR_SetAlarmOutHoldingTime(const _GUID& output, u32 holdingTime);
WEXLOR_EXPORT bool WEXLOR_SetSensorName(const _GUID& alarmInput, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetAlarmOutName(const _GUID& alarmOut, const char* name);
WEXLOR_EXPORT _GUID WEXLOR_CreateEmail(const char* name, const char* address, const char* text, u32 value);
WEXLOR_EXPORT bool WEXLOR_SetEmailProperty(const _GUID& recipient, const char* name, const char* address,
                                           const char* text);
WEXLOR_EXPORT bool WEXLOR_DeleteEmail(const _GUID& recipient);

// ---- append info, deletes ----
// The append-info text of a device (stored as given) or an analogue
// channel (merged key by key), new or of the node tree.
WEXLOR_EXPORT bool WEXLOR_SetNodeAppendInfo(const _GUID& node, const char* text);
// A device of the tree with all that belongs to it.
WEXLOR_EXPORT bool WEXLOR_DeleteDevice(const _GUID& device);
// An analogue channel of the tree; the whole device when it is the
// device's only channel.
WEXLOR_EXPORT bool WEXLOR_DeleteChannel(const _GUID& channel);
// The node's area link, whichever area is given.
WEXLOR_EXPORT bool WEXLOR_DeleteAreaRelation(const _GUID& area, const _GUID& node);

#endif

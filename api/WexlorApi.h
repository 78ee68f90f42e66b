// libWexlor: the host's interface. A host registers its callback object,
// then, per package: WEXLOR_Begin, changes, WEXLOR_GetConfigData,
// WEXLOR_End; finally WEXLOR_Quit.
//
// No export throws. A call whose own memory runs out answers its failure
// value (false, GUID_NULL, null) with the report ("Wexlor", 104); items it
// appended before stay in the package.
//
// Texts: a text that goes into a fixed record field is read at most as far
// as the field holds (a text that fills the field needs no NUL after it).
// Two texts are kept whole and must end with a NUL: the address `ip` of
// WEXLOR_CreateIPChannel (compared with and written into the IP-channel
// GUID file) and the text of WEXLOR_SetNodeAppendInfo (read as an XML
// fragment and merged into the stored one).
#ifndef WEXLOR_API_H
#define WEXLOR_API_H

#include "ConfigItem.h"
#include "Wexlor.h"
#include "WexlorDefine.h"
#include "WexlorInfoHelp.h"
#include "WexlorTypes.h"
#include "WexlorXmlConfig.h"

#include <set>

// ---- host callback ----
// Registers the host's callback object; always true.
WEXLOR_EXPORT bool WEXLOR_Initial(CWexlorInfoHelp* host);
// Drops the callback object.
WEXLOR_EXPORT void WEXLOR_Quit();

// ---- package lifecycle ----
// Opens a new, empty package (a package still open is replaced); false,
// with none open, when the memory for it cannot be had.
WEXLOR_EXPORT bool WEXLOR_Begin();
// Copies the open package into `out`; false, `out` unchanged, when none or
// when the memory for the copy cannot be had.
WEXLOR_EXPORT bool WEXLOR_GetConfigData(CWexlor& out);
// The serialized package, owned by the host until WEXLOR_End; null with
// length 0 for an empty package, when none is open or when the memory for
// it cannot be had.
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

// ---- channels and IP channels ----
// Every call needs an open package; without one it returns false (GUID_NULL
// for the creates), appends nothing and leaves the IP-channel GUID file as
// it is.
// A channel of the device whose GUID is packed from the device's address,
// port and `index`, named `name` or the first free number. GUID_NULL, and
// nothing appended, when the device is not found or has port 0.
WEXLOR_EXPORT _GUID WEXLOR_CreateChannel(const char* name, const _GUID& device, u8 index);
// A channel of the device with the given GUID ("CAM%03d" with index + 1
// for a null name); false, nothing appended, for a null GUID.
WEXLOR_EXPORT bool WEXLOR_CreateChannel(const _GUID& channel, const char* name, const _GUID& device,
                                        u8 index);
// An IP channel at `ip` and `port`, its GUID remembered in the host's
// IP-channel GUID file: the GUID listed there for that address when it is
// free, else a new one (packed from the address with `packed`). `ip` must
// end with a NUL.
WEXLOR_EXPORT _GUID WEXLOR_CreateIPChannel(const char* name, const char* ip, u16 port, u32 ipChannelArg1,
                                           u32 ipChannelArg2, u16 channelIndex, bool packed);
// IP-channel setters change only an IP channel created in the open package.
// Sets the numbers of alarm inputs and outputs, creating the missing ones
// and deleting the surplus; a negative count leaves its kind, a count above
// 255 is refused.
WEXLOR_EXPORT bool WEXLOR_SetIPChProperty(const _GUID& ipChannel, int sensors, int alarmOuts);
WEXLOR_EXPORT bool WEXLOR_SetIPChIPPort(const _GUID& ipChannel, const char* ip, u16 port);
WEXLOR_EXPORT bool WEXLOR_SetIPChUserNamePSW(const _GUID& ipChannel, const char* user, const char* password);
WEXLOR_EXPORT bool WEXLOR_SetIPChHighestLiveStream(const _GUID& ipChannel,
                                                   DROVAK_DEFINE::PRAVET_STREAM_TYPE stream);
WEXLOR_EXPORT bool WEXLOR_SetIPChName(const _GUID& ipChannel, const char* name);
// Always false: IP channels are not deleted here; nothing is appended.
WEXLOR_EXPORT bool WEXLOR_DeleteIPChannel(const _GUID& ipChannel);
// Channel setters change only a channel of the node tree.
WEXLOR_EXPORT bool WEXLOR_SetChannelName(const _GUID& channel, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetChannelKeyboardIndex(const _GUID& channel, u32 keyboardIndex);
WEXLOR_EXPORT bool WEXLOR_SetChannelFaceCaptureSource(const _GUID& channel, u32 source);

// ---- device property reconciliation ----
// The counts are taken modulo 65536. Both forms write the counts into the
// device record and make the device's children in the package follow them
// (the kinds the host's system type manages): missing channels, alarm
// inputs and alarm outputs are created with their links, surplus ones
// deleted. The first form counts the children from the record; the second
// counts them in the node tree, gives each new channel GB28181 and GA/T 1400
// codes (from the GB28181 settings), a free keyboard index and main-stream
// append info, and, with a non-empty `channelSet`, keeps exactly the
// channels whose numbers the elements' Data1 name and numbers them 0 to n-1.
// False, nothing appended, without a package or for a device neither in the
// package nor in the node tree.
WEXLOR_EXPORT bool WEXLOR_SetDeviceProperty(const _GUID& device, int channels, int sensors, int alarmOuts);
WEXLOR_EXPORT bool WEXLOR_SetDeviceProperty(const _GUID& device, int channels, int sensors, int alarmOuts,
                                            const _GUID& ownerServer, const _GUID& area,
                                            const _GUID& storageServer, std::set<_GUID> channelSet,
                                            bool ownerIsCgu);
WEXLOR_EXPORT bool WEXLOR_SetChannelNo(const _GUID& channel, u8 number);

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

// ---- servers, server relations, partition groups and storage paths ----
// Without an open package every call returns false (GUID_NULL for the
// creates). Name, backup flag, cycle record and muti info change only
// servers of the node tree; a null IP, user, password or GB28181 text
// keeps its field, a null name or muti text is refused.
WEXLOR_EXPORT _GUID WEXLOR_CreateServer(const char* name, u32 serverType, u32 createParam, u8 isBackupServer,
                                        u8 cycleRecord1, u8 cycleRecord2);
WEXLOR_EXPORT bool WEXLOR_SetServerName(const _GUID& server, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetServerIPPort(const _GUID& server, const char* ip, u16 port);
WEXLOR_EXPORT bool WEXLOR_SetServerUserNamePSW(const _GUID& server, const char* user, const char* password);
WEXLOR_EXPORT bool WEXLOR_SetGB28181Info(const _GUID& server, const char* text1, const char* text2);
WEXLOR_EXPORT bool WEXLOR_SetIsBackupServer(const _GUID& server, u8 isBackupServer);
WEXLOR_EXPORT bool WEXLOR_SetCycleRecord(const _GUID& server, u8 cycleRecord1, u8 cycleRecord2);
WEXLOR_EXPORT bool WEXLOR_SetServerMuti(const _GUID& server, const char* mutiInfo);
WEXLOR_EXPORT bool WEXLOR_DeleteServer(const _GUID& server);
WEXLOR_EXPORT bool WEXLOR_CreateServerRelation(const _GUID& server, const _GUID& node);
WEXLOR_EXPORT bool WEXLOR_ModifyServerRelation(const _GUID& server, const _GUID& node);
WEXLOR_EXPORT bool WEXLOR_DeleteServerRelation(const _GUID& server, const _GUID& node);
// A partition group of the server; GUID_NULL when the server is neither in
// the node tree nor created in the open package.
WEXLOR_EXPORT _GUID WEXLOR_CreatePartitionGroup(const _GUID& server, const char* name, bool flag);
WEXLOR_EXPORT bool WEXLOR_DeletePartitionGroup(const _GUID& group);
// A null group links the storage path to the server itself.
WEXLOR_EXPORT bool WEXLOR_AddPartition(const _GUID& server, const _GUID& group, const _GUID& path);
WEXLOR_EXPORT bool WEXLOR_RemovePartition(const _GUID& path);

// ---- areas, area relations, channel identities ----
// A change to an area or channel created in the open package edits its
// create record; otherwise a modify item is appended. Area names have a
// node-tree setter only.
WEXLOR_EXPORT bool WEXLOR_CreateArea(const char* name, const _GUID& parent, bool unused);
WEXLOR_EXPORT _GUID WEXLOR_CreateArea_Ex(const char* name, const _GUID& parent);
WEXLOR_EXPORT bool WEXLOR_DeleteArea(const _GUID& area);
WEXLOR_EXPORT bool WEXLOR_SetAreaName(const _GUID& area, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetAreaType(const _GUID& area, u32 areaType);
WEXLOR_EXPORT bool WEXLOR_SetAreaGBid(const _GUID& area, const _GUID& gbGUID);
WEXLOR_EXPORT bool WEXLOR_SetAreaGB28181id(const _GUID& area, const char* id);
WEXLOR_EXPORT bool WEXLOR_SetAreaUpperGB28181id(const _GUID& area, const char* id);
WEXLOR_EXPORT bool WEXLOR_SetAreaUpperGAT1400id(const _GUID& area, const char* id);
WEXLOR_EXPORT bool WEXLOR_SetAreaGB28181Info(const _GUID& area, _GUID gbGUID, const char* id);
WEXLOR_EXPORT bool WEXLOR_CreateAreaRelation(const _GUID& area, const _GUID& node);
WEXLOR_EXPORT bool WEXLOR_ModifyAreaRelation(const _GUID& area, const _GUID& node);
WEXLOR_EXPORT bool WEXLOR_SetChannelGB28181id(const _GUID& channel, const char* id);
WEXLOR_EXPORT bool WEXLOR_SetChannelUpperGB28181id(const _GUID& channel, const char* id);
WEXLOR_EXPORT bool WEXLOR_SetChannelUpperGAT1400id(const _GUID& channel, const char* id);
WEXLOR_EXPORT bool WEXLOR_ModifyChannelGAT1400ID(const _GUID& channel, const char* id);
WEXLOR_EXPORT bool WEXLOR_SetRecStream(const _GUID& channel, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream);
WEXLOR_EXPORT bool WEXLOR_SetStoragePath(const _GUID& channel, const _GUID& storage);

// ---- schedules and time-section rates ----
// Schedules and rates are read from the node tree: one created in the open
// package cannot be renamed, changed or deleted in it (false). Creates take
// a null text as empty; at most 65535 sections are kept.
WEXLOR_EXPORT _GUID WEXLOR_CreateSchedule(const char* name, const SCHE_TIME_SECTION* sections, int count);
WEXLOR_EXPORT bool WEXLOR_DeleteSchedule(const _GUID& schedule);
WEXLOR_EXPORT bool WEXLOR_SetScheduleName(const _GUID& schedule, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetScheduleTimeSect(const _GUID& schedule, const SCHE_TIME_SECTION* sections,
                                              int count);
// A node created in the open package is typed from its record there (false
// when it is not); a stored node's current record schedule is replaced, or
// removed for the null schedule.
WEXLOR_EXPORT bool WEXLOR_SetRecordSchedule(const _GUID& node, const _GUID& schedule);
WEXLOR_EXPORT _GUID WEXLOR_CreateTimeSecRate(const char* name, const char* text);
WEXLOR_EXPORT bool WEXLOR_DeleteTimeSecRate(const _GUID& rate);
WEXLOR_EXPORT bool WEXLOR_ModifyTimeSecRate(const _GUID& rate, const char* name, const char* text);
// The null schedule removes the node's schedule of that type.
WEXLOR_EXPORT bool WEXLOR_SetAlarmTypeSchedule(const _GUID& node, const _GUID& schedule,
                                               unsigned int alarmType);
WEXLOR_EXPORT bool WEXLOR_SetTaskTypeSchedule(const _GUID& node, const _GUID& schedule,
                                              unsigned int taskType);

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
// channel (merged key by key), new or of the node tree. `text` must end
// with a NUL.
WEXLOR_EXPORT bool WEXLOR_SetNodeAppendInfo(const _GUID& node, const char* text);
// A device of the tree with all that belongs to it.
WEXLOR_EXPORT bool WEXLOR_DeleteDevice(const _GUID& device);
// An analogue channel of the tree; the whole device when it is the
// device's only channel.
WEXLOR_EXPORT bool WEXLOR_DeleteChannel(const _GUID& channel);
// The node's area link, whichever area is given.
WEXLOR_EXPORT bool WEXLOR_DeleteAreaRelation(const _GUID& area, const _GUID& node);

// ---- zone groups ----
// The setters are node-tree only: false for a group created in the open
// package.
WEXLOR_EXPORT _GUID WEXLOR_CreateZoneGroup(const char* name, const char* description, const char* resource);
WEXLOR_EXPORT bool WEXLOR_SetZoneGroupName(const _GUID& group, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetZoneGroupDescription(const _GUID& group, const char* description);
WEXLOR_EXPORT bool WEXLOR_SetZoneGroupRes(const _GUID& group, const char* resource);
WEXLOR_EXPORT bool WEXLOR_DeleteZoneGroup(const _GUID& group);
WEXLOR_EXPORT bool WEXLOR_DelZoneFromGroup(const _GUID& group, const _GUID& zone);
WEXLOR_EXPORT bool WEXLOR_AddZoneToGroup(const _GUID& group, const _GUID& zone, const char* text);

// ---- cascade platforms ----
// The area is a record field of the platform; moving the platform's area
// moves its devices and their children, not the platform's field.
WEXLOR_EXPORT _GUID WEXLOR_CreateCascadePlatform(const char* name, u32 platformType, const char* gb28181ID,
                                                 const _GUID& cgu, const _GUID& area);
WEXLOR_EXPORT bool WEXLOR_SetCascadePlatformName(const _GUID& platform, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetCascadePlatformCGU(const _GUID& platform, const _GUID& cgu);
WEXLOR_EXPORT bool WEXLOR_SetCascadePlatformIPPort(const _GUID& platform, const char* ip, u16 port);
WEXLOR_EXPORT bool WEXLOR_ModifyCascadePlatformArea(const _GUID& platform, const _GUID& area);
WEXLOR_EXPORT bool WEXLOR_ModifyCascadePlatformCGU(const _GUID& platform, const _GUID& cgu);
WEXLOR_EXPORT bool WEXLOR_ModifyCascadePlatformGB28181ID(const _GUID& platform, const char* gb28181ID);
WEXLOR_EXPORT bool WEXLOR_DeleteCascadePlatform(const _GUID& platform);

// ---- access control ----
// Systems hold devices, devices doors, doors readers. A system created in
// the open package has its address and account edited in its create record;
// the other system setters work on the node tree only. A non-null JSU given
// to a create owns the new node. The modify exports answer the builder
// (false for a node the tree does not hold); the deletes of devices, doors
// and readers answer true for a node already absent.
WEXLOR_EXPORT _GUID WEXLOR_CreateAcsSystem(const char* name, u32 protocolType, const char* resource,
                                           const _GUID& jsu);
WEXLOR_EXPORT bool WEXLOR_SetAcsSystemIPPort(const _GUID& system, const char* ip, u16 port);
WEXLOR_EXPORT bool WEXLOR_SetAcsSystemUserNamePSW(const _GUID& system, const char* user, const char* password,
                                                  const char* text);
WEXLOR_EXPORT bool WEXLOR_SetAcsSystemProtocalType(const _GUID& system, u32 type);
WEXLOR_EXPORT bool WEXLOR_SetAcsSystemName(const _GUID& system, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetAcsSystemJSU(const _GUID& system, const _GUID& jsu);
WEXLOR_EXPORT bool WEXLOR_ModifyAcsSystemJSU(const _GUID& system, const _GUID& jsu);
WEXLOR_EXPORT bool WEXLOR_ModifyAcsSystemRes(const _GUID& system, const char* resource);
WEXLOR_EXPORT bool WEXLOR_DeleteAcsSystem(const _GUID& system);
WEXLOR_EXPORT _GUID WEXLOR_CreateAcsDevice(const char* name, u32 deviceValue, const char* deviceText1,
                                           const char* deviceText2, const char* indexText,
                                           const char* deviceText4, const char* deviceText5,
                                           const _GUID& system, const _GUID& jsu);
WEXLOR_EXPORT bool WEXLOR_ModifyAcsDeviceInfo(const _GUID& device, const char* name, u32 deviceValue,
                                              const char* deviceText1, const char* deviceText2,
                                              const char* indexText, const char* deviceText4,
                                              const char* deviceText5, const _GUID& system);
WEXLOR_EXPORT bool WEXLOR_DeleteAcsDevice(const _GUID& device);
WEXLOR_EXPORT _GUID WEXLOR_CreateAcsDoor(const char* name, const char* indexText, const _GUID& device,
                                         const char* doorText, const _GUID& jsu);
WEXLOR_EXPORT bool WEXLOR_ModifyAcsDoorInfo(const _GUID& door, const char* name, const char* indexText,
                                            const _GUID& device, const char* doorText);
WEXLOR_EXPORT bool WEXLOR_DeleteAcsDoor(const _GUID& door);
WEXLOR_EXPORT _GUID WEXLOR_CreateAcsReader(const char* name, const char* indexText, const char* readerText1,
                                           u32 readerValue, const _GUID& door, const char* readerText2,
                                           const _GUID& jsu);
WEXLOR_EXPORT bool WEXLOR_ModifyAcsReaderInfo(const _GUID& reader, const char* name, const char* indexText,
                                              const char* readerText1, u32 readerValue, const _GUID& door,
                                              const char* readerText2);
WEXLOR_EXPORT bool WEXLOR_DeleteAcsReader(const _GUID& reader);

// ---- alarm hosts, subsystems and zones ----
// Setters of a host created in the open package edit its create record;
// the others, and every subsystem and zone setter, read the node tree
// (false for a node of the open package). Subsystems and zones are
// created only for a host of the open package.
WEXLOR_EXPORT _GUID WEXLOR_CreateAlarmHost(const char* name, u32 protocolType, u32 model,
                                           const char* resource, const _GUID& area, const _GUID& jsu);
WEXLOR_EXPORT bool WEXLOR_SetAlarmHostProperty(const _GUID& host, u32 alarmHostType, int subSystemCount,
                                               int zoneCount, int alarmOutCount, const _GUID& jsu,
                                               const _GUID& area);
WEXLOR_EXPORT bool WEXLOR_SetAlarmHostIPPort(const _GUID& host, const char* ip, u16 port);
WEXLOR_EXPORT bool WEXLOR_SetAlarmHostUserNamePSW(const _GUID& host, const char* user, const char* password);
WEXLOR_EXPORT bool WEXLOR_SetAlarmHostSerial(const _GUID& host, const char* serial);
WEXLOR_EXPORT bool WEXLOR_SetAlarmHostProtocalType(const _GUID& host, u32 type);
WEXLOR_EXPORT bool WEXLOR_SetAlarmHostModel(const _GUID& host, u32 model);
WEXLOR_EXPORT bool WEXLOR_SetAlarmHostName(const _GUID& host, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetAlarmHostJSU(const _GUID& host, const _GUID& jsu);
WEXLOR_EXPORT bool WEXLOR_ModifyAlarmHostJSU(const _GUID& host, const _GUID& jsu);
WEXLOR_EXPORT bool WEXLOR_ModifyAlarmHostArea(const _GUID& host, const _GUID& area);
WEXLOR_EXPORT bool WEXLOR_ModifyAlarmHostRes(const _GUID& host, const char* resource);
WEXLOR_EXPORT bool WEXLOR_DeleteAlarmHost(const _GUID& host);
WEXLOR_EXPORT _GUID WEXLOR_CreateSubSystem(const char* name, const char* resource, const _GUID& host,
                                           u8 number);
WEXLOR_EXPORT bool WEXLOR_SetSubSystemName(const _GUID& subSystem, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetSubSystemNo(const _GUID& subSystem, u8 number);
WEXLOR_EXPORT bool WEXLOR_ModifySubSystemRes(const _GUID& subSystem, const char* resource);
WEXLOR_EXPORT bool WEXLOR_DeleteSubSystem(const _GUID& subSystem);
WEXLOR_EXPORT _GUID WEXLOR_CreateZone(const char* name, u32 zoneType, const char* resource, const _GUID& host,
                                      const _GUID& subSystem, u8 number);
WEXLOR_EXPORT bool WEXLOR_SetZoneName(const _GUID& zone, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetZoneNo(const _GUID& zone, u8 number);
WEXLOR_EXPORT bool WEXLOR_ModifyZoneSubSystem(const _GUID& zone, const _GUID& subSystem);
WEXLOR_EXPORT bool WEXLOR_ModifyZoneRes(const _GUID& zone, const char* resource);
WEXLOR_EXPORT bool WEXLOR_ModifyZoneType(const _GUID& zone, u8 zoneType);
WEXLOR_EXPORT bool WEXLOR_ModifyZoneImageType(const _GUID& zone, u8 imageType);
WEXLOR_EXPORT bool WEXLOR_DeleteZone(const _GUID& zone);

// ---- e-maps, hot spots and hot areas, alarm triggers ----
// E-maps and triggers are not recorded as created: the e-map setters read
// the floor plans (false for a map of the open package). Only the hot-spot
// property setter edits an item of the open package in place. A new
// e-map's parent link is written also for a null parent.
WEXLOR_EXPORT bool WEXLOR_CreateAlarmTrigger(const _GUID& firstNode, u32 firstValue, u32 secondValue,
                                             const _GUID& secondNode, const char* text);
WEXLOR_EXPORT bool WEXLOR_DeleteAlarmTrigger(const _GUID& trigger);
WEXLOR_EXPORT _GUID WEXLOR_CreateEMap(const char* name, u32 firstValue, const char* firstText,
                                      const char* secondText, const char* thirdText, u32 secondValue,
                                      u32 thirdValue, const _GUID& parent, const char* picture,
                                      u32 pictureLength);
WEXLOR_EXPORT bool WEXLOR_SetEMapName(const _GUID& map, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetEMapProperty(const _GUID& map, const char* secondText, const char* thirdText,
                                          u32 secondValue);
WEXLOR_EXPORT bool WEXLOR_DeleteEMap(const _GUID& map);
WEXLOR_EXPORT bool WEXLOR_SetParentEMap(const _GUID& map, const _GUID& parent);
WEXLOR_EXPORT _GUID WEXLOR_AddHotSpotOrArea(const _GUID& map, const char* name, const _GUID& target);
WEXLOR_EXPORT bool WEXLOR_SetHotSpotOrAreaProperty(const _GUID& item, const char* thirdText, u8 propertyByte,
                                                   const char* firstText, const char* secondText,
                                                   u32 propertyValue);
WEXLOR_EXPORT bool WEXLOR_AddHotSpotEvent(const _GUID& hotSpot, u32 eventType);
WEXLOR_EXPORT bool WEXLOR_DeleteHotSpotEvent(const _GUID& hotSpot, u32 eventType);
WEXLOR_EXPORT bool WEXLOR_SetHotSpotOrAreaName(const _GUID& item, const char* name);
WEXLOR_EXPORT bool WEXLOR_DeleteHotSpotOrArea(const _GUID& item);

// ---- voice-broadcast files, albums, resources, algorithms ----
// A voice-broadcast file's bytes travel in its create item (zeros for a
// null file). Albums take the host's GUID and are recorded as created;
// their modify and delete answer false for an album the tree does not
// hold (the delete answers true for one known nowhere). Resources are
// written from the arguments alone. Algorithms are never deleted.
WEXLOR_EXPORT _GUID WEXLOR_CreateVoiceBroadcastFile(const char* name, const char* text, const char* fileData,
                                                    u32 fileLength);
WEXLOR_EXPORT bool WEXLOR_DeleteVoiceBroadcastFile(const _GUID& file);
WEXLOR_EXPORT _GUID WEXLOR_CreateAlbum(_GUID album, const char* name, const char* firstText,
                                       const char* secondText, const _GUID& firstGUID,
                                       const _GUID& secondGUID);
WEXLOR_EXPORT bool WEXLOR_ModifyAlbum(_GUID album, const char* name, const char* firstText,
                                      const char* secondText, const _GUID& firstGUID,
                                      const _GUID& secondGUID);
WEXLOR_EXPORT bool WEXLOR_DelAlbum(_GUID album);
WEXLOR_EXPORT _GUID WEXLOR_CreateConfig(u32 id, const char* text);
WEXLOR_EXPORT bool WEXLOR_ModifyConfig(const _GUID& resource, u32 id, const char* text);
WEXLOR_EXPORT _GUID WEXLOR_CreateCustom(u32 id, const char* text);
WEXLOR_EXPORT bool WEXLOR_ModifyCustom(const _GUID& resource, u32 id, const char* text);
WEXLOR_EXPORT bool WEXLOR_CreateAlgorithm(const _GUID& algorithm, u32 value, const char* firstText,
                                          const char* secondText, const char* thirdText);
WEXLOR_EXPORT bool WEXLOR_DeleteAlgorithm(const _GUID& algorithm);

// ---- decoders and TV walls ----
// Setters of a decoder's IP and port, account and property edit the record
// of a decoder created in the open package; every other setter of these
// families reads the node tree (false for a node of the open package).
// A decoder is put on its wall, a wall under its server, by server links.
WEXLOR_EXPORT _GUID WEXLOR_CreateDecoder(const char* name, u32 decoderType, const _GUID& wall);
WEXLOR_EXPORT bool WEXLOR_SetDecoderName(const _GUID& decoder, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetDecoderIPPort(const _GUID& decoder, const char* ip, u16 port);
WEXLOR_EXPORT bool WEXLOR_SetDecoderUserNamePSW(const _GUID& decoder, const char* user, const char* password);
WEXLOR_EXPORT bool WEXLOR_SetDecoderProperty(const _GUID& decoder, int value);
WEXLOR_EXPORT bool WEXLOR_SetDecoderType(const _GUID& decoder, u32 decoderType);
WEXLOR_EXPORT bool WEXLOR_SetDecoderWall(const _GUID& decoder, const _GUID& wall);
WEXLOR_EXPORT bool WEXLOR_ModifyDecoderWall(const _GUID& decoder, const _GUID& wall);
WEXLOR_EXPORT bool WEXLOR_DelDecoderWall(const _GUID& decoder, const _GUID& wall);
WEXLOR_EXPORT bool WEXLOR_DeleteDecoder(const _GUID& decoder);
WEXLOR_EXPORT _GUID WEXLOR_CreateTVWall(const char* name, const char* description, u32 keyboardIndex,
                                        const _GUID& server, _GUID wanted);
WEXLOR_EXPORT bool WEXLOR_SetTVWallName(const _GUID& wall, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetTVWallDescription(const _GUID& wall, const char* description);
WEXLOR_EXPORT bool WEXLOR_SetTVWallKeyboardIndex(const _GUID& wall, u32 keyboardIndex);
WEXLOR_EXPORT bool WEXLOR_ModifyTVWallRelationTVWServer(const _GUID& wall, const _GUID& server);
WEXLOR_EXPORT bool WEXLOR_DeleteTVWall(const _GUID& wall);

// ---- channel groups and alarm-output groups ----
// Node-tree setters only. A new group hangs under `parent` (also a null
// one).
WEXLOR_EXPORT _GUID WEXLOR_CreateChannelGroupForKelmir(const char* name, const char* description,
                                                       u32 keyboardIndex, u32 dwellTime, _GUID parent,
                                                       char flag);
WEXLOR_EXPORT bool WEXLOR_SetChannelGroupNameForKelmir(const _GUID& group, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetChannelGroupDescriptionForKelmir(const _GUID& group, const char* description);
WEXLOR_EXPORT bool WEXLOR_SetChannelGroupKeyboardIndexForKelmir(const _GUID& group, u32 keyboardIndex);
WEXLOR_EXPORT bool WEXLOR_SetChannelGroupDwellTimeForKelmir(const _GUID& group, u32 dwellTime);
WEXLOR_EXPORT bool WEXLOR_DeleteChannelGroupForKelmir(const _GUID& group);
WEXLOR_EXPORT bool WEXLOR_DelChannelFromGroupForKelmir(const _GUID& group, const _GUID& channel);
WEXLOR_EXPORT bool WEXLOR_AddChannelToGroupForKelmir(const _GUID& group, const _GUID& channel, u32 value);
WEXLOR_EXPORT bool WEXLOR_SetChannelGroupParentGUIDForKelmir(const _GUID& group, const _GUID& parent);
WEXLOR_EXPORT _GUID WEXLOR_CreateAlarmOutGroupForKelmir(const char* name, const char* description,
                                                        _GUID parent);
WEXLOR_EXPORT bool WEXLOR_SetAlarmOutGroupNameForKelmir(const _GUID& group, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetAlarmOutGroupDescriptionForKelmir(const _GUID& group, const char* description);
WEXLOR_EXPORT bool WEXLOR_DeleteAlarmOutGroupForKelmir(const _GUID& group);
WEXLOR_EXPORT bool WEXLOR_DelAlarmOutFromGroupForKelmir(const _GUID& group, const _GUID& alarmOut);
WEXLOR_EXPORT bool WEXLOR_AddAlarmOutToGroupForKelmir(const _GUID& group, const _GUID& alarmOut, u32 value);
WEXLOR_EXPORT bool WEXLOR_SetAlarmOutGroupParentGUIDForKelmir(const _GUID& group, const _GUID& parent);

// ---- SOPs and alarm tasks ----
// Node-tree setters only. An SOP action is a GUID that shows in a package
// once linked.
WEXLOR_EXPORT _GUID WEXLOR_CreateSop(const char* name);
WEXLOR_EXPORT _GUID WEXLOR_CreateSopAction(const char* name);
WEXLOR_EXPORT bool WEXLOR_SetSopName(const _GUID& sop, const char* name);
WEXLOR_EXPORT bool WEXLOR_DeleteSop(const _GUID& sop);
WEXLOR_EXPORT bool WEXLOR_DelSopActionFromSop(const _GUID& sop, const _GUID& action);
WEXLOR_EXPORT bool WEXLOR_AddSopActionToSop(const _GUID& sop, const _GUID& action, const char* name,
                                            u32 value);
WEXLOR_EXPORT _GUID WEXLOR_CreateAlarmTask(const char* name, const char* description, u32 alarmType,
                                           const _GUID& schedule, u32 triggerTime);
WEXLOR_EXPORT _GUID WEXLOR_CreateAlarmTask(const char* name, const char* description, u32 alarmType,
                                           const _GUID& schedule, u32 targetType, int maxCount);
WEXLOR_EXPORT bool WEXLOR_SetAlarmTaskName(const _GUID& task, const char* name);
WEXLOR_EXPORT bool WEXLOR_SetAlarmTaskDescription(const _GUID& task, const char* description);
WEXLOR_EXPORT bool WEXLOR_SetAlarmTaskAlarmType(const _GUID& task, u32 alarmType);
WEXLOR_EXPORT bool WEXLOR_SetAlarmTaskScheduleID(const _GUID& task, const _GUID& schedule);
WEXLOR_EXPORT bool WEXLOR_SetAlarmTaskTriggerTime(const _GUID& task, u32 triggerTime);
WEXLOR_EXPORT bool WEXLOR_SetAlarmTaskTargetType(const _GUID& task, u32 targetType);
WEXLOR_EXPORT bool WEXLOR_SetAlarmTaskMaxCount(const _GUID& task, int maxCount);
WEXLOR_EXPORT bool WEXLOR_DeleteAlarmTask(const _GUID& task);
WEXLOR_EXPORT bool WEXLOR_DeleteAlarmTaskFromGroup(const _GUID& task, const _GUID& channel);
WEXLOR_EXPORT bool WEXLOR_AddAlarmTaskToGroup(const _GUID& task, const _GUID& channel);

// ---- parking ----
// Records passed by pointer or reference are the caller's own: the adds and
// creates write the new GUID at +0, the saves the field mask. Without a
// package the creates by name and the park, gateway and lane update-creates
// give GUID_NULL; every other call reports its line and gives false or
// GUID_NULL. A null record appends nothing.
WEXLOR_EXPORT _GUID WEXLOR_CreateNewPMSPark(const char* name, _GUID parentGUID);
WEXLOR_EXPORT _GUID WEXLOR_CreateNewPMSPark_Init(_GUID scheduleGUID);
WEXLOR_EXPORT _GUID WEXLOR_V213_PmsDataUpdate_CreateNewPark(const WEXLOR_DEFINE::_pms_new_park_info& park);
WEXLOR_EXPORT bool WEXLOR_v213PmsSavePark(WEXLOR_DEFINE::_pms_new_park_info* park);
WEXLOR_EXPORT bool WEXLOR_v213UpdateRemainParkSpace(WEXLOR_DEFINE::_pms_new_park_info* park);
WEXLOR_EXPORT _GUID WEXLOR_CreateNewPMSGateway(const char* name, _GUID parkGUID);
WEXLOR_EXPORT _GUID
WEXLOR_V213_PmsDataUpdate_CreateNewGateway(const WEXLOR_DEFINE::_pms_new_gateway_info& gateway);
WEXLOR_EXPORT bool WEXLOR_v213PmsSaveGateway(WEXLOR_DEFINE::_pms_new_gateway_info* gateway);
WEXLOR_EXPORT _GUID WEXLOR_CreateNewPMSLane(WEXLOR_DEFINE::_pms_new_lane_info& lane);
WEXLOR_EXPORT _GUID WEXLOR_V213_PmsDataUpdate_CreateNewLane(WEXLOR_DEFINE::_pms_new_lane_info& lane);
WEXLOR_EXPORT bool WEXLOR_v213PmsSaveLane(WEXLOR_DEFINE::_pms_new_lane_info* lane);
WEXLOR_EXPORT bool WEXLOR_PmsDelParkGatewayLane(const _GUID& guid, u32 kind);
WEXLOR_EXPORT _GUID WEXLOR_PmsAddVehicleGroupNew(WEXLOR_DEFINE::_pms_vehicle_group_info_new* group);
WEXLOR_EXPORT _GUID
WEXLOR_V213_PmsDataUpdate_CreateNewVehicleGroup(WEXLOR_DEFINE::_pms_vehicle_group_info_new& group);
WEXLOR_EXPORT bool WEXLOR_PmsSaveVehicleGroupNew(WEXLOR_DEFINE::_pms_vehicle_group_info_new* group);
WEXLOR_EXPORT bool WEXLOR_PmsDelVehicleGroupNew(const _GUID& group);
WEXLOR_EXPORT bool WEXLOR_PmsAddBrVehicleGroupVehicle(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member);
WEXLOR_EXPORT bool WEXLOR_PmsDelBrVehicleGroupVehicle(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member);
WEXLOR_EXPORT bool WEXLOR_PmsEditBrVehicleGroupVehicle(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member);
WEXLOR_EXPORT bool WEXLOR_PmsAddBrVehicleGroupRLane(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane* lane);
WEXLOR_EXPORT bool WEXLOR_PmsDelBrVehicleGroupRLane(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane* lane);
WEXLOR_EXPORT bool WEXLOR_PmsAddTempChargeRule(WEXLOR_DEFINE::_pms_temp_charge_rule* rule);
WEXLOR_EXPORT bool WEXLOR_PmsDelTempChargeRule(const _GUID& rule);
WEXLOR_EXPORT bool WEXLOR_PmsEditTempChargeRule(WEXLOR_DEFINE::_pms_temp_charge_rule* rule);
WEXLOR_EXPORT _GUID WEXLOR_AddVehicleDevGroup(WEXLOR_DEFINE::_dev_vehicle_group_info* group);
WEXLOR_EXPORT bool WEXLOR_DelVehicleDevGroup(const _GUID& group);
WEXLOR_EXPORT bool WEXLOR_SaveVehicleDevGroup(WEXLOR_DEFINE::_dev_vehicle_group_info* group);
WEXLOR_EXPORT bool WEXLOR_PmsAddBagPeriodRule(WEXLOR_DEFINE::_pms_bag_period_rule_info* rule);
WEXLOR_EXPORT bool WEXLOR_PmsDelBagPeriodRule(WEXLOR_DEFINE::_pms_bag_period_rule_info* rule);
WEXLOR_EXPORT bool WEXLOR_PmsSaveBagPeriodRule(WEXLOR_DEFINE::_pms_bag_period_rule_info* rule);
WEXLOR_EXPORT bool WEXLOR_PmsAddLED(const char* name, u32 number1, const char* text1, u32 number2,
                                    const char* text2, _GUID serverGUID);
WEXLOR_EXPORT bool WEXLOR_PmsSaveLED(_GUID ledGUID, const char* name, u32 number1, const char* text1,
                                     u32 number2, const char* text2, _GUID serverGUID);
WEXLOR_EXPORT bool WEXLOR_PmsDelLED(_GUID ledGUID, _GUID serverGUID);
WEXLOR_EXPORT bool WEXLOR_PmsAddLaneDev(WEXLOR_DEFINE::_binary_lane_device* record);
WEXLOR_EXPORT bool WEXLOR_PmsDelLaneDev(WEXLOR_DEFINE::_binary_lane_device* record);
WEXLOR_EXPORT _GUID WEXLOR_PmsAddVehicle(WEXLOR_DEFINE::_pms_vehicle_info* vehicle);
WEXLOR_EXPORT _GUID WEXLOR_V213_PmsDataUpdate_CreateNewVehicle(WEXLOR_DEFINE::_pms_vehicle_info& vehicle);
WEXLOR_EXPORT bool WEXLOR_PmsSaveVehicle(WEXLOR_DEFINE::_pms_vehicle_info* vehicle);
WEXLOR_EXPORT bool WEXLOR_PmsDelVehicle(const _GUID& vehicle);

#endif

// CWexlorManager: the one manager behind the exported functions. It owns
// the open package, remembers the nodes created in it, holds the host's
// callback object and the GB28181 settings, and dispatches each change to
// a record builder.
#ifndef WEXLOR_MANAGER_H
#define WEXLOR_MANAGER_H

#include "ConfigProperty.h"
#include "Wexlor.h"
#include "WexlorDefine.h"
#include "WexlorInfoHelp.h"
#include "WexlorTypes.h"
#include "WexlorXmlConfig.h"

#include <set>
#include <utility>

class CLocalNode;

class CWexlorManager {
public:
    // Report lines ("ASSERT", "WexlorManager", line).
    static constexpr int kLineBeginWithPackage = 81;
    static constexpr int kLineBeginWithNewNodes = 82;
    static constexpr int kLineNodeRecordedTwice = 2513;
    static constexpr int kLineUnloadWithNewNodes = 64;
    static constexpr int kLineUnloadWithPackage = 65;

    CWexlorManager();
    ~CWexlorManager();
    CWexlorManager(const CWexlorManager&) = delete;
    CWexlorManager& operator=(const CWexlorManager&) = delete;

    // Host callback.
    bool Initial(CWexlorInfoHelp* host);
    void Quit();
    CConfigProperty& Property() { return m_property; }

    // Package lifecycle. Begin: false, with no package open, when the
    // memory for one cannot be had.
    bool Begin();
    // Copies the open package into `out`; false (out unchanged) when none,
    // or when the memory for the copy cannot be had.
    bool GetConfigData(CWexlor& out);
    // The serialized package (new[]), or null with length 0.
    const char* GetConfigData(int& length);
    bool End(const char* buffer);

    // The package check every method starts with: the open package, or null
    // when none is open. A nonzero `reportLine` is reported when none is.
    CWexlor* CheckPack(int reportLine = 0) const;

    // Created-node set.
    bool AddNewNode(const _GUID& guid);
    bool IsNewNode(const _GUID& guid) const;
    void ClearNewNodes();
    bool UnusedHook(void* unused);

    // GB28181 settings.
    void SetGB28181XML(const tagXmlConfig& config);
    const tagXmlConfig& GB28181Config() const { return m_gbConfig; }

    // ---- devices ----
    // Report lines of the system-type node look-up.
    static constexpr int kLineNoSystemNodeForDevice = 140;
    static constexpr int kLineManySystemNodesForDevice = 143;
    static constexpr int kLineNoSystemNodeForChannel = 2538;
    static constexpr int kLineManySystemNodesForChannel = 2541;

    _GUID CreateDevice(const char* name, u32 deviceType, const _GUID& area);
    _GUID CreateDevice(const char* name, u32 deviceType, const _GUID& area, const _GUID& ownerServer,
                       const _GUID& storageServer, const _GUID& sop);
    bool SetDeviceIPPort(const _GUID& device, const char* ip, u16 port, const char* secondAddress);
    bool SetDeviceSN(const _GUID& device, const char* sn);
    bool SetDeviceManufacturer(const _GUID& device, u32 manufacturer);
    bool SetDeviceUserNamePSW(const _GUID& device, const char* user, const char* password);
    bool SetDeviceHighestLiveStream(const _GUID& device, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream);
    bool SetDeviceType(const _GUID& device, u32 deviceType);
    bool SetDeviceName(const _GUID& device, const char* name);
    bool SetDeviceGB28181Info(const _GUID& device, const char* gb28181Id, const char* gat1400Id,
                              const char* upperGB28181Id, const char* upperGAT1400Id, const char* text,
                              const _GUID& gb28181GUID);
    bool SetDeviceModelVersion(const _GUID& device, const char* model, const char* version);
    bool ModifyDeviceSop(const _GUID& device, const _GUID& sop);
    bool ModifyDeviceUpperGB28181ID(const _GUID& device, const char* id);
    bool ModifyDeviceUpperGAT1400ID(const _GUID& device, const char* id);
    bool ModifyDeviceGAT1400ID(const _GUID& device, const char* id);
    bool SetDevicTransfer(const _GUID& device, const _GUID& server);
    bool ModifyDevicTransfer(const _GUID& device, const _GUID& server);
    bool ModifyDevicCGU(const _GUID& device, const _GUID& server);
    bool ModifyDevicStorageServer(const _GUID& device, const _GUID& server);
    bool DeleteDevicStorageServer(const _GUID& device);
    bool DeleteDevicTransfer(const _GUID& device);
    bool DeleteDevicCGU(const _GUID& device);
    bool ModifyDeviceArea(const _GUID& device, const _GUID& area);

    // Links of every channel the manager creates.
    void AddLocalServerRelations(const _GUID& node, u32 nodeType, const _GUID& area, const _GUID& server);
    void AddChannelRelations(const _GUID& node, u32 nodeType, const _GUID& area, const _GUID& server,
                             const _GUID& ownerServer, const _GUID& storageServer, bool ownerIsCgu);

    // ---- channels and IP channels ----
    static constexpr int kLineChannelDeviceNotFound = 1226;
    static constexpr int kLineCannotCreateChannel = 1229;
    static constexpr int kLineChannelWithGuidDeviceNotFound = 1252;
    static constexpr int kLineIPChannelSensorsInArea = 1359;
    // An IP channel has at most 255 alarm inputs and 255 alarm outputs.
    static constexpr int kMaxIPChannelChildren = 255;

    _GUID CreateChannel(const char* name, const _GUID& device, u8 index);
    bool CreateChannel(const _GUID& channel, const char* name, const _GUID& device, u8 index);
    _GUID CreateIPChannel(const char* name, const char* ip, u16 port, u32 ipChannelArg1, u32 ipChannelArg2,
                          u16 channelIndex, bool packed);
    bool SetIPChProperty(const _GUID& ipChannel, int sensors, int alarmOuts);
    bool SetIPChIPPort(const _GUID& ipChannel, const char* ip, u16 port);
    bool SetIPChUserNamePSW(const _GUID& ipChannel, const char* user, const char* password);
    bool SetIPChHighestLiveStream(const _GUID& ipChannel, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream);
    bool SetIPChName(const _GUID& ipChannel, const char* name);
    bool DeleteIPChannel(const _GUID& ipChannel);
    bool SetChannelName(const _GUID& channel, const char* name);
    bool SetChannelKeyboardIndex(const _GUID& channel, u32 keyboardIndex);
    bool SetChannelFaceCaptureSource(const _GUID& channel, u32 source);

    // ---- device property reconciliation ----
    // Report and log lines ("WexlorManager", line).
    static constexpr int kLineDeviceOfOtherServer = 198;
    static constexpr int kLineLogGB28181Id = 472;
    static constexpr int kLineLogGAT1400Id = 503;
    static constexpr int kLineChannelSetMismatch = 572;
    // The level of the code-assignment log lines, and the function text
    // they carry.
    static constexpr int kCodeLogLevel = 20000;
    static constexpr const char* kSetDevicePropertySignature =
        "bool CWexlorManager::SetDeviceProperty(const GUID &, tuint16, tuint16, tuint16, const GUID &, "
        "const GUID &, const GUID &, std::set<GUID>, bool)";

    // Writes the counts into the device record, then creates the missing
    // channels, alarm inputs and alarm outputs (those the host's system type
    // manages) and deletes the surplus ones, counting from the record.
    bool SetDeviceProperty(const _GUID& device, u16 channels, u16 sensors, u16 alarmOuts);
    // As above, counting from the node tree; new channels get codes, a
    // keyboard index and append info. A non-empty `channelSet` names the
    // wanted channel numbers (Data1 of each element) instead of the count.
    bool SetDeviceProperty(const _GUID& device, u16 channels, u16 sensors, u16 alarmOuts,
                           const _GUID& ownerServer, const _GUID& area, const _GUID& storageServer,
                           const std::set<_GUID>& channelSet, bool ownerIsCgu);
    bool SetChannelNo(const _GUID& channel, u8 number);

    // ---- users, user groups, rights, source areas, user schedules ----
    _GUID CreateOperatorUser(const char* name, const char* password);
    _GUID CreateAdminUser(const char* name, const char* password);
    _GUID CreateSuperAdminUser(const char* name, const char* password);
    _GUID CreateUserGroup(const char* name, bool flag);
    bool SetUserNamePSW(const _GUID& user, const char* name, const char* password, bool force);
    bool SetUserPhone(const _GUID& user, const char* phone);
    bool SetUserEmail(const _GUID& user, const char* email);
    bool SetUserDescription(const _GUID& user, const char* description);
    bool EnableUserRightCtrl(const _GUID& user, bool enable);
    bool LockUser(const _GUID& user, bool locked);
    bool SetMACLimit(const _GUID& user, const u8* mac, bool limit);
    bool SetUserDefaultRight(const _GUID& user);
    bool SetUserGroup(const _GUID& user, const _GUID& group);
    bool SetCreateID(const _GUID& user, const _GUID& creator);
    bool DeleteUser(const _GUID& user);
    bool AddUserRight(const _GUID& user, const _GUID& node, const u64& rights);
    bool ModifyUserRight(const _GUID& user, const _GUID& node, const u64& rights);
    bool DeleteUserRight(const _GUID& user, const _GUID& node);
    bool ClearUserRight(const _GUID& user);
    bool AddUserGroupSourceArea(const _GUID& group, _GUID area);
    bool ModifyUserGroupSourceArea(const _GUID& group, _GUID area);
    bool DeleteUserGroupSourceArea(const _GUID& group, const _GUID& area);
    bool AddUserSchedule(const _GUID& user, _GUID schedule);
    bool ModifyUserSchedule(const _GUID& user, _GUID schedule);
    bool DeleteUserSchedule(const _GUID& user, const _GUID& schedule);
    bool SetUserPwdModify(const _GUID& user, u32 value);

    // ---- servers, server relations, partition groups and storage paths ----
    // A partition group of a new server whose record is not in the package.
    static constexpr int kLineNoNewServerRecord = 2359;

    _GUID CreateServer(const char* name, u32 serverType, u32 createParam, u8 isBackupServer, u8 cycleRecord1,
                       u8 cycleRecord2);
    bool SetServerName(const _GUID& server, const char* name);
    bool SetServerIPPort(const _GUID& server, const char* ip, u16 port);
    bool SetServerUserNamePSW(const _GUID& server, const char* user, const char* password);
    bool SetGB28181Info(const _GUID& server, const char* text1, const char* text2);
    bool SetIsBackupServer(const _GUID& server, u8 isBackupServer);
    bool SetCycleRecord(const _GUID& server, u8 cycleRecord1, u8 cycleRecord2);
    bool SetServerMuti(const _GUID& server, const char* mutiInfo);
    bool DeleteServer(const _GUID& server);
    bool CreateServerRelation(const _GUID& server, const _GUID& node);
    bool ModifyServerRelation(const _GUID& server, const _GUID& node);
    bool DeleteServerRelation(const _GUID& server, const _GUID& node);
    _GUID CreatePartitionGroup(const _GUID& server, const char* name, bool flag);
    bool DeletePartitionGroup(const _GUID& group);
    bool AddPartition(const _GUID& server, const _GUID& group, const _GUID& path);
    bool RemovePartition(const _GUID& path);

    // ---- areas, area relations, channel identities ----
    bool CreateArea(const char* name, const _GUID& parent, bool unused);
    _GUID CreateArea_Ex(const char* name, const _GUID& parent);
    bool DeleteArea(const _GUID& area);
    bool SetAreaName(const _GUID& area, const char* name);
    bool SetAreaType(const _GUID& area, u32 areaType);
    bool SetAreaGBid(const _GUID& area, const _GUID& gbGUID);
    bool SetAreaGB28181id(const _GUID& area, const char* id);
    bool SetAreaUpperGB28181id(const _GUID& area, const char* id);
    bool SetAreaUpperGAT1400id(const _GUID& area, const char* id);
    bool SetAreaGB28181Info(const _GUID& area, _GUID gbGUID, const char* id);
    bool CreateAreaRelation(const _GUID& area, const _GUID& node);
    bool ModifyAreaRelation(const _GUID& area, const _GUID& node);
    bool SetChannelGB28181id(const _GUID& channel, const char* id);
    bool SetChannelUpperGB28181id(const _GUID& channel, const char* id);
    bool SetChannelUpperGAT1400id(const _GUID& channel, const char* id);
    bool ModifyChannelGAT1400ID(const _GUID& channel, const char* id);
    bool SetRecStream(const _GUID& channel, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream);
    bool SetStoragePath(const _GUID& channel, const _GUID& storage);

    // ---- combination alarms (no export reaches these) ----
    bool SetCombinationAlarmName(const _GUID& alarm, const char* name);
    bool SetCombinationAlarmFlag(const _GUID& alarm, bool flag);

    // ---- schedules, record schedules, schedule types, time-section rates ----
    // A new node's record schedule set to the null schedule.
    static constexpr int kLineNullRecordScheduleOfNewNode = 1812;

    _GUID CreateSchedule(const char* name, const SCHE_TIME_SECTION* sections, int count);
    bool DeleteSchedule(const _GUID& schedule);
    bool SetScheduleName(const _GUID& schedule, const char* name);
    bool SetScheduleTimeSect(const _GUID& schedule, const SCHE_TIME_SECTION* sections, int count);
    bool SetRecordSchedule(const _GUID& node, const _GUID& schedule);
    _GUID CreateTimeSecRate(const char* name, const char* text);
    bool DeleteTimeSecRate(const _GUID& rate);
    bool ModifyTimeSecRate(const _GUID& rate, const char* name, const char* text);
    bool SetAlarmTypeSchedule(const _GUID& node, const _GUID& schedule, unsigned int alarmType);
    bool SetTaskTypeSchedule(const _GUID& node, const _GUID& schedule, unsigned int taskType);

    // ---- alarm inputs and outputs ----
    static constexpr int kLineAlarmInWithoutArea = 1903;
    _GUID CreateAlarmIn(const _GUID& device, u16 index);
    _GUID CreateAlarmOut(const _GUID& parent, u16 index);
    bool SetAlarmInProperty(const _GUID& sensor, bool mode, bool flag);
    bool SetAlarmOutHoldingTime(const _GUID& output, u32 holdingTime);
    bool SetSensorName(const _GUID& sensor, const char* name);
    bool SetAlarmOutName(const _GUID& output, const char* name);

    // ---- e-mail recipients ----
    _GUID CreateEmail(const char* name, const char* address, const char* text, u32 value);
    bool SetEmailProperty(const _GUID& recipient, const char* name, const char* address, const char* text);
    bool DeleteEmail(const _GUID& recipient);

    // ---- new-node typing and append-info routing ----
    static constexpr int kLineAppendInfoNotADevice = 1548;
    static constexpr int kLineAppendInfoNotInTree = 1565;
    // The node type of a node created in `pack`, from the first of its
    // records in insertion order among the typed item types, whatever the
    // item's op; 0, reported ("./ConfigMathod", 248), when none.
    static u32 GetNewNodeType(CWexlor* pack, const _GUID& guid);
    bool SetNodeAppendInfo(const _GUID& node, const char* text);

    // ---- device, channel and area-relation deletes ----
    static constexpr int kLineChannelWithoutRecordSchedule = 1301;
    bool DeleteDevice(const _GUID& device);
    bool DeleteChannel(const _GUID& channel);
    bool DeleteAreaRelation(const _GUID& area, const _GUID& node);

    // ---- zone groups ----
    // The setters are node-tree only.
    _GUID CreateZoneGroup(const char* name, const char* description, const char* resource);
    bool SetZoneGroupName(const _GUID& group, const char* name);
    bool SetZoneGroupDescription(const _GUID& group, const char* description);
    bool SetZoneGroupRes(const _GUID& group, const char* resource);
    bool DeleteZoneGroup(const _GUID& group);
    bool DelZoneFromGroup(const _GUID& group, const _GUID& zone);
    bool AddZoneToGroup(const _GUID& group, const _GUID& zone, const char* text);

    // ---- cascade platforms ----
    // A GB28181 ID change without a package.
    static constexpr int kLinePlatformGB28181IdWithoutPackage = 4313;

    _GUID CreateCascadePlatform(const char* name, u32 platformType, const char* gb28181ID, const _GUID& cgu,
                                const _GUID& area);
    bool SetCascadePlatformName(const _GUID& platform, const char* name);
    bool SetCascadePlatformCGU(const _GUID& platform, const _GUID& cgu);
    bool SetCascadePlatformIPPort(const _GUID& platform, const char* ip, u16 port);
    bool ModifyCascadePlatformArea(const _GUID& platform, const _GUID& area);
    bool ModifyCascadePlatformCGU(const _GUID& platform, const _GUID& cgu);
    bool ModifyCascadePlatformGB28181ID(const _GUID& platform, const char* gb28181ID);
    bool DeleteCascadePlatform(const _GUID& platform);

    // ---- access control ----
    _GUID CreateAcsSystem(const char* name, u32 protocolType, const char* resource, const _GUID& jsu);
    bool SetAcsSystemIPPort(const _GUID& system, const char* ip, u16 port);
    bool SetAcsSystemUserNamePSW(const _GUID& system, const char* user, const char* password,
                                 const char* text);
    bool SetAcsSystemProtocalType(const _GUID& system, u32 type);
    bool SetAcsSystemName(const _GUID& system, const char* name);
    bool SetAcsSystemJSU(const _GUID& system, const _GUID& jsu);
    bool ModifyAcsSystemJSU(const _GUID& system, const _GUID& jsu);
    bool ModifyAcsSystemRes(const _GUID& system, const char* resource);
    bool DeleteAcsSystem(const _GUID& system);
    _GUID CreateAcsDevice(const char* name, u32 deviceValue, const char* deviceText1, const char* deviceText2,
                          const char* indexText, const char* deviceText4, const char* deviceText5,
                          const _GUID& system, const _GUID& jsu);
    bool ModifyAcsDeviceInfo(const _GUID& device, const char* name, u32 deviceValue, const char* deviceText1,
                             const char* deviceText2, const char* indexText, const char* deviceText4,
                             const char* deviceText5, const _GUID& system);
    bool DeleteAcsDevice(const _GUID& device);
    _GUID CreateAcsDoor(const char* name, const char* indexText, const _GUID& device, const char* doorText,
                        const _GUID& jsu);
    bool ModifyAcsDoorInfo(const _GUID& door, const char* name, const char* indexText, const _GUID& device,
                           const char* doorText);
    bool DeleteAcsDoor(const _GUID& door);
    _GUID CreateAcsReader(const char* name, const char* indexText, const char* readerText1, u32 readerValue,
                          const _GUID& door, const char* readerText2, const _GUID& jsu);
    bool ModifyAcsReaderInfo(const _GUID& reader, const char* name, const char* indexText,
                             const char* readerText1, u32 readerValue, const _GUID& door,
                             const char* readerText2);
    bool DeleteAcsReader(const _GUID& reader);

    // ---- alarm hosts, subsystems and zones ----
    // Creates of a subsystem or a zone for a host the tree does not hold.
    static constexpr int kLineSubSystemHostNotFound = 3663;
    static constexpr int kLineZoneHostNotFound = 3718;
    _GUID CreateAlarmHost(const char* name, u32 protocolType, u32 model, const char* resource,
                          const _GUID& area, const _GUID& jsu);
    bool SetAlarmHostProperty(const _GUID& host, u32 alarmHostType, int subSystemCount, int zoneCount,
                              int alarmOutCount, const _GUID& jsu, const _GUID& area);
    bool SetAlarmHostIPPort(const _GUID& host, const char* ip, u16 port);
    bool SetAlarmHostUserNamePSW(const _GUID& host, const char* user, const char* password);
    bool SetAlarmHostSerial(const _GUID& host, const char* serial);
    bool SetAlarmHostProtocalType(const _GUID& host, u32 type);
    bool SetAlarmHostModel(const _GUID& host, u32 model);
    bool SetAlarmHostName(const _GUID& host, const char* name);
    bool SetAlarmHostJSU(const _GUID& host, const _GUID& jsu);
    bool ModifyAlarmHostJSU(const _GUID& host, const _GUID& jsu);
    bool ModifyAlarmHostArea(const _GUID& host, const _GUID& area);
    bool ModifyAlarmHostRes(const _GUID& host, const char* resource);
    bool DeleteAlarmHost(const _GUID& host);
    _GUID CreateSubSystem(const char* name, const char* resource, const _GUID& host, u8 number);
    bool SetSubSystemName(const _GUID& subSystem, const char* name);
    bool SetSubSystemNo(const _GUID& subSystem, u8 number);
    bool ModifySubSystemRes(const _GUID& subSystem, const char* resource);
    bool DeleteSubSystem(const _GUID& subSystem);
    _GUID CreateZone(const char* name, u32 zoneType, const char* resource, const _GUID& host,
                     const _GUID& subSystem, u8 number);
    bool SetZoneName(const _GUID& zone, const char* name);
    bool SetZoneNo(const _GUID& zone, u8 number);
    bool ModifyZoneSubSystem(const _GUID& zone, const _GUID& subSystem);
    bool ModifyZoneRes(const _GUID& zone, const char* resource);
    bool ModifyZoneType(const _GUID& zone, u8 zoneType);
    bool ModifyZoneImageType(const _GUID& zone, u8 imageType);
    bool DeleteZone(const _GUID& zone);

    // ---- e-maps, hot spots and areas, alarm triggers ----
    // Hot spots and areas are recorded as created; e-maps and triggers are not.
    bool CreateAlarmTrigger(const _GUID& firstNode, u32 firstValue, u32 secondValue, const _GUID& secondNode,
                            const char* text);
    bool DeleteAlarmTrigger(const _GUID& trigger);
    _GUID CreateEMap(const char* name, u32 firstValue, const char* firstText, const char* secondText,
                     const char* thirdText, u32 secondValue, u32 thirdValue, const _GUID& parent,
                     const char* picture, u32 pictureLength);
    bool SetEMapName(const _GUID& map, const char* name);
    bool SetEMapProperty(const _GUID& map, const char* secondText, const char* thirdText, u32 secondValue);
    bool DeleteEMap(const _GUID& map);
    bool SetParentEMap(const _GUID& map, const _GUID& parent);
    _GUID AddHotSpotOrArea(const _GUID& map, const char* name, const _GUID& target);
    bool SetHotSpotOrAreaProperty(const _GUID& item, const char* thirdText, u8 propertyByte,
                                  const char* firstText, const char* secondText, u32 propertyValue);
    bool AddHotSpotEvent(const _GUID& hotSpot, u32 eventType);
    bool DeleteHotSpotEvent(const _GUID& hotSpot, u32 eventType);
    bool SetHotSpotOrAreaName(const _GUID& item, const char* name);
    bool DeleteHotSpotOrArea(const _GUID& item);

    // ---- voice-broadcast files, albums, resources, algorithms ----
    // Only albums are recorded as created.
    _GUID CreateVoiceBroadcastFile(const char* name, const char* text, const char* fileData, u32 fileLength);
    bool DeleteVoiceBroadcastFile(const _GUID& file);
    _GUID CreateAlbum(_GUID album, const char* name, const char* firstText, const char* secondText,
                      const _GUID& firstGUID, const _GUID& secondGUID);
    bool ModifyAlbum(_GUID album, const char* name, const char* firstText, const char* secondText,
                     const _GUID& firstGUID, const _GUID& secondGUID);
    bool DelAlbum(_GUID album);
    _GUID CreateConfig(u32 id, const char* text);
    bool ModifyConfig(const _GUID& resource, u32 id, const char* text);
    _GUID CreateCustom(u32 id, const char* text);
    bool ModifyCustom(const _GUID& resource, u32 id, const char* text);
    bool CreateAlgorithm(const _GUID& algorithm, u32 value, const char* firstText, const char* secondText,
                         const char* thirdText);
    bool DeleteAlgorithm(const _GUID& algorithm);

    // ---- decoders, TV walls, channel and alarm-output groups, SOPs, alarm tasks ----
    // Only the decoder IP/port, account and property setters edit a node of
    // the open package; every other setter reads the tree.
    _GUID CreateDecoder(const char* name, u32 decoderType, const _GUID& wall);
    bool SetDecoderName(const _GUID& decoder, const char* name);
    bool SetDecoderIPPort(const _GUID& decoder, const char* ip, u16 port);
    bool SetDecoderUserNamePSW(const _GUID& decoder, const char* user, const char* password);
    bool SetDecoderProperty(const _GUID& decoder, int value);
    bool SetDecoderType(const _GUID& decoder, u32 decoderType);
    bool SetDecoderWall(const _GUID& decoder, const _GUID& wall);
    bool ModifyDecoderWall(const _GUID& decoder, const _GUID& wall);
    bool DelDecoderWall(const _GUID& decoder, const _GUID& wall);
    bool DeleteDecoder(const _GUID& decoder);
    _GUID CreateTVWall(const char* name, const char* description, u32 keyboardIndex, const _GUID& server,
                       _GUID wanted);
    bool SetTVWallName(const _GUID& wall, const char* name);
    bool SetTVWallDescription(const _GUID& wall, const char* description);
    bool SetTVWallKeyboardIndex(const _GUID& wall, u32 keyboardIndex);
    bool ModifyTVWallRelationTVWServer(const _GUID& wall, const _GUID& server);
    bool DeleteTVWall(const _GUID& wall);
    _GUID CreateChannelGroupForKelmir(const char* name, const char* description, u32 keyboardIndex,
                                      u32 dwellTime, _GUID parent, char flag);
    bool SetChannelGroupNameForKelmir(const _GUID& group, const char* name);
    bool SetChannelGroupDescriptionForKelmir(const _GUID& group, const char* description);
    bool SetChannelGroupKeyboardIndexForKelmir(const _GUID& group, u32 keyboardIndex);
    bool SetChannelGroupDwellTimeForKelmir(const _GUID& group, u32 dwellTime);
    bool DeleteChannelGroupForKelmir(const _GUID& group);
    bool DelChannelFromGroupForKelmir(const _GUID& group, const _GUID& channel);
    bool AddChannelToGroupForKelmir(const _GUID& group, const _GUID& channel, u32 value);
    bool SetChannelGroupParentGUIDForKelmir(const _GUID& group, const _GUID& parent);
    _GUID CreateAlarmOutGroupForKelmir(const char* name, const char* description, _GUID parent);
    bool SetAlarmOutGroupNameForKelmir(const _GUID& group, const char* name);
    bool SetAlarmOutGroupDescriptionForKelmir(const _GUID& group, const char* description);
    bool DeleteAlarmOutGroupForKelmir(const _GUID& group);
    bool DelAlarmOutFromGroupForKelmir(const _GUID& group, const _GUID& alarmOut);
    bool AddAlarmOutToGroupForKelmir(const _GUID& group, const _GUID& alarmOut, u32 value);
    bool SetAlarmOutGroupParentGUIDForKelmir(const _GUID& group, const _GUID& parent);
    _GUID CreateSop(const char* name);
    _GUID CreateSopAction(const char* name);
    bool SetSopName(const _GUID& sop, const char* name);
    bool DeleteSop(const _GUID& sop);
    bool DelSopActionFromSop(const _GUID& sop, const _GUID& action);
    bool AddSopActionToSop(const _GUID& sop, const _GUID& action, const char* name, u32 value);
    _GUID CreateAlarmTask(const char* name, const char* description, u32 alarmType, const _GUID& schedule,
                          u32 triggerTime);
    _GUID CreateAlarmTask(const char* name, const char* description, u32 alarmType, const _GUID& schedule,
                          u32 targetType, int maxCount);
    bool SetAlarmTaskName(const _GUID& task, const char* name);
    bool SetAlarmTaskDescription(const _GUID& task, const char* description);
    bool SetAlarmTaskAlarmType(const _GUID& task, u32 alarmType);
    bool SetAlarmTaskScheduleID(const _GUID& task, const _GUID& schedule);
    bool SetAlarmTaskTriggerTime(const _GUID& task, u32 triggerTime);
    bool SetAlarmTaskTargetType(const _GUID& task, u32 targetType);
    bool SetAlarmTaskMaxCount(const _GUID& task, int maxCount);
    bool DeleteAlarmTask(const _GUID& task);
    bool DeleteAlarmTaskFromGroup(const _GUID& task, const _GUID& channel);
    bool AddAlarmTaskToGroup(const _GUID& task, const _GUID& channel);

    // ---- parking ----
    // The creators by name and the park, gateway and lane update-creates
    // answer GUID_NULL silently without a package; the others report their
    // line. Nothing here enters the created-node set.
    _GUID CreateNewPMSPark(const char* name, _GUID parentGUID);
    _GUID CreateNewPMSPark_Init(_GUID scheduleGUID);
    _GUID V213_PmsDataUpdate_CreateNewPark(const WEXLOR_DEFINE::_pms_new_park_info& park);
    bool v213PmsSavePark(WEXLOR_DEFINE::_pms_new_park_info* park);
    bool v213UpdateRemainParkSpace(WEXLOR_DEFINE::_pms_new_park_info* park);
    _GUID CreateNewPMSGateway(const char* name, _GUID parkGUID);
    _GUID V213_PmsDataUpdate_CreateNewGateway(const WEXLOR_DEFINE::_pms_new_gateway_info& gateway);
    bool v213PmsSaveGateway(WEXLOR_DEFINE::_pms_new_gateway_info* gateway);
    _GUID CreateNewPMSLane(WEXLOR_DEFINE::_pms_new_lane_info& lane);
    _GUID V213_PmsDataUpdate_CreateNewLane(WEXLOR_DEFINE::_pms_new_lane_info& lane);
    bool v213PmsSaveLane(WEXLOR_DEFINE::_pms_new_lane_info* lane);
    bool PmsDelParkGatewayLane(const _GUID& guid, u32 kind);
    _GUID PmsAddVehicleGroupNew(WEXLOR_DEFINE::_pms_vehicle_group_info_new* group);
    _GUID V213_PmsDataUpdate_CreateNewVehicleGroup(WEXLOR_DEFINE::_pms_vehicle_group_info_new& group);
    bool PmsSaveVehicleGroupNew(WEXLOR_DEFINE::_pms_vehicle_group_info_new* group);
    bool PmsDelVehicleGroupNew(const _GUID& group);
    bool PmsAddBrVehicleGroupVehicle(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member);
    bool PmsDelBrVehicleGroupVehicle(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member);
    bool PmsEditBrVehicleGroupVehicle(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member);
    bool PmsAddBrVehicleGroupRLane(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane* lane);
    bool PmsDelBrVehicleGroupRLane(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane* lane);
    bool PmsAddTempChargeRule(WEXLOR_DEFINE::_pms_temp_charge_rule* rule);
    bool PmsDelTempChargeRule(const _GUID& rule);
    bool PmsEditTempChargeRule(WEXLOR_DEFINE::_pms_temp_charge_rule* rule);
    _GUID AddVehicleDevGroup(WEXLOR_DEFINE::_dev_vehicle_group_info* group);
    bool DelVehicleDevGroup(const _GUID& group);
    bool SaveVehicleDevGroup(WEXLOR_DEFINE::_dev_vehicle_group_info* group);
    bool PmsAddBagPeriodRule(WEXLOR_DEFINE::_pms_bag_period_rule_info* rule);
    bool PmsDelBagPeriodRule(WEXLOR_DEFINE::_pms_bag_period_rule_info* rule);
    bool PmsSaveBagPeriodRule(WEXLOR_DEFINE::_pms_bag_period_rule_info* rule);
    bool PmsAddLED(const char* name, u32 number1, const char* text1, u32 number2, const char* text2,
                   _GUID serverGUID);
    bool PmsSaveLED(_GUID ledGUID, const char* name, u32 number1, const char* text1, u32 number2,
                    const char* text2, _GUID serverGUID);
    bool PmsDelLED(_GUID ledGUID, _GUID serverGUID);
    bool PmsAddLaneDev(WEXLOR_DEFINE::_binary_lane_device* record);
    bool PmsDelLaneDev(WEXLOR_DEFINE::_binary_lane_device* record);
    _GUID PmsAddVehicle(WEXLOR_DEFINE::_pms_vehicle_info* vehicle);
    _GUID V213_PmsDataUpdate_CreateNewVehicle(WEXLOR_DEFINE::_pms_vehicle_info& vehicle);
    bool PmsSaveVehicle(WEXLOR_DEFINE::_pms_vehicle_info* vehicle);
    bool PmsDelVehicle(const _GUID& vehicle);

private:
    // The two routes of a builder call. Build: the package check, then the
    // builder with the open package. BuildNewOrStored: the in-package builder
    // for a node created in the open package, the node-tree builder
    // otherwise.
    template <class... Params, class... Args>
    bool Build(bool (*builder)(CWexlor*, Params...), Args&&... args) {
        CWexlor* pack = CheckPack();
        return pack != nullptr && builder(pack, std::forward<Args>(args)...);
    }
    // As Build, reporting `reportLine` (0: none) without a package; the
    // builder's result, false or GUID_NULL without a package.
    template <class Result, class... Params, class... Args>
    Result Build(int reportLine, Result (*builder)(CWexlor*, Params...), Args&&... args) {
        CWexlor* pack = CheckPack(reportLine);
        return pack != nullptr ? builder(pack, std::forward<Args>(args)...) : Result{};
    }
    template <class... InPackParams, class... InTreeParams, class... Args>
    bool BuildNewOrStored(bool (*inPack)(CWexlor*, InPackParams...),
                          bool (*inTree)(CWexlor*, InTreeParams...), const _GUID& node, Args&&... args) {
        return IsNewNode(node) ? Build(inPack, node, std::forward<Args>(args)...)
                               : Build(inTree, node, std::forward<Args>(args)...);
    }
    // ("ASSERT", "WexlorManager", line).
    static void Report(int line);
    // The one node of the host's system type, or null (reported).
    CLocalNode* SystemTypeNode(int noneLine, int manyLine);
    // Records a created node; GUID_NULL (a failed create) stays out.
    _GUID Created(const _GUID& guid);
    // A node made by `make(pack, &localServer)` with the host's local
    // server, recorded, then linked by `link(pack, node)` when it was made.
    template <class Make, class Link>
    _GUID CreateLinked(Make make, Link link) {
        CWexlor* pack = CheckPack();
        if (pack == nullptr) return GUID_NULL;
        const _GUID server = m_property.GetLocalServerGUID();
        const _GUID node = Created(make(pack, &server));
        if (node != GUID_NULL) link(pack, node);
        return node;
    }
    // Right control of a new user: kept on (operators), from the host's
    // system type (admins) or off (super admins).
    enum class RightCtrl { Keep, FromSystemType, Off };
    _GUID CreateUserOfKind(const char* name, const char* password, u32 userKind, RightCtrl rightCtrl);
    // The links of a new device: area, owning servers (the host's system
    // node when `owners` is null), default rights.
    struct DeviceOwners {
        const _GUID& owner;
        const _GUID& storage;
        bool ownerIsCgu;
    };
    _GUID LinkNewDevice(CWexlor* pack, const _GUID& device, const _GUID& area, const DeviceOwners* owners);
    // Device property reconciliation (WexlorManagerReconcile.cpp).
    struct Reconciliation;
    struct ChildKind;
    static const ChildKind kChildKinds[3];  // channels, alarm inputs, alarm outputs
    bool WriteDeviceCounts(Reconciliation& r, bool checkServer);
    // Whether the children records the counts add (beyond the tree's) fit.
    bool RoomForChildren(const Reconciliation& r);
    void ReconcileChildren(Reconciliation& r, const std::set<_GUID>& channelSet);
    void CreateChild(Reconciliation& r, const ChildKind& kind, u16 index);
    void ReconcileChannelSet(Reconciliation& r, const std::set<_GUID>& channelSet);
    _GUID CreateCodedChannel(Reconciliation& r, u16 index);

    // Records a new access-control node and, for a non-null JSU, its owner
    // link; the node's GUID.
    _GUID LinkNewAcsNode(CWexlor* pack, const _GUID& node, const _GUID& jsu, u32 nodeType);

    CConfigProperty m_property;
    std::set<_GUID> m_newNodes;
    CWexlor* m_pack;
    tagXmlConfig m_gbConfig;
};

extern CWexlorManager g_wexlorManager;

#endif

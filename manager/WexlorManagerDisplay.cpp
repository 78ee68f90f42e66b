// CWexlorManager: decoders and TV walls, channel and alarm-output groups,
// SOPs and alarm tasks.
#include "WexlorManager.h"

#include "AlarmOutGroupMathod.h"
#include "AlarmTaskMethod.h"
#include "ChannelGroupMathod.h"
#include "ConfigMathod.h"
#include "DecoderMathod.h"
#include "NodeRelationMathod.h"
#include "SopMathod.h"
#include "TVWallMathod.h"
#include "TypeCheck.h"
#include "UserRightMathod.h"

namespace {

constexpr u32 kDecoderType = CTypeCheck::NODE_DECODER;
constexpr u32 kTVWallType = CTypeCheck::NODE_TVWALL;
constexpr u32 kTVWallServerType = CTypeCheck::NODE_TVWALL_SERVER;
constexpr u32 kChannelGroupType = CTypeCheck::NODE_CHANNEL_GROUP;
constexpr u32 kAlarmOutGroupType = CTypeCheck::NODE_ALARM_OUT_GROUP;

bool setDecoderWall(CWexlor* pack, const _GUID& decoder, const _GUID& wall) {
    return NodeRelationMathod::AddToServer(pack, wall, kTVWallType, decoder, kDecoderType);
}

bool moveDecoderToWall(CWexlor* pack, const _GUID& decoder, const _GUID& wall) {
    return NodeRelationMathod::MoveToServer(pack, wall, decoder);
}

bool removeDecoderFromWall(CWexlor* pack, const _GUID& decoder, const _GUID& wall) {
    return NodeRelationMathod::DeleteServerRelation(pack, wall, decoder);
}

bool moveWallToServer(CWexlor* pack, const _GUID& wall, const _GUID& server) {
    return NodeRelationMathod::MoveToServer(pack, server, wall);
}

bool setAlarmTaskSchedule(CWexlor* pack, const _GUID& task, const _GUID& schedule) {
    return CAlarmTaskMethod::SetScheduleID(pack, task, &schedule);
}

}  // namespace

// ---- decoders and TV walls ----

_GUID CWexlorManager::CreateDecoder(const char* name, u32 decoderType, const _GUID& wall) {
    return CreateLinked(
        [&](CWexlor* pack, const _GUID* server) {
            return DecoderMathod::Create(pack, name, decoderType, server);
        },
        [&](CWexlor* pack, const _GUID& decoder) {
            if (wall != GUID_NULL) setDecoderWall(pack, decoder, wall);
            UserRightMathod::AddNewDeviceRights(pack, decoder, GUID_NULL, this);
        });
}

bool CWexlorManager::SetDecoderName(const _GUID& decoder, const char* name) {
    return Build(&DecoderMathod::SetName, decoder, name);
}

bool CWexlorManager::SetDecoderIPPort(const _GUID& decoder, const char* ip, u16 port) {
    return BuildNewOrStored(&DecoderMathod::SetIPPortInPack, &DecoderMathod::SetIPPort, decoder, ip, port);
}

bool CWexlorManager::SetDecoderUserNamePSW(const _GUID& decoder, const char* user, const char* password) {
    return BuildNewOrStored(&DecoderMathod::SetUserPasswordInPack, &DecoderMathod::SetUserPassword, decoder,
                            user, password);
}

bool CWexlorManager::SetDecoderProperty(const _GUID& decoder, int value) {
    // The record as it was is not passed on.
    DecoderRecord previous = ConfigMathod::MakeRecord<DecoderRecord>([](DecoderRecord&) {});
    return BuildNewOrStored(&DecoderMathod::SetPropertyInPack, &DecoderMathod::SetProperty, decoder, value,
                            &previous);
}

bool CWexlorManager::SetDecoderType(const _GUID& decoder, u32 decoderType) {
    return Build(&DecoderMathod::SetType, decoder, decoderType);
}

bool CWexlorManager::SetDecoderWall(const _GUID& decoder, const _GUID& wall) {
    return Build(&setDecoderWall, decoder, wall);
}

bool CWexlorManager::ModifyDecoderWall(const _GUID& decoder, const _GUID& wall) {
    return Build(&moveDecoderToWall, decoder, wall);
}

bool CWexlorManager::DelDecoderWall(const _GUID& decoder, const _GUID& wall) {
    return Build(&removeDecoderFromWall, decoder, wall);
}

bool CWexlorManager::DeleteDecoder(const _GUID& decoder) { return Build(&DecoderMathod::Delete, decoder); }

_GUID CWexlorManager::CreateTVWall(const char* name, const char* description, u32 keyboardIndex,
                                   const _GUID& server, _GUID wanted) {
    return CreateLinked(
        [&](CWexlor* pack, const _GUID* local) {
            return TVWallMathod::Create(pack, name, description, keyboardIndex, local, wanted);
        },
        // Linked also to a null server.
        [&](CWexlor* pack, const _GUID& wall) {
            NodeRelationMathod::AddToServer(pack, server, kTVWallServerType, wall, kTVWallType);
        });
}

bool CWexlorManager::SetTVWallName(const _GUID& wall, const char* name) {
    return Build(&TVWallMathod::SetName, wall, name);
}

bool CWexlorManager::SetTVWallDescription(const _GUID& wall, const char* description) {
    return Build(&TVWallMathod::SetDescription, wall, description);
}

bool CWexlorManager::SetTVWallKeyboardIndex(const _GUID& wall, u32 keyboardIndex) {
    return Build(&TVWallMathod::SetKeyboardIndex, wall, keyboardIndex);
}

bool CWexlorManager::ModifyTVWallRelationTVWServer(const _GUID& wall, const _GUID& server) {
    return Build(&moveWallToServer, wall, server);
}

bool CWexlorManager::DeleteTVWall(const _GUID& wall) { return Build(&TVWallMathod::Delete, wall); }

// ---- channel groups and alarm-output groups ----

_GUID CWexlorManager::CreateChannelGroupForKelmir(const char* name, const char* description,
                                                  u32 keyboardIndex, u32 dwellTime, _GUID parent, char flag) {
    return CreateLinked(
        [&](CWexlor* pack, const _GUID* server) {
            return CChannelGroupMathod::Create(pack, name, description, keyboardIndex, dwellTime, server,
                                               static_cast<u8>(flag));
        },
        // Linked also to a null parent.
        [&](CWexlor* pack, const _GUID& group) {
            NodeRelationMathod::AddChannelGroupToParent(pack, parent, group, kChannelGroupType);
        });
}

bool CWexlorManager::SetChannelGroupNameForKelmir(const _GUID& group, const char* name) {
    return Build(&CChannelGroupMathod::SetName, group, name);
}

bool CWexlorManager::SetChannelGroupDescriptionForKelmir(const _GUID& group, const char* description) {
    return Build(&CChannelGroupMathod::SetDescription, group, description);
}

bool CWexlorManager::SetChannelGroupKeyboardIndexForKelmir(const _GUID& group, u32 keyboardIndex) {
    return Build(&CChannelGroupMathod::SetKeyboardIndex, group, keyboardIndex);
}

bool CWexlorManager::SetChannelGroupDwellTimeForKelmir(const _GUID& group, u32 dwellTime) {
    return Build(&CChannelGroupMathod::SetDwellTime, group, dwellTime);
}

bool CWexlorManager::DeleteChannelGroupForKelmir(const _GUID& group) {
    return Build(&CChannelGroupMathod::Delete, group);
}

bool CWexlorManager::DelChannelFromGroupForKelmir(const _GUID& group, const _GUID& channel) {
    return Build(&CChannelGroupMathod::RemoveChannel, group, channel);
}

bool CWexlorManager::AddChannelToGroupForKelmir(const _GUID& group, const _GUID& channel, u32 value) {
    return Build(&CChannelGroupMathod::AddChannel, group, channel, value);
}

bool CWexlorManager::SetChannelGroupParentGUIDForKelmir(const _GUID& group, const _GUID& parent) {
    return Build(&NodeRelationMathod::SetChannelGroupParent, group, parent);
}

_GUID CWexlorManager::CreateAlarmOutGroupForKelmir(const char* name, const char* description, _GUID parent) {
    return CreateLinked(
        [&](CWexlor* pack, const _GUID* server) {
            return CAlarmOutGroupMathod::Create(pack, name, description, server);
        },
        // Linked also to a null parent.
        [&](CWexlor* pack, const _GUID& group) {
            NodeRelationMathod::AddAlarmOutGroupToParent(pack, parent, group, kAlarmOutGroupType);
        });
}

bool CWexlorManager::SetAlarmOutGroupNameForKelmir(const _GUID& group, const char* name) {
    return Build(&CAlarmOutGroupMathod::SetName, group, name);
}

bool CWexlorManager::SetAlarmOutGroupDescriptionForKelmir(const _GUID& group, const char* description) {
    return Build(&CAlarmOutGroupMathod::SetDescription, group, description);
}

bool CWexlorManager::DeleteAlarmOutGroupForKelmir(const _GUID& group) {
    return Build(&CAlarmOutGroupMathod::Delete, group);
}

bool CWexlorManager::DelAlarmOutFromGroupForKelmir(const _GUID& group, const _GUID& alarmOut) {
    return Build(&CAlarmOutGroupMathod::RemoveMember, group, alarmOut);
}

bool CWexlorManager::AddAlarmOutToGroupForKelmir(const _GUID& group, const _GUID& alarmOut, u32 value) {
    return Build(&CAlarmOutGroupMathod::AddMember, group, alarmOut, value);
}

bool CWexlorManager::SetAlarmOutGroupParentGUIDForKelmir(const _GUID& group, const _GUID& parent) {
    return Build(&NodeRelationMathod::SetAlarmOutGroupParent, group, parent);
}

// ---- SOPs ----

_GUID CWexlorManager::CreateSop(const char* name) { return Created(Build(0, &CSopMathod::Create, name)); }

_GUID CWexlorManager::CreateSopAction(const char* name) {
    return Created(Build(0, &CSopMathod::CreateAction, name));
}

bool CWexlorManager::SetSopName(const _GUID& sop, const char* name) {
    return Build(&CSopMathod::SetName, sop, name);
}

bool CWexlorManager::DeleteSop(const _GUID& sop) { return Build(&CSopMathod::Delete, sop); }

bool CWexlorManager::DelSopActionFromSop(const _GUID& sop, const _GUID& action) {
    return Build(&CSopMathod::RemoveAction, sop, action);
}

bool CWexlorManager::AddSopActionToSop(const _GUID& sop, const _GUID& action, const char* name, u32 value) {
    return Build(&CSopMathod::AddAction, sop, action, name, value);
}

// ---- alarm tasks ----

_GUID CWexlorManager::CreateAlarmTask(const char* name, const char* description, u32 alarmType,
                                      const _GUID& schedule, u32 triggerTime) {
    CWexlor* pack = CheckPack();
    return pack == nullptr ? GUID_NULL
                           : Created(CAlarmTaskMethod::Create(pack, name, description, alarmType, &schedule,
                                                              triggerTime));
}

_GUID CWexlorManager::CreateAlarmTask(const char* name, const char* description, u32 alarmType,
                                      const _GUID& schedule, u32 targetType, int maxCount) {
    CWexlor* pack = CheckPack();
    return pack == nullptr ? GUID_NULL
                           : Created(CAlarmTaskMethod::Create(pack, name, description, alarmType, &schedule,
                                                              targetType, maxCount));
}

bool CWexlorManager::SetAlarmTaskName(const _GUID& task, const char* name) {
    return Build(&CAlarmTaskMethod::SetName, task, name);
}

bool CWexlorManager::SetAlarmTaskDescription(const _GUID& task, const char* description) {
    return Build(&CAlarmTaskMethod::SetDescription, task, description);
}

bool CWexlorManager::SetAlarmTaskAlarmType(const _GUID& task, u32 alarmType) {
    return Build(&CAlarmTaskMethod::SetAlarmType, task, alarmType);
}

bool CWexlorManager::SetAlarmTaskScheduleID(const _GUID& task, const _GUID& schedule) {
    return Build(&setAlarmTaskSchedule, task, schedule);
}

bool CWexlorManager::SetAlarmTaskTriggerTime(const _GUID& task, u32 triggerTime) {
    return Build(&CAlarmTaskMethod::SetTriggerTime, task, triggerTime);
}

bool CWexlorManager::SetAlarmTaskTargetType(const _GUID& task, u32 targetType) {
    return Build(&CAlarmTaskMethod::SetTargetType, task, targetType);
}

bool CWexlorManager::SetAlarmTaskMaxCount(const _GUID& task, int maxCount) {
    return Build(&CAlarmTaskMethod::SetMaxCount, task, maxCount);
}

bool CWexlorManager::DeleteAlarmTask(const _GUID& task) { return Build(&CAlarmTaskMethod::Delete, task); }

bool CWexlorManager::DeleteAlarmTaskFromGroup(const _GUID& task, const _GUID& channel) {
    return Build(&CAlarmTaskMethod::RemoveMember, task, channel);
}

bool CWexlorManager::AddAlarmTaskToGroup(const _GUID& task, const _GUID& channel) {
    return Build(&CAlarmTaskMethod::AddMember, task, channel);
}

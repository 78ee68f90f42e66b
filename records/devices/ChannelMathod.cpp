/*
 * Writes the package items that create, change, link and delete channels. Creates fill a record
 * through a shared lambda, with a GUID that is derived from the device, given by the caller or
 * packed from the device's address. Each field setter edits either the stored record, with the
 * mask of its field, or the create record in the open package. Append info is merged key by key,
 * so keys absent from the new text mostly keep their stored value. The two deletes share one
 * routine that first undoes what refers to the channel.
 */
#include "ChannelMathod.h"

#include "AlarmTaskMethod.h"
#include "AlarmTriggerMathod.h"
#include "ChannelAppendInfoHelp.h"
#include "ChannelGroupMathod.h"
#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "EMapMathod.h"
#include "FloorPlans.h"
#include "NodeRelationMathod.h"
#include "PmsMathod.h"
#include "TypeCheck.h"
#include "UserRightMathod.h"
#include "XmlDoc.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using ConfigMathod::CopyText;
using ConfigMathod::FieldValue;
using ConfigMathod::RequiredText;

using CChannelMathod::kFamily;

const char* const kFile = "ChannelMathod";

// The fields every analogue create writes.
void FillAnalog(ChannelRecord& r, const char* name, const _GUID& device, u16 index) {
    // The GUID is not set here: it comes from the kFamily call that runs this filler.
    r.deviceGUID = device;
    // Only a null name takes the default, numbered from 1: index 0 gives "CAM001", index 11 gives
    // "CAM012". An empty name is kept as it is.
    if (name != nullptr)
        CopyText(r.name, name);
    else
        std::snprintf(r.name, sizeof(r.name), "CAM%03d", index + 1);
    r.recordStream = 2;
    // Only the low 8 bits of the index are stored: 300 becomes 44.
    r.channelNo = static_cast<u8>(index);
}

// The fields of the creates that also take the keyboard index and the
// upper-platform IDs.
void FillAnalogEx(ChannelRecord& r, const char* name, const _GUID& device, u16 index, u32 keyboardIndex,
                  const char* upperGB28181Id, const char* upperGAT1400Id) {
    // The common fields come from FillAnalog, so the plain and the extended creates cannot drift
    // apart.
    FillAnalog(r, name, device, index);
    r.keyboardIndex = keyboardIndex;
    CopyText(r.upperGB28181Id, upperGB28181Id);
    CopyText(r.upperGAT1400Id, upperGAT1400Id);
}

// {a + b<<8 + c<<16 + d<<24, port, index, a, b, c, d, 0, 0, 0, 0} from the
// device's "a.b.c.d" text; missing numbers count as 0. GUID_NULL for port 0.
_GUID PackedGUID(const DeviceRecord& device, u16 index) {
    // The result depends on address, port and index alone, so the same three always give the same
    // GUID. With a=1, b=2, c=3, d=4, Data1 is 0x04030201 and Data4 begins 1, 2, 3, 4.
    _GUID guid = GUID_NULL;
    if (device.port == 0) return guid;
    // The address may fill its field with no NUL, so it is copied into a buffer one byte longer
    // and terminated there before sscanf reads it.
    char address[sizeof(device.ipAddress) + 1];
    std::memcpy(address, device.ipAddress, sizeof(device.ipAddress));
    address[sizeof(device.ipAddress)] = '\0';
    // sscanf stops at the first part it cannot read and leaves the remaining variables alone; the
    // zeros set here are what those parts then count as.
    unsigned a = 0, b = 0, c = 0, d = 0;
    std::sscanf(address, "%u.%u.%u.%u", &a, &b, &c, &d);
    guid.Data1 = static_cast<u32>(a) + (static_cast<u32>(b) << 8) + (static_cast<u32>(c) << 16) +
                 (static_cast<u32>(d) << 24);
    guid.Data2 = device.port;
    guid.Data3 = index;
    guid.Data4[0] = static_cast<u8>(a);
    guid.Data4[1] = static_cast<u8>(b);
    guid.Data4[2] = static_cast<u8>(c);
    guid.Data4[3] = static_cast<u8>(d);
    return guid;
}

// ---- the append-info merge ----

typedef bool (ChannelAppendInfoHelp::*GetStringFn)(std::string&);
// Text setters take either const char* or std::string. The two pointer types keep them apart and
// select the matching CopyString overload.
typedef bool (ChannelAppendInfoHelp::*SetStringFn)(const char*);
typedef bool (ChannelAppendInfoHelp::*SetStdStringFn)(const std::string&);
typedef bool (ChannelAppendInfoHelp::*GetRecStreamFn)(u32*, u32*, u32*, bool*, u32*);
typedef bool (ChannelAppendInfoHelp::*SetRecStreamFn)(u32, u32, u32, bool, u32);
typedef bool (ChannelAppendInfoHelp::*GetNumberFn)(u32*);
typedef bool (ChannelAppendInfoHelp::*SetNumberFn)(u32);

// Values pass whole: texts as plain text, subtrees and elements as printed.
void CopyString(ChannelAppendInfoHelp& from, ChannelAppendInfoHelp& to, GetStringFn get, SetStringFn set) {
    std::string value;
    // A getter that returns false leaves the target untouched, which is how a key missing from the
    // new text keeps its stored value.
    if ((from.*get)(value)) (to.*set)(value.c_str());
}

// Same rule as the overload above, for setters that take a std::string.
void CopyString(ChannelAppendInfoHelp& from, ChannelAppendInfoHelp& to, GetStringFn get, SetStdStringFn set) {
    std::string value;
    if ((from.*get)(value)) (to.*set)(value);
}

// The five values of a stream move as one unit: either all of them replace the stored ones or none
// does.
void CopyRecStream(ChannelAppendInfoHelp& from, ChannelAppendInfoHelp& to, GetRecStreamFn get,
                   SetRecStreamFn set) {
    u32 res = 0, fps = 0, qoi = 0, type = 0;
    bool audio = false;
    if ((from.*get)(&res, &fps, &qoi, &audio, &type)) (to.*set)(res, fps, qoi, audio, type);
}

// The getter's result decides, not the number, so a value of 0 that is present is copied too.
void CopyNumber(ChannelAppendInfoHelp& from, ChannelAppendInfoHelp& to, GetNumberFn get, SetNumberFn set) {
    u32 value = 0;
    if ((from.*get)(&value)) (to.*set)(value);
}

// The merged keys of `in` written into `cur`, in this order.
void MergeKeys(ChannelAppendInfoHelp& in, ChannelAppendInfoHelp& cur) {
    // Copies one way only, from `in` to `cur`. Nothing is removed from `cur`, so a key not handled
    // here stays as stored.
    typedef ChannelAppendInfoHelp H;
    CopyString(in, cur, &H::GetDevFuncText, &H::SetDevFunc);
    CopyString(in, cur, &H::GetAlarmOutXml, &H::SetAlarmOut);
    CopyString(in, cur, &H::GetChlFuncText, &H::SetChlFunc);
    CopyString(in, cur, &H::GetMainAbilityXml, &H::SetMainAbility);
    CopyString(in, cur, &H::GetSubAbilityXml, &H::SetSubAbility);
    CopyString(in, cur, &H::GetAux1AbilityXml, &H::SetAux1Ability);
    // The four stream entries, 0 to 3, are tested one by one; a text that holds only entry 2
    // replaces only that one.
    for (u32 i = 0; i < 4; ++i) {
        std::string entry;
        if (in.GetStreamXml(i, entry)) cur.SetStream(i, entry.c_str());
    }
    CopyString(in, cur, &H::GetModelText, &H::SetModel);

    // These variables are shared by several getters below. Each setter runs only after its own
    // getter succeeded, so values left by an earlier key are not written under a later one.
    u32 res = 0, fps = 0, qoi = 0, type = 0;
    bool audio = false;
    if (in.GetSub(&res, &fps, &qoi)) cur.SetSub(res, fps, qoi);
    CopyRecStream(in, cur, &H::GetAn, &H::SetAn);
    CopyRecStream(in, cur, &H::GetAe, &H::SetAe);
    // This stream has a sixth value, a GUID, so it does not fit CopyRecStream and is copied by
    // hand.
    _GUID timeFps = GUID_NULL;
    if (in.GetMn(&res, &fps, &qoi, &audio, &type, &timeFps)) cur.SetMn(res, fps, qoi, audio, type, timeFps);
    CopyRecStream(in, cur, &H::GetMe, &H::SetMe);

    // A negative result marks the key as absent; 0 is a real value and is written.
    const int win = in.GetWin();
    if (win >= 0) cur.SetWin(static_cast<u32>(win));
    if (in.GetFtpRec(&type, &audio)) cur.SetFtpRec(type, audio);
    u32 per = 0, post = 0;
    if (in.GetRec(&per, &post)) cur.SetRec(per, post);
    CopyNumber(in, cur, &H::GetRecordExpireTime, &H::SetRecordExpireTime);
    // The getter returns the switch itself, with no sign of absence to test, so the stored switch
    // takes whatever it returns.
    cur.SetRecPatchSwitch(in.GetRecPatchSwitch());  // always written
    CopyNumber(in, cur, &H::GetFaceAttendType, &H::SetFaceAttendType);
    CopyNumber(in, cur, &H::GetChnIsEnableCrossLine, &H::SetChnIsEnableCrossLine);
    CopyNumber(in, cur, &H::GetCrossLineType, &H::SetCrossLineType);
    CopyString(in, cur, &H::GetIntelligentScene, &H::SetIntelligentScene);
    CopyNumber(in, cur, &H::GetIsIASrvFaceMatch, &H::SetIsIASrvFaceMatch);
    CopyString(in, cur, &H::GetLongitude, &H::SetLongitude);
    CopyString(in, cur, &H::GetLatitude, &H::SetLatitude);
    CopyString(in, cur, &H::GetPlaceCode, &H::SetPlaceCode);
}

_GUID CreateFromAddress(CWexlor* pack, const DeviceRecord* device, const char* name, u16 index,
                        u32 keyboardIndex) {
    // PackedGUID dereferences the device, so a null one has to be turned away first.
    if (pack == nullptr || device == nullptr) return GUID_NULL;
    return kFamily.CreateWithGuid(pack, PackedGUID(*device, index), [&](ChannelRecord& r) {
        // Unlike the analogue creates, this one leaves recordStream unwritten.
        r.deviceGUID = device->guid;
        ConfigMathod::NameOrDefault<CChannelIterator>(r.name, name, "%u");
        r.channelNo = static_cast<u8>(index);
        r.keyboardIndex = keyboardIndex;
    });
}

}  // namespace

// ---- creates ----

_GUID CChannelMathod::CreateAnalogChannel(CWexlor* pack, const _GUID& device, u16 index) {
    // The null name makes FillAnalog number the channel from its index. The GUID is derived from
    // the device's GUID.
    return kFamily.CreateChild(pack, device, index,
                               [&](ChannelRecord& r) { FillAnalog(r, nullptr, device, index); });
}

bool CChannelMathod::CreateAnalogChannelWithGUID(CWexlor* pack, const _GUID& channel, const char* name,
                                                 const _GUID& device, u16 index) {
    // The caller already knows the GUID, so the result is reduced to whether one came back:
    // GUID_NULL means the create failed.
    return kFamily.CreateWithGuid(pack, channel,
                                  [&](ChannelRecord& r) { FillAnalog(r, name, device, index); }) != GUID_NULL;
}

_GUID CChannelMathod::CreateAnalogChannelEx(CWexlor* pack, const _GUID& device, u16 index, u32 keyboardIndex,
                                            const char* upperGB28181Id, const char* upperGAT1400Id) {
    // As CreateAnalogChannel, with the three extra fields filled as well; the name again comes
    // from the index.
    return kFamily.CreateChild(pack, device, index, [&](ChannelRecord& r) {
        FillAnalogEx(r, nullptr, device, index, keyboardIndex, upperGB28181Id, upperGAT1400Id);
    });
}

bool CChannelMathod::CreateAnalogChannelWithGUIDEx(CWexlor* pack, const _GUID& channel, const char* name,
                                                   const _GUID& device, u16 index, u32 keyboardIndex,
                                                   const char* upperGB28181Id, const char* upperGAT1400Id) {
    // The caller supplies both GUID and name, and a null name still falls back to the numbered
    // default.
    return kFamily.CreateWithGuid(pack, channel, [&](ChannelRecord& r) {
        FillAnalogEx(r, name, device, index, keyboardIndex, upperGB28181Id, upperGAT1400Id);
    }) != GUID_NULL;
}

_GUID CChannelMathod::CreateIPChannel(CWexlor* pack, const DeviceRecord* device, const char* name,
                                      u16 index) {
    // The same create as CreateIPChannelEx with a keyboard index of 0.
    return CreateFromAddress(pack, device, name, index, 0);
}

_GUID CChannelMathod::CreateIPChannelEx(CWexlor* pack, const DeviceRecord* device, const char* name,
                                        u16 index, u32 keyboardIndex) {
    return CreateFromAddress(pack, device, name, index, keyboardIndex);
}

// ---- setters ----

bool CChannelMathod::SetName(CWexlor* pack, const _GUID& channel, const char* name) {
    // The mask tells which field the modify item changes, so mask and member have to be changed
    // together. RequiredText refuses a null name.
    return kFamily.Stored(pack, channel, ChannelFieldMask::kName, RequiredText(&ChannelRecord::name, name));
}

bool CChannelMathod::SetNo(CWexlor* pack, const _GUID& channel, u8 number) {
    return kFamily.Stored(pack, channel, ChannelFieldMask::kChannelNo,
                          FieldValue(&ChannelRecord::channelNo, number));
}

bool CChannelMathod::SetNoInPack(CWexlor* pack, const _GUID& channel, u8 number) {
    // No mask is passed: the edit goes into the create record already in the package, not into a
    // modify item.
    return kFamily.InPack(pack, channel, FieldValue(&ChannelRecord::channelNo, number));
}

bool CChannelMathod::SetKeyboardIndex(CWexlor* pack, const _GUID& channel, u32 keyboardIndex) {
    return kFamily.Stored(pack, channel, ChannelFieldMask::kKeyboardIndex,
                          FieldValue(&ChannelRecord::keyboardIndex, keyboardIndex));
}

bool CChannelMathod::SetFaceCaptureSource(CWexlor* pack, const _GUID& channel, u32 source) {
    return kFamily.Stored(pack, channel, ChannelFieldMask::kFaceCaptureSource,
                          FieldValue(&ChannelRecord::faceCaptureSource, source));
}

bool CChannelMathod::SetRecStream(CWexlor* pack, const _GUID& channel, u32 streamType) {
    return kFamily.Stored(pack, channel, ChannelFieldMask::kRecordStream,
                          FieldValue(&ChannelRecord::recordStream, streamType));
}

bool CChannelMathod::SetRecStreamInPack(CWexlor* pack, const _GUID& channel, u32 streamType) {
    return kFamily.InPack(pack, channel, FieldValue(&ChannelRecord::recordStream, streamType));
}

// The only text setter pair that does not use RequiredText: the append info goes through
// MergedAppendInfo.
bool CChannelMathod::SetAppendInfo(CWexlor* pack, const _GUID& channel, const char* text) {
    return kFamily.Stored(pack, channel, ChannelFieldMask::kAppendInfo,
                          MergedAppendInfo(&ChannelRecord::appendInfo, text));
}

bool CChannelMathod::SetAppendInfoInPack(CWexlor* pack, const _GUID& channel, const char* text) {
    return kFamily.InPack(pack, channel, MergedAppendInfo(&ChannelRecord::appendInfo, text));
}

bool CChannelMathod::SetGB28181Id(CWexlor* pack, const _GUID& channel, const char* text) {
    return kFamily.Stored(pack, channel, ChannelFieldMask::kGB28181Id,
                          RequiredText(&ChannelRecord::gb28181Id, text));
}

bool CChannelMathod::SetGB28181IdInPack(CWexlor* pack, const _GUID& channel, const char* text) {
    return kFamily.InPack(pack, channel, RequiredText(&ChannelRecord::gb28181Id, text));
}

bool CChannelMathod::SetUpperGB28181Id(CWexlor* pack, const _GUID& channel, const char* text) {
    return kFamily.Stored(pack, channel, ChannelFieldMask::kUpperGB28181Id,
                          RequiredText(&ChannelRecord::upperGB28181Id, text));
}

bool CChannelMathod::SetUpperGB28181IdInPack(CWexlor* pack, const _GUID& channel, const char* text) {
    return kFamily.InPack(pack, channel, RequiredText(&ChannelRecord::upperGB28181Id, text));
}

bool CChannelMathod::SetUpperGAT1400Id(CWexlor* pack, const _GUID& channel, const char* text) {
    return kFamily.Stored(pack, channel, ChannelFieldMask::kUpperGAT1400Id,
                          RequiredText(&ChannelRecord::upperGAT1400Id, text));
}

bool CChannelMathod::SetUpperGAT1400IdInPack(CWexlor* pack, const _GUID& channel, const char* text) {
    return kFamily.InPack(pack, channel, RequiredText(&ChannelRecord::upperGAT1400Id, text));
}

bool CChannelMathod::SetGAT1400Id(CWexlor* pack, const _GUID& channel, const char* text) {
    return kFamily.Stored(pack, channel, ChannelFieldMask::kGAT1400Id,
                          RequiredText(&ChannelRecord::gat1400Id, text));
}

// Loads the new and the stored text, writes the keys of the new one over the stored one and prints
// the result back. The field changes only when the whole merge succeeds; on false it still holds
// its old bytes.
bool CChannelMathod::MergeAppendInfo(char* field, u32 fieldSize, const char* text) {
    if (field == nullptr || text == nullptr) return false;
    // The stored text ends at its first NUL or at the end of the field.
    const void* nul = std::memchr(field, 0, fieldSize);
    // Without a NUL the full field is taken, so the read never runs past fieldSize.
    const std::string stored(field, nul ? static_cast<const char*>(nul) - field : fieldSize);

    ChannelAppendInfoHelp incoming(text);
    ChannelAppendInfoHelp current(stored.c_str());
    // The stored document is the target. Swapped arguments would let old values win and drop
    // stored keys that are not merged.
    MergeKeys(incoming, current);
    // A result that would not load again (a stored text holding a bare text
    // after a stray end tag) is refused too: the next merge would lose it.
    const std::string merged = current.ToString();
    CXmlDoc check;
    // The length must stay below fieldSize to leave room for the closing NUL: a field of 8 bytes
    // takes at most 7 characters.
    if (merged.size() >= fieldSize || !check.LoadString(merged)) {
        ReportSite{kFile, kLineMergeTooLong}.Report();
        return false;
    }
    // Clearing first removes the tail of a longer old text and supplies the NUL, since memcpy
    // copies only the characters.
    std::memset(field, 0, fieldSize);
    std::memcpy(field, merged.data(), merged.size());
    return true;
}

// ---- links ----

bool CChannelMathod::SetStoragePath(CWexlor* pack, const _GUID& channel, const _GUID& storage) {
    // Replaces the channel's storage link; GUID_NULL as storage just removes it. True also covers
    // the case where nothing had to be written.
    if (pack == nullptr) return false;
    CAllChannelIterator it(channel);
    CLocalNode* node = it.At();
    if (node == nullptr) return false;
    const u32 type = node->GetNodeType();
    // Other node types can be found by this iterator too, so the type is checked before any link
    // is written.
    if (!CTypeCheck::IsAnalogChannel(type) && !CTypeCheck::IsIPChannel(type)) {
        ReportSite{kFile, kLineNotAChannel}.Report();
        return false;
    }
    // The call's result is not tested; GUID_NULL set beforehand stands for a channel without
    // storage.
    _GUID old = GUID_NULL;
    node->GetStorageGUID(&old);
    // An unchanged storage appends nothing, and neither does clearing one that was never set.
    if (old == storage) return true;
    // The old link goes before the new one is added. From A to B this writes a delete and a
    // create, from A to GUID_NULL only the delete, from GUID_NULL to B only the create.
    if (old != GUID_NULL) NodeRelationMathod::WriteStorageLink(pack, GUID_NULL, channel, old, ITEM_OP_DELETE);
    if (storage != GUID_NULL)
        NodeRelationMathod::WriteStorageLink(pack, GUID_NULL, channel, storage, ITEM_OP_CREATE);
    return true;
}

bool CChannelMathod::AddRecordSchedule(CWexlor* pack, const _GUID& node, const _GUID& schedule,
                                       u32 nodeType) {
    // The node is not looked up in the tree, which is why the caller has to pass its type.
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_RECORD_SCHEDULE, ITEM_OP_CREATE, node,
                                          nodeType, schedule, CTypeCheck::NODE_RECORD_SCHEDULE);
}

bool CChannelMathod::SetRecordSchedule(CWexlor* pack, const _GUID& channel, const _GUID& schedule) {
    if (pack == nullptr) return false;
    CAllChannelIterator it(channel);
    CLocalNode* node = it.At();
    if (node == nullptr) return false;
    // The result is ignored because false also means that there was no schedule to remove. The old
    // link is read from the tree and removed before the new one is appended; setting the same
    // schedule again writes both items.
    RemoveNodeRecordSchedule(pack, node);
    return AddRecordSchedule(pack, channel, schedule, node->GetNodeType());
}

bool CChannelMathod::RemoveNodeRecordSchedule(CWexlor* pack, CLocalNode* node) {
    if (pack == nullptr || node == nullptr) return false;
    _GUID schedule = GUID_NULL;
    // The delete item must name the schedule it unlinks, so a node without one yields false and
    // appends nothing.
    if (!node->GetRecordScheduleGUID(&schedule)) return false;
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_RECORD_SCHEDULE, ITEM_OP_DELETE,
                                          node->GetGUID(), node->GetLinkNodeType(), schedule,
                                          CTypeCheck::NODE_RECORD_SCHEDULE);
}

bool CChannelMathod::RemoveRecordSchedule(CWexlor* pack, const _GUID& channel) {
    if (pack == nullptr) return false;
    CAllChannelIterator it(channel);
    // A channel that is not in the tree gives a null node, which the called function answers with
    // false.
    return RemoveNodeRecordSchedule(pack, it.At());
}

// ---- deletes ----

namespace {

// The two channel deletes differ in these.
struct ChannelDeleteKind {
    bool walkLanes;  // unbind from the first lane holding the channel; else {null lane, channel, 0}
    // Whether each alarm task of the tree is asked to drop the channel.
    bool alarmTasks;
    // Line number used when a null node is reported, so the two deletes can be told apart.
    int nullNodeLine;
};
constexpr ChannelDeleteKind kDelete{true, true, CChannelMathod::kLineDeleteNullNode};
constexpr ChannelDeleteKind kDeleteInArea{false, false, CChannelMathod::kLineDeleteInAreaNullNode};

void unbindFromLane(CWexlor* pack, const _GUID& channel, bool walkLanes) {
    // This initial value is sent unchanged when lanes are not walked. The walk replaces it with
    // the lane it finds.
    WEXLOR_DEFINE::_binary_lane_device binding{GUID_NULL, channel, 0};
    if (walkLanes) {
        CPmsLaneIterator lanes;
        bool bound = false;
        // Stops after the first lane that holds the channel, so at most one unbinding is written
        // even if several lanes list it.
        while (!bound && lanes.HasNext()) {
            CLocalNode* lane = lanes.GetNext();
            std::list<_GUID> devices;
            lane->GetLaneDevices(devices);
            for (const _GUID& device : devices) bound = bound || device == channel;
            if (bound) binding = {lane->GetGUID(), channel, CTypeCheck::NODE_ANALOG_CHANNEL};
        }
        // After a walk that found no lane, nothing is sent.
        if (!bound) return;
    }
    PmsMathod::DeleteLaneDev(pack, &binding);
}

// Runs the steps below for a node that is not null, ahead of the channel's own delete item. A new
// kind of reference to channels needs its removal added here, where both deletes pick it up.
bool deleteChannel(CWexlor* pack, CLocalNode* channel, const _GUID& area, const ChannelDeleteKind& kind) {
    return kFamily.Delete(
        pack, channel,
        [&](CLocalNode* node) {
            const _GUID guid = node->GetGUID();
            unbindFromLane(pack, guid, kind.walkLanes);
            NodeRelationMathod::RemoveScheduleLinks(pack, node);
            // Membership is not looked up first: each channel group gets the request.
            ConfigMathod::ForEachNode<CChannelGroupIterator>(
                [&](CLocalNode* group) { CChannelGroupMathod::RemoveChannel(pack, group->GetGUID(), guid); });
            if (kind.alarmTasks)
                ConfigMathod::ForEachNode<CAlarmTaskIterator>(
                    [&](CLocalNode* task) { CAlarmTaskMethod::RemoveMember(pack, task->GetGUID(), guid); });
            // The area is GUID_NULL from Delete and the caller's choice from DeleteInArea.
            NodeRelationMathod::RemoveFromGivenArea(pack, node, area);
            _GUID storage = GUID_NULL;
            node->GetStorageGUID(&storage);
            // A channel without storage has no link to delete, so no item is written for it.
            if (storage != GUID_NULL)
                NodeRelationMathod::WriteStorageLink(pack, GUID_NULL, guid, storage, ITEM_OP_DELETE);
            NodeRelationMathod::RemoveParentServerLinks(pack, node);
            UserRightMathod::RemoveNodeRights(pack, guid);
            // Both alarms and triggers go here, whereas the delete of an alarm output removes just
            // its triggers.
            AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, guid);
            CEMapMathod::DeleteTargetHotSpots(pack, guid);
        },
        ReportSite{kFile, kind.nullNodeLine});
}

}  // namespace

bool CChannelMathod::Delete(CWexlor* pack, CLocalNode* channel) {
    // Full form: searches the lanes for the channel and also takes it out of the alarm tasks.
    return deleteChannel(pack, channel, GUID_NULL, kDelete);
}

bool CChannelMathod::DeleteInArea(CWexlor* pack, CLocalNode* channel, const _GUID& area) {
    // Sends the unbinding without searching the lanes, and leaves the alarm tasks alone.
    return deleteChannel(pack, channel, area, kDeleteInArea);
}

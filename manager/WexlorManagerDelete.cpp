// CWexlorManager: the device, channel and area-relation deletes.
#include "WexlorManager.h"

#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "ScheduleMathod.h"
#include "TypeCheck.h"

namespace {

// Whether `channel` is the only analogue channel of its device (or the
// device has none the tree knows).
bool onlyChannelOfDevice(CLocalNode* channel) {
    for (CDevCHIterator it(channel->GetDeviceGUID()); it.HasNext();)
        if (it.GetNext()->GetGUID() != channel->GetGUID()) return false;
    return true;
}

// An analogue channel of the tree: the whole device when it is the
// device's only channel, else the channel alone. Then, on a system type
// that deletes channels' record schedules, the channel's record schedule.
bool deleteChannel(CWexlor* pack, const _GUID& channel, CConfigProperty* property) {
    CAllChannelIterator it(channel);
    CLocalNode* node = it.At();
    if (node == nullptr || node->GetNodeType() != CTypeCheck::NODE_ANALOG_CHANNEL) return false;
    const bool deleted = onlyChannelOfDevice(node) ? DeviceMathod::Delete(pack, node->GetDeviceGUID())
                                                   : CChannelMathod::Delete(pack, node);
    if (!deleted || !property->DeleteChannelRecordSchedule()) return deleted;
    _GUID schedule = GUID_NULL;
    node->GetRecordScheduleGUID(&schedule);
    if (schedule == GUID_NULL)
        ReportSite{"WexlorManager", CWexlorManager::kLineChannelWithoutRecordSchedule}.Report();
    ScheduleMathod::DeleteNoCleanup(pack, schedule);
    return deleted;
}

}  // namespace

bool CWexlorManager::DeleteDevice(const _GUID& device) { return Build(&DeviceMathod::Delete, device); }

bool CWexlorManager::DeleteChannel(const _GUID& channel) {
    return Build(&deleteChannel, channel, &m_property);
}

// The area is not used: the node's area link goes, whichever area it names.
bool CWexlorManager::DeleteAreaRelation(const _GUID&, const _GUID& node) {
    return Build(&NodeRelationMathod::DeleteAreaRelation, node);
}

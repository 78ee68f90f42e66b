// CWexlorManager: analogue channels, IP channels and their alarm inputs and
// outputs.
#include "WexlorManager.h"

#include "AlarmOutMathod.h"
#include "ChannelMathod.h"
#include "ChildCount.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "IPChannelMathod.h"
#include "ReportSite.h"
#include "SensorMathod.h"
#include "TypeCheck.h"

#include <cstring>

namespace {

// The record of a channel's device: copied from the package for a device
// created in it (zeros when the package has none), else read from the tree;
// zeros, reported at `notFoundLine`, when the tree has none.
DeviceRecord channelDevice(const CWexlorManager& manager, CWexlor* pack, const _GUID& device,
                           int notFoundLine) {
    DeviceRecord record;
    std::memset(&record, 0, sizeof(record));
    if (manager.IsNewNode(device)) {
        if (const DeviceRecord* inPack = DeviceMathod::kFamily.FindInPack(pack, device)) record = *inPack;
    } else if (!DeviceMathod::kFamily.ReadStored(device, &record)) {
        std::memset(&record, 0, sizeof(record));
        ReportSite{"WexlorManager", notFoundLine}.Report();
    }
    return record;
}

_GUID createSensor(CWexlor* pack, const _GUID& parent, u16 index) {
    return CSensorMathod::Create(pack, parent, CTypeCheck::NODE_ALARM_IN, index);
}

_GUID createAlarmOut(CWexlor* pack, const _GUID& parent, u16 index) {
    return CAlarmOutMathod::Create(pack, parent, CTypeCheck::NODE_ALARM_OUT, index);
}

}  // namespace

_GUID CWexlorManager::CreateChannel(const char* name, const _GUID& device, u8 index) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const DeviceRecord record = channelDevice(*this, pack, device, kLineChannelDeviceNotFound);
    if (!m_property.CanCreateChannel()) Report(kLineCannotCreateChannel);
    const _GUID channel = CChannelMathod::CreateIPChannel(pack, &record, name, index);
    if (channel == GUID_NULL) return GUID_NULL;
    AddLocalServerRelations(channel, CTypeCheck::NODE_ANALOG_CHANNEL, GUID_NULL,
                            m_property.GetLocalServerGUID());
    return Created(channel);
}

bool CWexlorManager::CreateChannel(const _GUID& channel, const char* name, const _GUID& device, u8 index) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return false;
    const DeviceRecord record = channelDevice(*this, pack, device, kLineChannelWithGuidDeviceNotFound);
    if (!CChannelMathod::CreateAnalogChannelWithGUID(pack, channel, name, device, index)) return false;
    AddLocalServerRelations(channel, CTypeCheck::NODE_ANALOG_CHANNEL, record.areaGUID, record.serverGUID);
    return AddNewNode(channel);
}

_GUID CWexlorManager::CreateIPChannel(const char* name, const char* ip, u16 port, u32 ipChannelArg1,
                                      u32 ipChannelArg2, u16 channelIndex, bool packed) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID guid =
        CIPChannelMathod::AllocateGUID(ip, port, channelIndex, packed, &m_newNodes, &m_property);
    if (CIPChannelMathod::Create(pack, guid, name, ipChannelArg1, ipChannelArg2, channelIndex) == GUID_NULL)
        return GUID_NULL;
    Created(guid);
    AddLocalServerRelations(guid, CTypeCheck::NODE_IP_CHANNEL, GUID_NULL, m_property.GetLocalServerGUID());
    CIPChannelMathod::SetIPPortInPack(pack, guid, ip, port);
    return guid;
}

bool CWexlorManager::SetIPChProperty(const _GUID& ipChannel, int sensors, int alarmOuts) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr || sensors > kMaxIPChannelChildren || alarmOuts > kMaxIPChannelChildren) return false;
    // The new inputs and outputs (beyond those of the tree) fit, or none is made.
    const PackageLimit::Need need =
        (m_property.ManageDeviceSensors()
             ? ConfigMathod::MissingChildNeed<SensorRecord>(sensors, CDevSensorIterator(ipChannel).Size())
             : PackageLimit::Need{}) +
        (m_property.ManageDeviceAlarmOuts()
             ? ConfigMathod::MissingChildNeed<AlarmOutRecord>(alarmOuts, CDevAlarmOutIterator(ipChannel).Size())
             : PackageLimit::Need{});
    if (!PackageLimit::Room(pack, need)) return false;
    IPChannelRecord old;
    std::memset(&old, 0, sizeof(old));
    if (!BuildNewOrStored(&CIPChannelMathod::SetPropertyInPack, &CIPChannelMathod::SetProperty, ipChannel,
                          static_cast<u16>(sensors), static_cast<u16>(alarmOuts), &old))
        return false;
    if (sensors >= 0 && m_property.ManageDeviceSensors())
        ReconcileChildCount<CDevSensorIterator>(pack, ipChannel, sensors, old.sensorCount, &createSensor,
                                                &CSensorMathod::Delete, &CLocalNode::GetSensorNo,
                                                [this](const _GUID& sensor) {
                                                    Created(sensor);
                                                    // No area link is written for them.
                                                    if (m_property.LinkSensorToArea())
                                                        Report(kLineIPChannelSensorsInArea);
                                                });
    if (alarmOuts >= 0 && m_property.ManageDeviceAlarmOuts())
        ReconcileChildCount<CDevAlarmOutIterator>(
            pack, ipChannel, alarmOuts, old.alarmOutCount, &createAlarmOut, &CAlarmOutMathod::Delete,
            &CLocalNode::GetAlarmOutNo, [this](const _GUID& output) { Created(output); });
    return true;
}

bool CWexlorManager::SetIPChIPPort(const _GUID& ipChannel, const char* ip, u16 port) {
    return BuildNewOrStored(&CIPChannelMathod::SetIPPortInPack, &CIPChannelMathod::SetIPPort, ipChannel, ip,
                            port);
}

bool CWexlorManager::SetIPChUserNamePSW(const _GUID& ipChannel, const char* user, const char* password) {
    return BuildNewOrStored(&CIPChannelMathod::SetUserPasswordInPack, &CIPChannelMathod::SetUserPassword,
                            ipChannel, user, password);
}

bool CWexlorManager::SetIPChHighestLiveStream(const _GUID& ipChannel,
                                              DROVAK_DEFINE::PRAVET_STREAM_TYPE stream) {
    return BuildNewOrStored(&CIPChannelMathod::SetHighestLiveStreamInPack,
                            &CIPChannelMathod::SetHighestLiveStream, ipChannel, static_cast<u32>(stream));
}

bool CWexlorManager::SetIPChName(const _GUID& ipChannel, const char* name) {
    return Build(&CIPChannelMathod::SetName, ipChannel, name);
}

bool CWexlorManager::DeleteIPChannel(const _GUID& ipChannel) {
    return Build(&CIPChannelMathod::Delete, ipChannel);
}

bool CWexlorManager::SetChannelName(const _GUID& channel, const char* name) {
    return Build(&CChannelMathod::SetName, channel, name);
}

bool CWexlorManager::SetChannelKeyboardIndex(const _GUID& channel, u32 keyboardIndex) {
    return Build(&CChannelMathod::SetKeyboardIndex, channel, keyboardIndex);
}

bool CWexlorManager::SetChannelFaceCaptureSource(const _GUID& channel, u32 source) {
    return Build(&CChannelMathod::SetFaceCaptureSource, channel, source);
}

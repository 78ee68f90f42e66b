// CConfigProperty: holds the host's CWexlorInfoHelp callback object,
// forwards its queries and turns the host's system type into the
// capability answers the manager decides links and child nodes by.
#ifndef WEXLOR_CONFIG_PROPERTY_H
#define WEXLOR_CONFIG_PROPERTY_H

#include "WexlorInfoHelp.h"
#include "WexlorTypes.h"

class CConfigProperty {
public:
    // What the system type reads as while no host is registered: a type
    // no predicate knows.
    static constexpr u32 kUnknownSystemType = 0xFFFFFFFFu;

    CConfigProperty() = default;
    ~CConfigProperty();
    CConfigProperty(const CConfigProperty&) = delete;
    CConfigProperty& operator=(const CConfigProperty&) = delete;

    // Stores the host (a null one is reported and stored all the same).
    bool Initial(CWexlorInfoHelp* host);
    void Quit();

    // Host queries. Without a host: kUnknownSystemType, false, GUID_NULL,
    // false (buffer untouched).
    u32 GetSystemType();
    bool QueryFlag();
    _GUID GetLocalServerGUID();
    bool GetIPChannelFilePath(char* buffer, u32 size);

    // Capabilities of the host's system type; every call asks the host.
    bool AdminRightCtrl();
    bool UnusedCapability();
    bool LinkDeviceToArea();
    bool LinkChannelToArea();
    bool LinkDeviceToLocalServer();
    bool LinkChannelToLocalServer();
    bool ManageDeviceChannels();
    bool ManageDeviceSensors();
    bool DeleteChannelRecordSchedule();
    bool CanCreateChannel();
    bool UseSequentialIPChannelGUID();
    bool LinkSensorToArea();       // as LinkChannelToArea
    bool LinkAlarmOutToArea();     // as LinkChannelToArea
    bool ManageDeviceAlarmOuts();  // as ManageDeviceSensors

private:
    CWexlorInfoHelp* m_host = nullptr;
};

#endif

#include "ConfigProperty.h"

#include "ReportSite.h"

namespace {

const char kFile[] = "ConfigProperty";

// Report lines of the holder itself.
constexpr int kLineDestroyedWhileSet = 17;
constexpr int kLineNullHost = 22;

// System types the capability table knows, in column order.
enum Column { COL_1401, COL_1201, COL_1301, COL_0, COL_20, COL_1250, COL_COUNT };

struct Capability {
    bool answer[COL_COUNT];  // by column
    bool cguTrue;            // system type 43 answers true as well
    int line;                // reported for any other system type
    bool otherAnswer;        // answered for any other system type
};

constexpr bool T = true;
constexpr bool F = false;

// Answers for 0x1401, 0x1201, 0x1301, 0, 0x20, 0x1250; 43; line and answer
// for any other type.
constexpr Capability kAdminRightCtrl{{T, T, F, F, T, T}, F, 73, F};
constexpr Capability kUnusedCapability{{F, T, T, T, T, T}, F, 106, T};
constexpr Capability kLinkDeviceToArea{{F, F, F, F, F, F}, F, 142, F};
constexpr Capability kLinkChannelToArea{{F, T, F, F, T, T}, F, 175, F};
constexpr Capability kLinkDeviceToLocal{{T, T, T, F, T, T}, T, 217, F};
constexpr Capability kLinkChannelToLocal{{T, T, T, F, T, T}, F, 248, F};
constexpr Capability kManageDeviceChannels{{F, T, F, T, T, T}, F, 283, T};
constexpr Capability kManageDeviceSensors{{T, T, F, T, T, T}, F, 317, T};
constexpr Capability kDeleteChannelSchedule{{F, F, T, F, F, F}, F, 355, F};
constexpr Capability kCanCreateChannel{{F, F, T, F, T, T}, F, 389, F};
constexpr Capability kSequentialIPChGUID{{T, F, F, F, T, T}, F, 422, F};

int ColumnOf(u32 type) {
    switch (type) {
        case 0x1401: return COL_1401;
        case 0x1201: return COL_1201;
        case 0x1301: return COL_1301;
        case 0x20: return COL_20;
        case 0x1250: return COL_1250;
        default: return -1;
    }
}

// The host is asked once; a type that is none of the non-zero known ones
// is tested against 0 on a second answer of the host, and a type that is
// not 0 either is reported and gets the fixed answer.
bool Answer(CConfigProperty& config, const Capability& cap) {
    const u32 type = config.GetSystemType();
    const int column = ColumnOf(type);
    if (column >= 0) return cap.answer[column];
    if (type == 43 && cap.cguTrue) return true;
    if (config.GetSystemType() == 0) return cap.answer[COL_0];
    ReportSite{kFile, cap.line}.Report();
    return cap.otherAnswer;
}

}  // namespace

CConfigProperty::~CConfigProperty() {
    if (m_host) ReportSite{kFile, kLineDestroyedWhileSet}.Report();
}

bool CConfigProperty::Initial(CWexlorInfoHelp* host) {
    if (!host) ReportSite{kFile, kLineNullHost}.Report();
    m_host = host;
    return true;
}

void CConfigProperty::Quit() { m_host = nullptr; }

u32 CConfigProperty::GetSystemType() { return m_host ? m_host->GetSystemType() : kUnknownSystemType; }

bool CConfigProperty::QueryFlag() { return m_host ? m_host->QueryFlag() : false; }

_GUID CConfigProperty::GetLocalServerGUID() { return m_host ? m_host->GetLocalServerGUID() : GUID_NULL; }

bool CConfigProperty::GetIPChannelFilePath(char* buffer, u32 size) {
    return m_host ? m_host->GetIPChannelFilePath(buffer, size) : false;
}

bool CConfigProperty::AdminRightCtrl() { return Answer(*this, kAdminRightCtrl); }
bool CConfigProperty::UnusedCapability() { return Answer(*this, kUnusedCapability); }
bool CConfigProperty::LinkDeviceToArea() { return Answer(*this, kLinkDeviceToArea); }
bool CConfigProperty::LinkChannelToArea() { return Answer(*this, kLinkChannelToArea); }
bool CConfigProperty::LinkDeviceToLocalServer() { return Answer(*this, kLinkDeviceToLocal); }
bool CConfigProperty::LinkChannelToLocalServer() { return Answer(*this, kLinkChannelToLocal); }
bool CConfigProperty::ManageDeviceChannels() { return Answer(*this, kManageDeviceChannels); }
bool CConfigProperty::ManageDeviceSensors() { return Answer(*this, kManageDeviceSensors); }
bool CConfigProperty::DeleteChannelRecordSchedule() { return Answer(*this, kDeleteChannelSchedule); }
bool CConfigProperty::CanCreateChannel() { return Answer(*this, kCanCreateChannel); }
bool CConfigProperty::UseSequentialIPChannelGUID() { return Answer(*this, kSequentialIPChGUID); }

bool CConfigProperty::LinkSensorToArea() { return LinkChannelToArea(); }
bool CConfigProperty::LinkAlarmOutToArea() { return LinkChannelToArea(); }
bool CConfigProperty::ManageDeviceAlarmOuts() { return ManageDeviceSensors(); }

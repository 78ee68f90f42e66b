// CWexlorManager: zone groups and their zones.
#include "WexlorManager.h"

#include "ZoneGroupMathod.h"

_GUID CWexlorManager::CreateZoneGroup(const char* name, const char* description, const char* resource) {
    return Created(Build(0, &CZoneGroupMathod::Create, name, description, resource));
}

bool CWexlorManager::SetZoneGroupName(const _GUID& group, const char* name) {
    return Build(&CZoneGroupMathod::SetName, group, name);
}

bool CWexlorManager::SetZoneGroupDescription(const _GUID& group, const char* description) {
    return Build(&CZoneGroupMathod::SetDescription, group, description);
}

bool CWexlorManager::SetZoneGroupRes(const _GUID& group, const char* resource) {
    return Build(&CZoneGroupMathod::SetResource, group, resource);
}

bool CWexlorManager::DeleteZoneGroup(const _GUID& group) { return Build(&CZoneGroupMathod::Delete, group); }

bool CWexlorManager::DelZoneFromGroup(const _GUID& group, const _GUID& zone) {
    return Build(&CZoneGroupMathod::RemoveZone, group, zone);
}

bool CWexlorManager::AddZoneToGroup(const _GUID& group, const _GUID& zone, const char* text) {
    return Build(&CZoneGroupMathod::AddZone, group, zone, text);
}

#include "PmsMathod.h"

#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "Timetable.h"
#include "TypeCheck.h"
#include "XmlDoc.h"

#include <cstring>
#include <list>

using namespace WEXLOR_DEFINE;

namespace PmsMathod {

namespace {

using ConfigMathod::CopyText;

constexpr u32 kAllFields = 0xFFFFFFFFu;
// The field groups of the remaining-space update.
constexpr u32 kRemainSpaceFields = 0x10 | 0x10000;
// The node type of LED screens.
constexpr u32 kLedScreenNodeType = 754;
// The configuration nodes whose text holds the parking defaults.
constexpr u32 kParkingDefaultsConfigType = 14;
// The schedule of new vehicle groups.
constexpr const char* kAllDaySchedule = "7*24";
// The most a text read under "Root" is taken from (a record's or a node's
// 256-byte text).
constexpr size_t kTextSize = 256;

template <class Record>
constexpr ConfigItemType kItemType = RecordTraits<Record>::kItemType;

// Every record here starts with its GUID.
template <class Record>
_GUID GuidOf(const Record& record) {
    _GUID guid;
    std::memcpy(&guid, &record, sizeof(guid));
    return guid;
}

template <class Record>
void SetGuid(Record& record, const _GUID& guid) {
    std::memcpy(static_cast<void*>(&record), &guid, sizeof(guid));
}

// A new time-stamped GUID; null when none could be made.
_GUID NewGuid() {
    _GUID guid = GUID_NULL;
    return CreateTimeGUID(&guid) ? guid : GUID_NULL;
}

// The record as one item; false for a null record.
template <class Record>
bool Put(CWexlor* pack, const Record* record, u32 op) {
    return record != nullptr && ConfigMathod::Append(pack, record, kItemType<Record>, op);
}

// A zero-filled record with a new GUID, filled, as a create; the GUID, null
// (nothing appended) when none could be made.
template <class Record, class Fill>
_GUID CreateNew(CWexlor* pack, Fill fill) {
    if (pack == nullptr) return GUID_NULL;
    const _GUID guid = NewGuid();
    if (guid == GUID_NULL) return GUID_NULL;
    ConfigMathod::AppendNew<Record>(pack, kItemType<Record>, ITEM_OP_CREATE, [&](Record& r) {
        SetGuid(r, guid);
        fill(r);
    });
    return guid;
}

// The caller's record given a new GUID, then a copy as a create; the GUID.
// Without a GUID the record stays as it was.
template <class Record>
_GUID AddWithNewGuid(CWexlor* pack, Record* record) {
    if (pack == nullptr || record == nullptr) return GUID_NULL;
    const _GUID guid = NewGuid();
    if (guid == GUID_NULL) return GUID_NULL;
    SetGuid(*record, guid);
    Put(pack, record, ITEM_OP_CREATE);
    return guid;
}

// The host's record as it stands, as a create, when its GUID is not null;
// that GUID.
template <class Record>
_GUID CreateAsGiven(CWexlor* pack, const Record& record) {
    const _GUID guid = GuidOf(record);
    if (guid != GUID_NULL) Put(pack, &record, ITEM_OP_CREATE);
    return guid;
}

// The caller's mask set to all fields, then a copy as a modify.
template <class Record>
bool SaveAllFields(CWexlor* pack, Record* record) {
    if (pack == nullptr || record == nullptr) return false;
    ConfigMathod::PutField(*record, &Record::fieldMask, kAllFields);
    return Put(pack, record, ITEM_OP_MODIFY);
}

// `base` with the GUID, as a delete.
template <class Record>
bool DeleteWithGuid(CWexlor* pack, const _GUID& guid, Record base) {
    SetGuid(base, guid);
    return Put(pack, &base, ITEM_OP_DELETE);
}

template <class Record>
Record Zeroed() {
    return ConfigMathod::MakeRecord<Record>([](Record&) {});
}

// Reads the element at `path` under a "Root" element that holds `text`
// (up to its NUL, at most kTextSize bytes). `out` stays as it was when the
// text is not XML and is zeroed when the element is missing.
template <class Value>
void ReadUnderRoot(const char* text, const char* path, Value& out) {
    CXmlDoc doc;
    CXmlDoc::XMLElement* root = doc.AddNode("Root", "", false);
    if (!doc.AppendXml(root, std::string(text, strnlen(text, kTextSize)))) return;
    doc.GetValue(root, path, out);
}

// The first schedule named "7*24", or null.
_GUID AllDaySchedule() {
    CSchItemIterator schedules(kAllDaySchedule);
    const CSchItem* first = schedules.At();
    return first != nullptr ? *first->GetGUID() : GUID_NULL;
}

// The schedule of a temporary vehicle group that the update-create makes:
// the defaults of the first configuration node, else "7*24".
_GUID TemporaryGroupSchedule() {
    _GUID schedule = GUID_NULL;
    CConfigIterator configs(kParkingDefaultsConfigType);
    if (CLocalNode* config = configs.At()) {
        char text[kTextSize] = {};
        config->GetText(text, sizeof(text));
        ReadUnderRoot(text, "default/tempVehicleSchedule", schedule);
    }
    return schedule != GUID_NULL ? schedule : AllDaySchedule();
}

// The first temporary vehicle group of the park in the tree, or null.
CLocalNode* TemporaryGroupOf(const _GUID& park) {
    CPmsVehicleGroupIterator groups;
    while (groups.HasNext()) {
        CLocalNode* group = groups.GetNext();
        if (group->GetVehicleGroupParkGUID() == park &&
            group->GetVehicleGroupType() == PMS_VEHICLE_GROUP_TEMPORARY)
            return group;
    }
    return nullptr;
}

// A default vehicle group of a new park, named from the language text.
void AddDefaultGroup(CWexlor* pack, const char* textId, u32 type, const _GUID& schedule, const _GUID& park) {
    _pms_vehicle_group_info_new group;
    CopyText(group.name, GetLanguageText(textId).c_str());
    group.type = type;
    group.scheduleGUID = schedule;
    group.parkGUID = park;
    AddVehicleGroup(pack, &group);
}

// A park with its default groups, gateway and lanes.
_GUID CreateParkWith(CWexlor* pack, const char* name, const _GUID& parent, const _GUID& schedule) {
    const _GUID park = CreateNew<_pms_new_park_info>(pack, [&](_pms_new_park_info& r) {
        CopyText(r.name, name);
        r.parentGUID = parent;
        r.setting96 = 100;
        r.setting100 = 100;
        r.setting104 = 0;
        r.setting108 = 15;
        r.setting112 = 5;
        r.setting116 = 0;
        r.setting120 = 720;
        r.setting124 = 900;
        r.setting448 = 1;
        r.setting452 = 0;
    });
    if (park == GUID_NULL) return GUID_NULL;
    AddDefaultGroup(pack, "IDCS_VEHICLE_GROUP_TEMP", PMS_VEHICLE_GROUP_TEMPORARY, schedule, park);
    AddDefaultGroup(pack, "IDCS_PMS_VEHICLE_GROUP_FIX", PMS_VEHICLE_GROUP_FIXED, schedule, park);
    CreateGateway(pack, GetLanguageText("IDCS_PMS_GATEWAY").c_str(), park);
    return park;
}

// Unbinds the parking lane devices of the tree's lane; devices missing
// from the tree or of other types keep their binding.
void UnbindLaneDevices(CWexlor* pack, const _GUID& lane) {
    CPmsLaneIterator lanes(lane);
    CLocalNode* node = lanes.At();
    if (node == nullptr) return;
    std::list<_GUID> devices;
    node->GetLaneDevices(devices);
    for (const _GUID& device : devices) {
        COneNodeIterator it(device);
        CLocalNode* bound = it.At();
        if (bound == nullptr || !CTypeCheck::IsParkingLaneDeviceType(bound->GetNodeType())) continue;
        const _binary_lane_device binding{lane, device, 0};
        DeleteLaneDev(pack, &binding);
    }
}

PmsLedRecord LedRecord(const _GUID& led, const char* name, u32 number1, const char* text1, u32 number2,
                       const char* text2, const _GUID& server, u32 mask) {
    PmsLedRecord r = Zeroed<PmsLedRecord>();
    r.ledGUID = led;
    CopyText(r.name, name);
    CopyText(r.text1, text1);
    r.number1 = number1;
    r.number2 = static_cast<u16>(number2);
    CopyText(r.text2, text2);
    r.serverGUID = server;
    r.fieldMask = mask;
    return r;
}

}  // namespace

// ---- parks ----

_GUID CreatePark(CWexlor* pack, const char* name, _GUID parentGUID) {
    return CreateParkWith(pack, name, parentGUID, AllDaySchedule());
}

_GUID CreateParkInit(CWexlor* pack, _GUID scheduleGUID) {
    return CreateParkWith(pack, GetLanguageText("IDCS_PMS_PARK").c_str(), GUID_NULL, scheduleGUID);
}

_GUID UpdateCreatePark(CWexlor* pack, const _pms_new_park_info& park) {
    const _GUID guid = CreateAsGiven(pack, park);
    if (guid == GUID_NULL || TemporaryGroupOf(guid) != nullptr) return guid;
    AddDefaultGroup(pack, "IDCS_VEHICLE_GROUP_TEMP", PMS_VEHICLE_GROUP_TEMPORARY, TemporaryGroupSchedule(),
                    guid);
    return guid;
}

bool SavePark(CWexlor* pack, _pms_new_park_info* park) {
    if (pack == nullptr || park == nullptr) return false;
    if (park->fieldMask == 0) park->fieldMask = kAllFields;
    return Put(pack, park, ITEM_OP_MODIFY);
}

bool UpdateRemainParkSpace(CWexlor* pack, const _pms_new_park_info* park) {
    if (park == nullptr) return false;
    _pms_new_park_info copy = *park;
    copy.fieldMask |= kRemainSpaceFields;
    return Put(pack, &copy, ITEM_OP_MODIFY);
}

bool DeleteParkGatewayLane(CWexlor* pack, const _GUID& guid, u32 kind) {
    if (pack == nullptr) return false;
    switch (kind) {
        case PMS_DELETE_PARK: {
            const bool deleted = DeleteWithGuid(pack, guid, Zeroed<_pms_new_park_info>());
            if (CLocalNode* group = TemporaryGroupOf(guid)) DeleteVehicleGroup(pack, group->GetGUID());
            return deleted;
        }
        case PMS_DELETE_GATEWAY: return DeleteWithGuid(pack, guid, Zeroed<PmsGatewayDeleteRecord>());
        case PMS_DELETE_LANE: {
            const bool deleted = DeleteWithGuid(pack, guid, Zeroed<PmsLaneDeleteRecord>());
            const _binary_lane_device binding{guid, GUID_NULL, 0};
            DeleteLaneDev(pack, &binding);
            _binary_vehicleGroup_restrictedLane restriction = Zeroed<_binary_vehicleGroup_restrictedLane>();
            restriction.laneGUID = guid;
            DeleteBrVehicleGroupRLane(pack, &restriction);
            return deleted;
        }
        default: return false;
    }
}

// ---- gateways and lanes ----

_GUID CreateGateway(CWexlor* pack, const char* name, _GUID parkGUID) {
    const _GUID gateway = CreateNew<_pms_new_gateway_info>(pack, [&](_pms_new_gateway_info& r) {
        CopyText(r.name, name);
        r.parkGUID = parkGUID;
    });
    if (gateway != GUID_NULL) CreateGatewayLanes(pack, parkGUID, gateway);
    return gateway;
}

void CreateGatewayLanes(CWexlor* pack, _GUID parkGUID, _GUID gatewayGUID) {
    struct DefaultLane {
        const char* textId;
        u32 direction;
    };
    static constexpr DefaultLane kLanes[] = {{"IDCS_PMS_LANE_IN", PMS_LANE_ENTRY},
                                             {"IDCS_PMS_LANE_OUT", PMS_LANE_EXIT}};
    for (const DefaultLane& lane : kLanes)
        CreateNew<_pms_new_lane_info>(pack, [&](_pms_new_lane_info& r) {
            CopyText(r.name, GetLanguageText(lane.textId).c_str());
            r.direction = lane.direction;
            r.setting84 = 2;
            r.gatewayGUID = gatewayGUID;
            r.parkGUID = parkGUID;
            r.setting628 = 1;
        });
}

_GUID UpdateCreateGateway(CWexlor* pack, const _pms_new_gateway_info& gateway) {
    return CreateAsGiven(pack, gateway);
}

bool SaveGateway(CWexlor* pack, _pms_new_gateway_info* gateway) { return SaveAllFields(pack, gateway); }

_GUID CreateLane(CWexlor* pack, _pms_new_lane_info& lane) {
    if (pack == nullptr) return GUID_NULL;
    const _GUID guid = NewGuid();
    lane.laneGUID = guid;
    return CreateAsGiven(pack, lane);
}

_GUID UpdateCreateLane(CWexlor* pack, _pms_new_lane_info& lane) {
    if (GuidOf(lane) == GUID_NULL) return GUID_NULL;
    if (lane.parkGUID == GUID_NULL) {
        const _GUID gateway = lane.gatewayGUID;
        ConfigMathod::ForEachNode<CPmsGatewayIterator>([&](CLocalNode* node) {
            if (node->GetGUID() == gateway) lane.parkGUID = node->GetParkGUID();
        });
    }
    return CreateAsGiven(pack, lane);
}

bool SaveLane(CWexlor* pack, _pms_new_lane_info* lane) {
    if (!SaveAllFields(pack, lane)) return false;
    u32 is485 = 0;
    ReadUnderRoot(lane->laneText, "is485", is485);
    if (is485 == 1) UnbindLaneDevices(pack, GuidOf(*lane));
    return true;
}

bool AddLaneDev(CWexlor* pack, const _binary_lane_device* record) {
    return Put(pack, record, ITEM_OP_CREATE);
}

bool DeleteLaneDev(CWexlor* pack, const _binary_lane_device* record) {
    return Put(pack, record, ITEM_OP_DELETE);
}

// ---- vehicle groups and vehicles ----

_GUID AddVehicleGroup(CWexlor* pack, _pms_vehicle_group_info_new* group) {
    return AddWithNewGuid(pack, group);
}

_GUID UpdateCreateVehicleGroup(CWexlor* pack, const _pms_vehicle_group_info_new& group) {
    return CreateAsGiven(pack, group);
}

bool SaveVehicleGroup(CWexlor* pack, _pms_vehicle_group_info_new* group) {
    return SaveAllFields(pack, group);
}

bool DeleteVehicleGroup(CWexlor* pack, const _GUID& group) {
    return DeleteWithGuid(pack, group, Zeroed<_pms_vehicle_group_info_new>());
}

bool AddBrVehicleGroupVehicle(CWexlor* pack, const _binary_vehicleGroup_vehicle* member) {
    return Put(pack, member, ITEM_OP_CREATE);
}

bool DeleteBrVehicleGroupVehicle(CWexlor* pack, const _binary_vehicleGroup_vehicle* member) {
    return Put(pack, member, ITEM_OP_DELETE);
}

bool EditBrVehicleGroupVehicle(CWexlor* pack, const _binary_vehicleGroup_vehicle* member) {
    return Put(pack, member, ITEM_OP_MODIFY);
}

bool AddBrVehicleGroupRLane(CWexlor* pack, const _binary_vehicleGroup_restrictedLane* lane) {
    return Put(pack, lane, ITEM_OP_CREATE);
}

bool DeleteBrVehicleGroupRLane(CWexlor* pack, const _binary_vehicleGroup_restrictedLane* lane) {
    return Put(pack, lane, ITEM_OP_DELETE);
}

_GUID AddVehicleDevGroup(CWexlor* pack, _dev_vehicle_group_info* group) {
    return AddWithNewGuid(pack, group);
}

bool SaveVehicleDevGroup(CWexlor* pack, _dev_vehicle_group_info* group) { return SaveAllFields(pack, group); }

bool DeleteVehicleDevGroup(CWexlor* pack, const _GUID& group) {
    return DeleteWithGuid(pack, group, _dev_vehicle_group_info());
}

_GUID AddVehicle(CWexlor* pack, _pms_vehicle_info* vehicle) { return AddWithNewGuid(pack, vehicle); }

_GUID UpdateCreateVehicle(CWexlor* pack, const _pms_vehicle_info& vehicle) {
    return CreateAsGiven(pack, vehicle);
}

bool SaveVehicle(CWexlor* pack, _pms_vehicle_info* vehicle) { return SaveAllFields(pack, vehicle); }

bool DeleteVehicle(CWexlor* pack, const _GUID& vehicle) {
    return DeleteWithGuid(pack, vehicle, Zeroed<_pms_vehicle_info>());
}

// ---- charge and period rules ----

bool AddTempChargeRule(CWexlor* pack, _pms_temp_charge_rule* rule) {
    return AddWithNewGuid(pack, rule) != GUID_NULL;
}

bool EditTempChargeRule(CWexlor* pack, const _pms_temp_charge_rule* rule) {
    return Put(pack, rule, ITEM_OP_MODIFY);
}

bool DeleteTempChargeRule(CWexlor* pack, const _GUID& rule) {
    return DeleteWithGuid(pack, rule, _pms_temp_charge_rule());
}

bool AddBagPeriodRule(CWexlor* pack, _pms_bag_period_rule_info* rule) {
    return AddWithNewGuid(pack, rule) != GUID_NULL;
}

bool SaveBagPeriodRule(CWexlor* pack, _pms_bag_period_rule_info* rule) { return SaveAllFields(pack, rule); }

bool DeleteBagPeriodRule(CWexlor* pack, const _pms_bag_period_rule_info* rule) {
    return Put(pack, rule, ITEM_OP_DELETE);
}

// ---- LED screens ----

bool AddLED(CWexlor* pack, const char* name, u32 number1, const char* text1, u32 number2, const char* text2,
            _GUID serverGUID) {
    const _GUID led = CreateNew<PmsLedRecord>(pack, [&](PmsLedRecord& r) {
        r = LedRecord(GuidOf(r), name, number1, text1, number2, text2, serverGUID, 0);
    });
    if (led == GUID_NULL) return false;
    if (serverGUID != GUID_NULL)
        NodeRelationMathod::AddToServer(pack, serverGUID, CTypeCheck::GetJSUServerType(), led,
                                        kLedScreenNodeType);
    return true;
}

bool SaveLED(CWexlor* pack, _GUID ledGUID, const char* name, u32 number1, const char* text1, u32 number2,
             const char* text2, _GUID serverGUID) {
    const PmsLedRecord record =
        LedRecord(ledGUID, name, number1, text1, number2, text2, serverGUID, kAllFields);
    if (!Put(pack, &record, ITEM_OP_MODIFY)) return false;
    if (serverGUID != GUID_NULL) NodeRelationMathod::MoveToServer(pack, serverGUID, ledGUID);
    return true;
}

bool DeleteLED(CWexlor* pack, _GUID ledGUID, _GUID serverGUID) {
    const PmsLedRecord record = LedRecord(ledGUID, nullptr, 0, nullptr, 0, nullptr, serverGUID, 0);
    if (!Put(pack, &record, ITEM_OP_DELETE)) return false;
    CPmsLedIterator leds(ledGUID);
    if (CLocalNode* led = leds.At()) NodeRelationMathod::RemoveParentServerLinks(pack, led);
    return true;
}

}  // namespace PmsMathod

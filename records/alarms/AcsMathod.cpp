/*
 * Creates, changes and deletes the records of Acs systems, devices, doors and readers, collecting
 * the changes in the caller's pack. Public methods pass the kFamily of their kind a lambda that
 * fills in the record; the helpers at the top build these lambdas, so that creating and modifying
 * a device, door or reader write the same fields. Systems are changed a few fields at a time under
 * a field mask, the three lower kinds as a whole record. Deleting runs down the tree: the Delete
 * of a system, device or door is given the Delete of the kind below it.
 */
#include "AcsMathod.h"

#include "AlarmTriggerMathod.h"
#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "EMapMathod.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "TypeCheck.h"

#include <cstdlib>
#include <initializer_list>

// Reads the leading decimal number and keeps its low 16 bits: "12A" gives 12, "65537" gives 1,
// "-1" gives 65535, and null or text without digits gives 0. Different texts can thus share an
// index, as "7" and "07" do.
u16 AcsIndexOf(const char* indexText) {
    return static_cast<u16>(std::strtol(indexText == nullptr ? "" : indexText, nullptr, 10));
}

namespace {

using ConfigMathod::CopyText;
using ConfigMathod::Family;

using ConfigMathod::EmptyName;
using ConfigMathod::NameOrDefault;

// ---- devices, doors and readers ----

// A child created under `parent`: the GUID derived from the parent and the
// index text, the name or the default name, then the kind's other fields.
template <class Record, class Iterator, class Fill>
_GUID CreateChild(const Family<Record, Iterator>& family, CWexlor* pack, const char* defaultName,
                  const char* name, const _GUID& parent, const char* indexText, Fill fill) {
    // The family gets only the number from AcsIndexOf, so texts with equal numbers are the same
    // index to it. The lambda refers to this call's arguments and may not be kept after the call.
    return family.CreateChild(pack, parent, AcsIndexOf(indexText), [&](Record& r) {
        NameOrDefault<Iterator>(r.name, name, defaultName, g_defaultNameCounter, EmptyName::Default);
        fill(r);
    });
}

// The stored record with every field but the GUID given anew; one null
// text refuses the whole change.
template <class Record, class Iterator, class Fill>
bool ModifyWhole(const Family<Record, Iterator>& family, CWexlor* pack, const _GUID& guid, const char* name,
                 std::initializer_list<const char*> texts, Fill fill) {
    // The checks come before Stored, so a refused change never reaches the family. `texts` must
    // list each text that `fill` copies; a new text field has to be added in both places.
    if (name == nullptr) return false;
    for (const char* text : texts)
        if (text == nullptr) return false;
    // The GUID stays the one made at creation: a door created with index "3" and modified to "5",
    // or moved to another device, keeps it, and only the fields change.
    return family.Stored(pack, guid, kAcsWholeRecordMask, [&](Record& r) {
        CopyText(r.name, name);
        fill(r);
        return true;
    });
}

// What a delete removes besides schedule and owner links.
struct Cleanups {
    bool hotSpots;  // the hot spots pointing at the node
    bool alarms;    // its alarms and triggers
    // Null for a kind with nothing below it.
    void (*children)(CWexlor* pack, const _GUID& node);
};

// Binds an iterator class and a kind's Delete at compile time, giving a plain function that fits
// Cleanups::children; a lambda with captures would not convert to that pointer.
template <class ChildIterator, bool (*Remove)(CWexlor*, const _GUID&)>
void DeleteChildrenOf(CWexlor* pack, const _GUID& node) {
    ConfigMathod::DeleteChildren<ChildIterator>(pack, node, Remove);
}

template <class Record, class Iterator>
bool DeleteDown(const Family<Record, Iterator>& family, CWexlor* pack, const _GUID& guid,
                const Cleanups& cleanups) {
    // The two link removals need the node object that the callback receives, while the other steps
    // work from the GUID. The children's turn comes before this node's owner links are removed,
    // and each child's Delete goes through these same steps with its own Cleanups.
    return family.DeleteGuid(pack, guid, [&](CLocalNode* node) {
        NodeRelationMathod::RemoveScheduleLinks(pack, node);
        if (cleanups.hotSpots) CEMapMathod::DeleteTargetHotSpots(pack, guid);
        if (cleanups.alarms) AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, guid);
        if (cleanups.children != nullptr) cleanups.children(pack, guid);
        NodeRelationMathod::RemoveParentServerLinks(pack, node);
    });
}

// The lambda outlives this function, hence the capture by value. That copies the GUID but only the
// pointers of the texts, so the caller's strings must stay alive until the lambda has run.
auto DeviceFields(u32 deviceValue, const char* text1, const char* text2, const char* indexText,
                  const char* text4, const char* text5, const _GUID& system) {
    return [=](AcsDeviceRecord& r) {
        ConfigMathod::PutField(r, &AcsDeviceRecord::deviceValue, deviceValue);
        CopyText(r.deviceText1, text1);
        CopyText(r.deviceText2, text2);
        CopyText(r.indexText, indexText);
        CopyText(r.deviceText4, text4);
        ConfigMathod::PutField(r, &AcsDeviceRecord::systemGUID, system);
        CopyText(r.deviceText5, text5);
    };
}

// The device GUID is stored in the record as well as being the parent at creation, so Modify can
// write another device here.
auto DoorFields(const char* indexText, const char* doorText, const _GUID& device) {
    return [=](AcsDoorRecord& r) {
        ConfigMathod::PutField(r, &AcsDoorRecord::deviceGUID, device);
        CopyText(r.indexText, indexText);
        CopyText(r.doorText, doorText);
    };
}

auto ReaderFields(const char* indexText, const char* text1, u32 readerValue, const char* text2,
                  const _GUID& door) {
    return [=](AcsReaderRecord& r) {
        ConfigMathod::PutField(r, &AcsReaderRecord::doorGUID, door);
        CopyText(r.indexText, indexText);
        CopyText(r.readerText1, text1);
        ConfigMathod::PutField(r, &AcsReaderRecord::readerValue, readerValue);
        CopyText(r.readerText2, text2);
    };
}

// ---- systems ----

auto SystemAddress(const char* ip, u16 port) {
    // Shared by the stored and the in-pack setter. The result of OptionalText is not looked at, so
    // the port is written and true returned whatever becomes of the ip.
    return [=](AcsSystemRecord& r) {
        ConfigMathod::OptionalText(&AcsSystemRecord::ip, ip)(r);
        ConfigMathod::PutField(r, &AcsSystemRecord::port, port);
        return true;
    };
}

// The last text goes to `resource`, the same field that SetResource writes, so an account change
// can also change the resource.
auto SystemAccount(const char* user, const char* password, const char* text) {
    return [=](AcsSystemRecord& r) {
        ConfigMathod::Account(&AcsSystemRecord::userName, &AcsSystemRecord::password, user, password)(r);
        ConfigMathod::OptionalText(&AcsSystemRecord::resource, text)(r);
        return true;
    };
}

}  // namespace

_GUID AcsSystemMathod::Create(CWexlor* pack, const char* name, u32 protocolType, const char* resource,
                              const _GUID& localServer) {
    // A system has no parent and index to derive a GUID from, so CreateTimeGUID supplies it.
    // Address and account are not filled in here; SetIPPort and SetUserPassword set them
    // afterwards.
    return kFamily.Create(pack, CreateTimeGUID, [&](AcsSystemRecord& r) {
        NameOrDefault<CAcsSystemIterator>(r.name, name, "AcsSystem_%u", g_defaultNameCounter,
                                          EmptyName::Default);
        r.protocolType = protocolType;
        CopyText(r.resource, resource);
        r.localServerGUID = localServer;
    });
}

bool AcsSystemMathod::SetIPPort(CWexlor* pack, const _GUID& system, const char* ip, u16 port) {
    return kFamily.Stored(pack, system, AcsSystemFieldMask::kAddress, SystemAddress(ip, port));
}

bool AcsSystemMathod::SetIPPortInPack(CWexlor* pack, const _GUID& system, const char* ip, u16 port) {
    // Makes the same change as SetIPPort, but through InPack, which takes no field mask.
    return kFamily.InPack(pack, system, SystemAddress(ip, port));
}

bool AcsSystemMathod::SetUserPassword(CWexlor* pack, const _GUID& system, const char* user,
                                      const char* password, const char* text) {
    return kFamily.Stored(pack, system, AcsSystemFieldMask::kAccount, SystemAccount(user, password, text));
}

bool AcsSystemMathod::SetUserPasswordInPack(CWexlor* pack, const _GUID& system, const char* user,
                                            const char* password, const char* text) {
    return kFamily.InPack(pack, system, SystemAccount(user, password, text));
}

bool AcsSystemMathod::SetProtocolType(CWexlor* pack, const _GUID& system, u32 protocolType) {
    // An unknown type is refused before the family is called, so nothing is added to the pack.
    if (!CTypeCheck::IsAcsSystemType(protocolType)) return false;
    return kFamily.Stored(pack, system, AcsSystemFieldMask::kType,
                          ConfigMathod::FieldValue(&AcsSystemRecord::protocolType, protocolType));
}

bool AcsSystemMathod::SetName(CWexlor* pack, const _GUID& system, const char* name) {
    // The mask and the member pointer must stand for the same field; change them together.
    return kFamily.Stored(pack, system, AcsSystemFieldMask::kName,
                          ConfigMathod::RequiredText(&AcsSystemRecord::name, name));
}

bool AcsSystemMathod::SetResource(CWexlor* pack, const _GUID& system, const char* resource) {
    return kFamily.Stored(pack, system, AcsSystemFieldMask::kResource,
                          ConfigMathod::RequiredText(&AcsSystemRecord::resource, resource));
}

bool AcsSystemMathod::Delete(CWexlor* pack, const _GUID& system) {
    // The flags are positional: hot spots are left alone, alarms and triggers are removed, then
    // the devices are deleted, each taking its doors and their readers along.
    return DeleteDown(kFamily, pack, system,
                      {false, true, DeleteChildrenOf<CAcsSystemAcsDeviceIterator, AcsDeviceMathod::Delete>});
}

_GUID AcsDeviceMathod::Create(CWexlor* pack, const char* name, u32 deviceValue, const char* deviceText1,
                              const char* deviceText2, const char* indexText, const char* deviceText4,
                              const char* deviceText5, const _GUID& system) {
    // indexText is used twice: "007" counts as index 7 for the GUID, while the record is given the
    // text itself.
    return CreateChild(
        kFamily, pack, "AcsDevice_%u", name, system, indexText,
        DeviceFields(deviceValue, deviceText1, deviceText2, indexText, deviceText4, deviceText5, system));
}

bool AcsDeviceMathod::Modify(CWexlor* pack, const _GUID& device, const char* name, u32 deviceValue,
                             const char* deviceText1, const char* deviceText2, const char* indexText,
                             const char* deviceText4, const char* deviceText5, const _GUID& system) {
    return ModifyWhole(
        kFamily, pack, device, name, {deviceText1, deviceText2, indexText, deviceText4, deviceText5},
        DeviceFields(deviceValue, deviceText1, deviceText2, indexText, deviceText4, deviceText5, system));
}

bool AcsDeviceMathod::Delete(CWexlor* pack, const _GUID& device) {
    // Neither hot spots nor alarms are cleaned up for the device itself; the doors and readers
    // below it do so for their own GUIDs.
    return DeleteDown(kFamily, pack, device,
                      {false, false, DeleteChildrenOf<CAcsDeviceAcsDoorIterator, AcsDoorMathod::Delete>});
}

_GUID AcsDoorMathod::Create(CWexlor* pack, const char* name, const char* indexText, const char* doorText,
                            const _GUID& device) {
    return CreateChild(kFamily, pack, "AcsDoor_%u", name, device, indexText,
                       DoorFields(indexText, doorText, device));
}

bool AcsDoorMathod::Modify(CWexlor* pack, const _GUID& door, const char* name, const char* indexText,
                           const char* doorText, const _GUID& device) {
    // The list leaves out the name, which ModifyWhole checks separately, and the device GUID,
    // which is written unchecked.
    return ModifyWhole(kFamily, pack, door, name, {indexText, doorText},
                       DoorFields(indexText, doorText, device));
}

bool AcsDoorMathod::Delete(CWexlor* pack, const _GUID& door) {
    // A door has both its hot spots and its alarms removed before its readers are deleted.
    return DeleteDown(kFamily, pack, door,
                      {true, true, DeleteChildrenOf<CAcsDoorAcsReaderIterator, AcsReaderMathod::Delete>});
}

_GUID AcsReaderMathod::Create(CWexlor* pack, const char* name, const char* indexText, const char* readerText1,
                              u32 readerValue, const char* readerText2, const _GUID& door) {
    return CreateChild(kFamily, pack, "AcsReader_%u", name, door, indexText,
                       ReaderFields(indexText, readerText1, readerValue, readerText2, door));
}

bool AcsReaderMathod::Modify(CWexlor* pack, const _GUID& reader, const char* name, const char* indexText,
                             const char* readerText1, u32 readerValue, const char* readerText2,
                             const _GUID& door) {
    // readerValue is not part of the refusal check, so 0 is stored like another number.
    return ModifyWhole(kFamily, pack, reader, name, {indexText, readerText1, readerText2},
                       ReaderFields(indexText, readerText1, readerValue, readerText2, door));
}

bool AcsReaderMathod::Delete(CWexlor* pack, const _GUID& reader) {
    // Readers are the lowest level, so the null pointer ends the descent.
    return DeleteDown(kFamily, pack, reader, {true, true, nullptr});
}

// The node objects and the iterator protocol shared by the node-tree
// libraries (DeviceTree, AccountStore, Timetable, FloorPlans, Linkage,
// VolumeSets, AssetCatalog).
//
// Contract the node-tree libraries meet towards libWexlor:
//  - Iterators are built on the stack and read with HasNext / GetNext / At /
//    operator-> / operator CLocalNode*. At() is null when no node remains.
//    An iterator takes a snapshot of its nodes when built.
//  - CLocalNode gives its GUID, node type and link node type, and writes
//    itself into a package with SerializeToPack(pack, op):
//      op 2 (read) and op 4: one item {type = stored item type, count 1,
//        op, recordSize = dataLen = stored record size, GUID_NULL} holding
//        the stored record; nothing when the node has no stored record.
//      op 3 (delete): one item {stored item type, count 1, op 3, GUID_NULL}
//        whose record is the stored record, or, when there is none, the
//        node's 16-byte GUID.
//    Items are appended with CWexlor::AddItem of the process's libWexlor.
//  - The tree is never changed by libWexlor.
//
// The stand-in's store, its seeding API (NodeStoreSeed.h) and the side the
// stand-in libraries build on (NodeStoreStandIn.h) are not part of this.
#ifndef NODESTORE_H
#define NODESTORE_H

#include "WexlorTypes.h"

#include <cstddef>
#include <list>
#include <map>
#include <vector>

#define NODESTORE_API __attribute__((visibility("default")))

class CWexlor;

// One entry of a group's or a task's member list: the member and the value
// it was added with.
struct NodeMember {
    _GUID guid;
    u32 value;
};

// One entry of a zone group's member list: the zone and the 64-byte text
// it was added with (not necessarily terminated).
struct ZoneGroupMember {
    _GUID zone;
    char text[64];
};

// One entry of an SOP's action list: the action, its name and its value,
// laid out as the first 276 bytes of an SOP action link.
#pragma pack(push, 1)
struct SopAction {
    _GUID action;
    char name[256];
    u32 value;
};
#pragma pack(pop)

namespace nodestore {
struct NodeData;
struct NodeAccess;
}  // namespace nodestore

class NODESTORE_API CLocalNode {
public:
    CLocalNode(const _GUID& guid, u32 nodeType);
    virtual ~CLocalNode();
    CLocalNode(const CLocalNode&) = delete;
    CLocalNode& operator=(const CLocalNode&) = delete;

    virtual _GUID GetGUID() const;
    virtual u32 GetNodeType() const;
    virtual u32 GetLinkNodeType() const;
    virtual void SerializeToPack(CWexlor* pack, u32 op);

    const char* GetName() const;
    _GUID GetParentGUID() const;
    // Item type of the node's stored record (0 when it has none).
    u32 GetItemType() const;

    // Getters of the tree's nodes: true and *out set when the node has one.
    bool GetAreaGUID(_GUID* out) const;
    bool GetStorageGUID(_GUID* out) const;
    bool GetStorageServerGUID(_GUID* out) const;
    bool GetTransferServerGUID(_GUID* out) const;
    bool GetCGUGUID(_GUID* out) const;
    bool GetRecordScheduleGUID(_GUID* out) const;
    // Numbers of channels, alarm inputs and alarm outputs within their device.
    u32 GetChannelNo() const;
    u32 GetSensorNo() const;
    u32 GetAlarmOutNo() const;
    // Codes of a channel toward the upper platforms: the text, at most 63
    // characters and a terminator, into the caller's buffer of
    // kNodeIdBufferSize bytes (an empty text when the node has none).
    static constexpr size_t kNodeIdBufferSize = 64;
    void GetGB28181ID(char* buffer) const;
    void GetGAT1400ID(char* buffer) const;
    // The channel's keyboard index; 0 when it has none.
    u32 GetKeyboardIndex() const;
    // The node's schedule for one alarm or task type, and all of them by type.
    bool GetAlarmTypeSchedule(u32 alarmType, _GUID* out) const;
    bool GetTaskTypeSchedule(u32 taskType, _GUID* out) const;
    void GetAlarmTypeSchedules(std::map<u32, _GUID>& out) const;
    void GetTaskTypeSchedules(std::map<u32, _GUID>& out) const;
    // Member lists (libDeviceTree): the channels of a channel group, the
    // alarm outputs of an alarm-output group, the channels of an alarm
    // task, appended to `out` in stored order.
    void GetChannelGroupMembers(std::list<NodeMember>& out) const;
    void GetAlarmOutGroupMembers(std::list<NodeMember>& out) const;
    void GetAlarmTaskMembers(std::list<NodeMember>& out) const;
    // The devices bound to a parking lane (libDeviceTree), appended to
    // `out` in stored order.
    void GetLaneDevices(std::list<_GUID>& out) const;
    // Parking nodes (libDeviceTree): the park and type of a vehicle group,
    // the park of a gateway; GUID_NULL or 0 when the node has none.
    _GUID GetVehicleGroupParkGUID() const;
    u32 GetVehicleGroupType() const;
    _GUID GetParkGUID() const;
    // The text of a configuration node, NUL-terminated into the caller's
    // buffer of `size` bytes and cut to size - 1 characters; a size of 0
    // writes nothing.
    void GetText(char* buffer, u32 size) const;
    // The schedule of an alarm task (libDeviceTree); GUID_NULL when it has
    // none. CUserNode's GetScheduleGUID(_GUID*) sits beside it.
    _GUID GetScheduleGUID() const;

    // Areas and devices (libDeviceTree).
    // The area of the node: for devices, alarm hosts and cascade platforms
    // the area their stored record names (they have no area link); for
    // every other node the area of its area link. GUID_NULL when none.
    _GUID GetNodeAreaGUID() const;
    // The device of a channel, alarm input or alarm output (its parent);
    // GUID_NULL for every other node.
    _GUID GetDeviceGUID() const;

    // Alarm-host children (libDeviceTree).
    // The number of a subsystem or a zone (its stored record's); 0 for
    // every other node.
    u32 GetSubSystemNo() const;
    u32 GetZoneNo() const;
    // Zone groups and access control (libDeviceTree).
    // The members of a zone group, appended to `out` in stored order.
    void GetZoneGroupMembers(std::list<ZoneGroupMember>& out) const;
    // The JSU server (type 40) that owns the node: the first such server of
    // its owner servers; GUID_NULL when none.
    _GUID GetJSUGUID() const;
    // Decoders, TV walls and SOPs (libDeviceTree).
    // The actions of an SOP, appended to `out` in stored order.
    void GetSopActions(std::list<SopAction>& out) const;
    // The SOP a device names: true and *out set when the node is a device
    // whose stored record names one.
    bool GetSopGUID(_GUID* out) const;

private:
    friend struct nodestore::NodeAccess;
    nodestore::NodeData* m_data;
};

class NODESTORE_API CIteratorBase {
public:
    virtual ~CIteratorBase();
    // Whether the snapshot holds no node, and how many it holds.
    virtual bool Empty() const;
    virtual size_t Size() const;
    bool HasNext() const;
    CLocalNode* GetNext();
    CLocalNode* At() const;
    CLocalNode* operator->() const;
    operator CLocalNode*() const;

protected:
    // An iterator over the snapshot `nodes`, in that order.
    explicit CIteratorBase(std::vector<CLocalNode*> nodes);

private:
    std::vector<CLocalNode*> m_nodes;
    size_t m_pos = 0;
};

// Declares an iterator class of a node family: by GUID (that node, when it
// is of the family) and by name. `API` is the owning library's export macro.
#define NODESTORE_DECLARE_FAMILY_ITERATOR(API, Name)                                                         \
    class API Name : public CIteratorBase {                                                                  \
    public:                                                                                                  \
        explicit Name(const _GUID& guid);                                                                    \
        explicit Name(const char* name);                                                                     \
        ~Name() override;                                                                                    \
    }

#endif

// The exported functions: each forwards its arguments to the manager method
// of its name, through Guarded.
#include "WexlorApi.h"

#include "PackageLimit.h"
#include "ReportSite.h"
#include "WexlorManager.h"

#include <new>
#include <type_traits>

namespace {

// Runs one manager call; no exception leaves an export. The package's own
// tables refuse what they cannot grow for; what can still throw is the
// memory of a call's own lists and texts. Then the call answers its
// failure value (false, GUID_NULL, null) with the "no memory" report
// ("Wexlor", 104); items it appended before stay.
template <class Call>
auto Guarded(Call call) noexcept -> decltype(call()) {
    // The lambda runs to its end in here, before the export returns, which is why the exports can
    // capture their parameters by reference: nothing the lambda refers to can go out of scope
    // first. A call that is queued or handed to another thread would break this.
    try {
        // This form serves void calls too, since a void function may return a void expression. On
        // the normal path the manager's own answer passes through as it is, so a false from the
        // manager and a false after an exception look the same to the caller; what sets the second
        // apart is the report.
        return call();
    } catch (...) {
        // Reporting can throw in its turn, for example when it needs memory just when memory has
        // run out. Guarded is noexcept, so an exception that got past this inner block would end
        // the process through std::terminate. A failed report is therefore dropped and the failure
        // value is still returned.
        try {
            // The catch does not look at the exception type, so whatever was thrown is reported
            // with this one site and line constant. The report is the same for each export and
            // does not tell which of them failed.
            ReportSite{"Wexlor", PackageLimit::kLineNoMemory}.Report();
        } catch (...) {}
    }
    // Reached after a caught exception, since the try block returns otherwise. The empty braces
    // value-initialize the result: false for bool, a null pointer, and zeros in each field of a
    // _GUID. The test has to be if constexpr, because void cannot be built with braces and the
    // branch must not be instantiated for Quit or SetGB28181XML. Each decltype(call()) is
    // unevaluated, so the manager is not called a second time.
    if constexpr (!std::is_void_v<decltype(call())>) return decltype(call()){};
}

}  // namespace

// The host pointer goes on unchecked, and no copy of the object behind it is made here. The
// exports keep no state of their own: whether Initial has run, or in which order Begin and End
// come, is not tested at this level, so such rules can be kept only behind g_wexlorManager.
bool WEXLOR_Initial(CWexlorInfoHelp* host) {
    return Guarded([&] { return g_wexlorManager.Initial(host); });
}
// There is no result, so a call that ended in an exception returns to the caller just like one
// that completed. The braces of the lambda hold a statement and no return, which makes its type
// void and selects the branch of Guarded without a failure value.
void WEXLOR_Quit() {
    Guarded([&] { g_wexlorManager.Quit(); });
}
bool WEXLOR_Begin() {
    return Guarded([&] { return g_wexlorManager.Begin(); });
}
// The manager works directly on the caller's object. Guarded does not restore it, so after false
// the content of out must not be taken as either complete or unchanged.
bool WEXLOR_GetConfigData(CWexlor& out) {
    return Guarded([&] { return g_wexlorManager.GetConfigData(out); });
}
// Chosen over the overload above by the type of the argument, an int variable instead of a
// CWexlor. Test the pointer before using length: after an exception the result is null, but length
// is not reset and holds what it held when the exception was thrown. The lambda copies the pointer
// alone, not the text behind it.
const char* WEXLOR_GetConfigData(int& length) {
    return Guarded([&] { return g_wexlorManager.GetConfigData(length); });
}
// No length travels with buffer, unlike the pointer and length pair of WEXLOR_GetConfigData, so
// the end of the data has to be recognizable from the data itself.
bool WEXLOR_End(const char* buffer) {
    return Guarded([&] { return g_wexlorManager.End(buffer); });
}
// With a void result the caller gets no sign of failure; after an exception the report is all that
// remains. The const reference means config is read in place and can be a temporary of the caller.
void WEXLOR_SetGB28181XML(const tagXmlConfig& config) {
    Guarded([&] { g_wexlorManager.SetGB28181XML(config); });
}

// ---- devices ----
_GUID WEXLOR_CreateDevice(const char* name, u32 deviceType, const _GUID& area) {
    // An exception yields the all-zero GUID, so the caller has to compare the result with
    // GUID_NULL before using it as a device in the setters below.
    return Guarded([&] { return g_wexlorManager.CreateDevice(name, deviceType, area); });
}
// The number of arguments selects this overload. Because the name is overloaded, the exports need
// C++ linkage, where parameter types are part of the symbol: changing a type here breaks callers
// that were already linked, even if their source would still compile.
_GUID WEXLOR_CreateDevice(const char* name, u32 deviceType, const _GUID& area, const _GUID& ownerServer,
                          const _GUID& storageServer, const _GUID& sop) {
    return Guarded([&] {
        // Four parameters of the same type follow each other, and the compiler accepts them in any
        // order. Area, owner server, storage server and sop must keep this sequence in the
        // declaration and in the forwarded call.
        return g_wexlorManager.CreateDevice(name, deviceType, area, ownerServer, storageServer, sop);
    });
}
// The port is 16 bits wide and is cut while the argument is converted, before anything here can
// look at it: an int of 70000 arrives as 70000 - 65536 = 4464. A caller holding a wider number has
// to check the range first.
bool WEXLOR_SetDeviceIPPort(const _GUID& device, const char* ip, u16 port, const char* secondAddress) {
    return Guarded([&] { return g_wexlorManager.SetDeviceIPPort(device, ip, port, secondAddress); });
}
bool WEXLOR_SetDeviceManufacturer(const _GUID& device, u32 manufacturer) {
    return Guarded([&] { return g_wexlorManager.SetDeviceManufacturer(device, manufacturer); });
}
// Both texts are handed on as raw pointers, without a copy or a null test at this level. They have
// to stay valid until the call returns.
bool WEXLOR_SetDeviceUserNamePSW(const _GUID& device, const char* user, const char* password) {
    return Guarded([&] { return g_wexlorManager.SetDeviceUserNamePSW(device, user, password); });
}
bool WEXLOR_SetDeviceSN(const _GUID& device, const char* sn) {
    return Guarded([&] { return g_wexlorManager.SetDeviceSN(device, sn); });
}
// The enum type keeps a caller from passing a plain integer without a cast, in contrast to the u32
// codes of the type and manufacturer setters, where any number is accepted by the compiler.
bool WEXLOR_SetDeviceHighestLiveStream(const _GUID& device, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream) {
    return Guarded([&] { return g_wexlorManager.SetDeviceHighestLiveStream(device, stream); });
}
bool WEXLOR_SetDeviceType(const _GUID& device, u32 deviceType) {
    return Guarded([&] { return g_wexlorManager.SetDeviceType(device, deviceType); });
}
bool WEXLOR_SetDeviceName(const _GUID& device, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetDeviceName(device, name); });
}
// Five text parameters stand side by side, so a swap of two identities would compile without a
// warning. When one is added or moved, change the declaration, this signature and the forwarded
// list together.
bool WEXLOR_SetDeviceGB28181Info(const _GUID& device, const char* gb28181Id, const char* gat1400Id,
                                 const char* upperGB28181Id, const char* upperGAT1400Id, const char* text,
                                 const _GUID& gb28181GUID) {
    return Guarded([&] {
        return g_wexlorManager.SetDeviceGB28181Info(device, gb28181Id, gat1400Id, upperGB28181Id,
                                                    upperGAT1400Id, text, gb28181GUID);
    });
}
bool WEXLOR_SetDeviceModelVersion(const _GUID& device, const char* model, const char* version) {
    return Guarded([&] { return g_wexlorManager.SetDeviceModelVersion(device, model, version); });
}
// The spelling of this name and of its neighbours is part of the exported symbol. Renaming it
// would leave existing callers without a function to link to.
bool WEXLOR_SetDevicTransfer(const _GUID& device, const _GUID& server) {
    return Guarded([&] { return g_wexlorManager.SetDevicTransfer(device, server); });
}
// Same parameters as WEXLOR_SetDevicTransfer, but a different manager method. The pair must not be
// folded into one here, since this layer has no means to tell which of the two a caller needs.
bool WEXLOR_ModifyDevicTransfer(const _GUID& device, const _GUID& server) {
    return Guarded([&] { return g_wexlorManager.ModifyDevicTransfer(device, server); });
}
bool WEXLOR_ModifyDevicCGU(const _GUID& device, const _GUID& server) {
    return Guarded([&] { return g_wexlorManager.ModifyDevicCGU(device, server); });
}
bool WEXLOR_ModifyDevicStorageServer(const _GUID& device, const _GUID& server) {
    return Guarded([&] { return g_wexlorManager.ModifyDevicStorageServer(device, server); });
}
// The device alone identifies what is removed; no server is passed, so a caller does not need to
// know the current one. The two deletes that follow work in the same way.
bool WEXLOR_DeleteDevicStorageServer(const _GUID& device) {
    return Guarded([&] { return g_wexlorManager.DeleteDevicStorageServer(device); });
}
bool WEXLOR_DeleteDevicTransfer(const _GUID& device) {
    return Guarded([&] { return g_wexlorManager.DeleteDevicTransfer(device); });
}
bool WEXLOR_DeleteDevicCGU(const _GUID& device) {
    return Guarded([&] { return g_wexlorManager.DeleteDevicCGU(device); });
}
bool WEXLOR_ModifyDeviceArea(const _GUID& device, const _GUID& area) {
    return Guarded([&] { return g_wexlorManager.ModifyDeviceArea(device, area); });
}
bool WEXLOR_ModifyDeviceSop(const _GUID& device, const _GUID& sop) {
    return Guarded([&] { return g_wexlorManager.ModifyDeviceSop(device, sop); });
}
// For the GB28181 and GAT1400 identities the text is passed through uninterpreted: neither its
// length nor its characters are looked at in this layer.
bool WEXLOR_ModifyDeviceUpperGB28181ID(const _GUID& device, const char* id) {
    return Guarded([&] { return g_wexlorManager.ModifyDeviceUpperGB28181ID(device, id); });
}
bool WEXLOR_ModifyDeviceUpperGAT1400ID(const _GUID& device, const char* id) {
    return Guarded([&] { return g_wexlorManager.ModifyDeviceUpperGAT1400ID(device, id); });
}
bool WEXLOR_ModifyDeviceGAT1400ID(const _GUID& device, const char* id) {
    return Guarded([&] { return g_wexlorManager.ModifyDeviceGAT1400ID(device, id); });
}

// ---- channels and IP channels ----
_GUID WEXLOR_CreateChannel(const char* name, const _GUID& device, u8 index) {
    return Guarded([&] { return g_wexlorManager.CreateChannel(name, device, index); });
}
// Here the caller brings the channel's GUID, so the answer is a plain success flag. The first
// argument decides between the overloads: a text selects the one above, a _GUID this one.
bool WEXLOR_CreateChannel(const _GUID& channel, const char* name, const _GUID& device, u8 index) {
    return Guarded([&] { return g_wexlorManager.CreateChannel(channel, name, device, index); });
}
_GUID WEXLOR_CreateIPChannel(const char* name, const char* ip, u16 port, u32 ipChannelArg1, u32 ipChannelArg2,
                             u16 channelIndex, bool packed) {
    // The order must match the signature exactly. The port, the two 32-bit arguments and the
    // channel index are all integers, so a mistaken order would still convert implicitly and
    // compile, possibly losing the upper bits of a value on the way.
    return Guarded([&] {
        return g_wexlorManager.CreateIPChannel(name, ip, port, ipChannelArg1, ipChannelArg2, channelIndex,
                                               packed);
    });
}
// The two counts are handed over as the caller gave them, without the low16 step that
// WEXLOR_SetDeviceProperty applies. A negative count is therefore not turned into a large positive
// one by this export.
bool WEXLOR_SetIPChProperty(const _GUID& ipChannel, int sensors, int alarmOuts) {
    return Guarded([&] { return g_wexlorManager.SetIPChProperty(ipChannel, sensors, alarmOuts); });
}
bool WEXLOR_SetIPChIPPort(const _GUID& ipChannel, const char* ip, u16 port) {
    return Guarded([&] { return g_wexlorManager.SetIPChIPPort(ipChannel, ip, port); });
}
bool WEXLOR_SetIPChUserNamePSW(const _GUID& ipChannel, const char* user, const char* password) {
    return Guarded([&] { return g_wexlorManager.SetIPChUserNamePSW(ipChannel, user, password); });
}
bool WEXLOR_SetIPChHighestLiveStream(const _GUID& ipChannel, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream) {
    return Guarded([&] { return g_wexlorManager.SetIPChHighestLiveStream(ipChannel, stream); });
}
bool WEXLOR_SetIPChName(const _GUID& ipChannel, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetIPChName(ipChannel, name); });
}
bool WEXLOR_DeleteIPChannel(const _GUID& ipChannel) {
    return Guarded([&] { return g_wexlorManager.DeleteIPChannel(ipChannel); });
}
bool WEXLOR_SetChannelName(const _GUID& channel, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetChannelName(channel, name); });
}
// A u32 parameter accepts a negative int from the caller silently: -1 becomes 4294967295. A caller
// that uses -1 for "none" has to know that this is the value handed on.
bool WEXLOR_SetChannelKeyboardIndex(const _GUID& channel, u32 keyboardIndex) {
    return Guarded([&] { return g_wexlorManager.SetChannelKeyboardIndex(channel, keyboardIndex); });
}
bool WEXLOR_SetChannelFaceCaptureSource(const _GUID& channel, u32 source) {
    return Guarded([&] { return g_wexlorManager.SetChannelFaceCaptureSource(channel, source); });
}

// ---- device property reconciliation ----
namespace {
// Keeps the lower 16 bits, that is the count modulo 65536. 0 to 65535 stay as they are, 65536
// becomes 0, 65537 becomes 1 and -1 becomes 65535. The explicit cast makes the narrowing visible
// at each use.
u16 low16(int count) { return static_cast<u16>(count); }
}  // namespace
bool WEXLOR_SetDeviceProperty(const _GUID& device, int channels, int sensors, int alarmOuts) {
    return Guarded([&] {
        // The cut happens before the call, so the manager sees the reduced numbers only. A caller
        // asking for 65536 channels makes the same request as one asking for 0, which matters for
        // a call that sets the number of channels a device has.
        return g_wexlorManager.SetDeviceProperty(device, low16(channels), low16(sensors), low16(alarmOuts));
    });
}
// The set comes by value: it is copied while the arguments are set up, before Guarded starts, and
// the caller's own set stays as it was whatever happens to this one. The lambda refers to that
// local copy, which lives until the export returns.
bool WEXLOR_SetDeviceProperty(const _GUID& device, int channels, int sensors, int alarmOuts,
                              const _GUID& ownerServer, const _GUID& area, const _GUID& storageServer,
                              std::set<_GUID> channelSet, bool ownerIsCgu) {
    return Guarded([&] {
        // The counts go through low16 just as in the shorter overload, so both treat an
        // out-of-range count alike. Keep the two in step. Owner server, area and storage server
        // share one type and depend on their position alone.
        return g_wexlorManager.SetDeviceProperty(device, low16(channels), low16(sensors), low16(alarmOuts),
                                                 ownerServer, area, storageServer, channelSet, ownerIsCgu);
    });
}
// The number is 8 bits wide, like the index given when a channel is created, so both accept the
// same range of 0 to 255 and a larger int wraps: 256 arrives as 0.
bool WEXLOR_SetChannelNo(const _GUID& channel, u8 number) {
    return Guarded([&] { return g_wexlorManager.SetChannelNo(channel, number); });
}

// ---- users, user groups, rights, source areas, user schedules ----
_GUID WEXLOR_CreateOperatorUser(const char* name, const char* password) {
    return Guarded([&] { return g_wexlorManager.CreateOperatorUser(name, password); });
}
_GUID WEXLOR_CreateAdminUser(const char* name, const char* password) {
    return Guarded([&] { return g_wexlorManager.CreateAdminUser(name, password); });
}
_GUID WEXLOR_CreateSuperAdminUser(const char* name, const char* password) {
    return Guarded([&] { return g_wexlorManager.CreateSuperAdminUser(name, password); });
}
// Returns a GUID like the user creators. WEXLOR_SetUserGroup takes two GUIDs of the same type,
// user first, so the result of this call belongs in its second place.
_GUID WEXLOR_CreateUserGroup(const char* name, bool flag) {
    return Guarded([&] { return g_wexlorManager.CreateUserGroup(name, flag); });
}
// The force flag is passed on with the new name and password and has no effect in this layer. Name
// and password travel in one call, so a single bool answers for both.
bool WEXLOR_SetUserNamePSW(const _GUID& user, const char* name, const char* password, bool force) {
    return Guarded([&] { return g_wexlorManager.SetUserNamePSW(user, name, password, force); });
}
bool WEXLOR_SetUserPhone(const _GUID& user, const char* phone) {
    return Guarded([&] { return g_wexlorManager.SetUserPhone(user, phone); });
}
bool WEXLOR_SetUserEmail(const _GUID& user, const char* email) {
    return Guarded([&] { return g_wexlorManager.SetUserEmail(user, email); });
}
bool WEXLOR_SetUserDescription(const _GUID& user, const char* description) {
    return Guarded([&] { return g_wexlorManager.SetUserDescription(user, description); });
}
bool WEXLOR_EnableUserRightCtrl(const _GUID& user, bool enable) {
    return Guarded([&] { return g_wexlorManager.EnableUserRightCtrl(user, enable); });
}
bool WEXLOR_LockUser(const _GUID& user, bool locked) {
    return Guarded([&] { return g_wexlorManager.LockUser(user, locked); });
}
// The address is a bare byte pointer without a length. Its size is an agreement between the caller
// and the manager, and nothing here can notice a buffer that is too short.
bool WEXLOR_SetMACLimit(const _GUID& user, const u8* mac, bool limit) {
    return Guarded([&] { return g_wexlorManager.SetMACLimit(user, mac, limit); });
}
bool WEXLOR_SetUserDefaultRight(const _GUID& user) {
    return Guarded([&] { return g_wexlorManager.SetUserDefaultRight(user); });
}
bool WEXLOR_SetUserGroup(const _GUID& user, const _GUID& group) {
    return Guarded([&] { return g_wexlorManager.SetUserGroup(user, group); });
}
bool WEXLOR_SetCreateID(const _GUID& user, const _GUID& creator) {
    return Guarded([&] { return g_wexlorManager.SetCreateID(user, creator); });
}
bool WEXLOR_DeleteUser(const _GUID& user) {
    return Guarded([&] { return g_wexlorManager.DeleteUser(user); });
}
// The rights are 64 bits wide, but a 32-bit expression is widened only after it has been computed:
// 0xFFFFFFFFu + 1 has already wrapped to 0 when it gets here. Callers have to compute the value in
// 64 bits. The reference is const, so the caller's variable is not used to return anything.
bool WEXLOR_AddUserRight(const _GUID& user, const _GUID& node, const u64& rights) {
    return Guarded([&] { return g_wexlorManager.AddUserRight(user, node, rights); });
}
bool WEXLOR_ModifyUserRight(const _GUID& user, const _GUID& node, const u64& rights) {
    return Guarded([&] { return g_wexlorManager.ModifyUserRight(user, node, rights); });
}
// A right is addressed by the pair of user and node, whereas WEXLOR_ClearUserRight takes the user
// alone. Since both parameters are GUIDs, the order user, node has to be kept by hand.
bool WEXLOR_DeleteUserRight(const _GUID& user, const _GUID& node) {
    return Guarded([&] { return g_wexlorManager.DeleteUserRight(user, node); });
}
bool WEXLOR_ClearUserRight(const _GUID& user) {
    return Guarded([&] { return g_wexlorManager.ClearUserRight(user); });
}
// The area comes by value, the group by reference. The lambda captures the local copy, so a later
// change of the caller's variable cannot reach it; the matching delete takes both by reference.
bool WEXLOR_AddUserGroupSourceArea(const _GUID& group, _GUID area) {
    return Guarded([&] { return g_wexlorManager.AddUserGroupSourceArea(group, area); });
}
bool WEXLOR_ModifyUserGroupSourceArea(const _GUID& group, _GUID area) {
    return Guarded([&] { return g_wexlorManager.ModifyUserGroupSourceArea(group, area); });
}
bool WEXLOR_DeleteUserGroupSourceArea(const _GUID& group, const _GUID& area) {
    return Guarded([&] { return g_wexlorManager.DeleteUserGroupSourceArea(group, area); });
}
// Schedules of a user are handled as pairs of user and schedule. Adding, modifying and deleting
// take the same two arguments in the same order, which lets a caller keep one pair for all three.
bool WEXLOR_AddUserSchedule(const _GUID& user, _GUID schedule) {
    return Guarded([&] { return g_wexlorManager.AddUserSchedule(user, schedule); });
}
bool WEXLOR_ModifyUserSchedule(const _GUID& user, _GUID schedule) {
    return Guarded([&] { return g_wexlorManager.ModifyUserSchedule(user, schedule); });
}
bool WEXLOR_DeleteUserSchedule(const _GUID& user, const _GUID& schedule) {
    return Guarded([&] { return g_wexlorManager.DeleteUserSchedule(user, schedule); });
}
// A raw 32-bit value, not a bool: any number is passed on, and a caller's true arrives as 1.
bool WEXLOR_SetUserPwdModify(const _GUID& user, u32 value) {
    return Guarded([&] { return g_wexlorManager.SetUserPwdModify(user, value); });
}

// ---- servers, server relations, partition groups and storage paths ----
_GUID WEXLOR_CreateServer(const char* name, u32 serverType, u32 createParam, u8 isBackupServer,
                          u8 cycleRecord1, u8 cycleRecord2) {
    // The last three arguments are u8 and can be swapped unnoticed. They are numbers and not
    // bools, which shows in the conversion: an int of 2 stays 2, and 256 is cut to 0, where a bool
    // would have become true.
    return Guarded([&] {
        return g_wexlorManager.CreateServer(name, serverType, createParam, isBackupServer, cycleRecord1,
                                            cycleRecord2);
    });
}
bool WEXLOR_SetServerName(const _GUID& server, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetServerName(server, name); });
}
bool WEXLOR_SetServerIPPort(const _GUID& server, const char* ip, u16 port) {
    return Guarded([&] { return g_wexlorManager.SetServerIPPort(server, ip, port); });
}
bool WEXLOR_SetServerUserNamePSW(const _GUID& server, const char* user, const char* password) {
    return Guarded([&] { return g_wexlorManager.SetServerUserNamePSW(server, user, password); });
}
// The two texts have neutral names and the same type, so their position is all that tells them
// apart. Keep text1 before text2 through the whole chain.
bool WEXLOR_SetGB28181Info(const _GUID& server, const char* text1, const char* text2) {
    return Guarded([&] { return g_wexlorManager.SetGB28181Info(server, text1, text2); });
}
bool WEXLOR_SetIsBackupServer(const _GUID& server, u8 isBackupServer) {
    return Guarded([&] { return g_wexlorManager.SetIsBackupServer(server, isBackupServer); });
}
// Both values are set by one call. To change just one, the caller has to pass the present value of
// the other along with it.
bool WEXLOR_SetCycleRecord(const _GUID& server, u8 cycleRecord1, u8 cycleRecord2) {
    return Guarded([&] { return g_wexlorManager.SetCycleRecord(server, cycleRecord1, cycleRecord2); });
}
bool WEXLOR_SetServerMuti(const _GUID& server, const char* mutiInfo) {
    return Guarded([&] { return g_wexlorManager.SetServerMuti(server, mutiInfo); });
}
bool WEXLOR_DeleteServer(const _GUID& server) {
    return Guarded([&] { return g_wexlorManager.DeleteServer(server); });
}
// The server comes first and the node second in all three relation calls. The delete needs both
// GUIDs, so a caller has to remember the pair, not a separate identifier; the create answers with
// a bool and hands out none.
bool WEXLOR_CreateServerRelation(const _GUID& server, const _GUID& node) {
    return Guarded([&] { return g_wexlorManager.CreateServerRelation(server, node); });
}
bool WEXLOR_ModifyServerRelation(const _GUID& server, const _GUID& node) {
    return Guarded([&] { return g_wexlorManager.ModifyServerRelation(server, node); });
}
bool WEXLOR_DeleteServerRelation(const _GUID& server, const _GUID& node) {
    return Guarded([&] { return g_wexlorManager.DeleteServerRelation(server, node); });
}
// The group's GUID is the result and is needed again as the second argument of
// WEXLOR_AddPartition, so it has to be kept by the caller after testing it against GUID_NULL.
_GUID WEXLOR_CreatePartitionGroup(const _GUID& server, const char* name, bool flag) {
    return Guarded([&] { return g_wexlorManager.CreatePartitionGroup(server, name, flag); });
}
bool WEXLOR_DeletePartitionGroup(const _GUID& group) {
    return Guarded([&] { return g_wexlorManager.DeletePartitionGroup(group); });
}
// Server, group and path are three GUIDs in a row; the order server, group, path is not protected
// by the type system.
bool WEXLOR_AddPartition(const _GUID& server, const _GUID& group, const _GUID& path) {
    return Guarded([&] { return g_wexlorManager.AddPartition(server, group, path); });
}
// The path alone is enough to take a partition out, although three GUIDs were needed to add it.
// This works without the caller knowing the group.
bool WEXLOR_RemovePartition(const _GUID& path) {
    return Guarded([&] { return g_wexlorManager.RemovePartition(path); });
}

// ---- areas, area relations, channel identities ----
bool WEXLOR_CreateArea(const char* name, const _GUID& parent, bool unused) {
    return Guarded([&] { return g_wexlorManager.CreateArea(name, parent, unused); });
}
_GUID WEXLOR_CreateArea_Ex(const char* name, const _GUID& parent) {
    return Guarded([&] { return g_wexlorManager.CreateArea_Ex(name, parent); });
}
bool WEXLOR_DeleteArea(const _GUID& area) {
    return Guarded([&] { return g_wexlorManager.DeleteArea(area); });
}
bool WEXLOR_SetAreaName(const _GUID& area, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetAreaName(area, name); });
}
bool WEXLOR_SetAreaType(const _GUID& area, u32 areaType) {
    return Guarded([&] { return g_wexlorManager.SetAreaType(area, areaType); });
}
bool WEXLOR_SetAreaGBid(const _GUID& area, const _GUID& gbGUID) {
    return Guarded([&] { return g_wexlorManager.SetAreaGBid(area, gbGUID); });
}
bool WEXLOR_SetAreaGB28181id(const _GUID& area, const char* id) {
    return Guarded([&] { return g_wexlorManager.SetAreaGB28181id(area, id); });
}
bool WEXLOR_SetAreaUpperGB28181id(const _GUID& area, const char* id) {
    return Guarded([&] { return g_wexlorManager.SetAreaUpperGB28181id(area, id); });
}
bool WEXLOR_SetAreaUpperGAT1400id(const _GUID& area, const char* id) {
    return Guarded([&] { return g_wexlorManager.SetAreaUpperGAT1400id(area, id); });
}
// Takes the GUID and the text together, so one result covers both. With two separate setter calls
// the first could succeed and the second fail.
bool WEXLOR_SetAreaGB28181Info(const _GUID& area, _GUID gbGUID, const char* id) {
    return Guarded([&] { return g_wexlorManager.SetAreaGB28181Info(area, gbGUID, id); });
}
bool WEXLOR_CreateAreaRelation(const _GUID& area, const _GUID& node) {
    return Guarded([&] { return g_wexlorManager.CreateAreaRelation(area, node); });
}
bool WEXLOR_ModifyAreaRelation(const _GUID& area, const _GUID& node) {
    return Guarded([&] { return g_wexlorManager.ModifyAreaRelation(area, node); });
}
// The channel setters from here on take a channel GUID where the area setters above take an area
// GUID. Both are plain _GUID values, so passing the wrong kind is not caught at compile time.
bool WEXLOR_SetChannelGB28181id(const _GUID& channel, const char* id) {
    return Guarded([&] { return g_wexlorManager.SetChannelGB28181id(channel, id); });
}
bool WEXLOR_SetChannelUpperGB28181id(const _GUID& channel, const char* id) {
    return Guarded([&] { return g_wexlorManager.SetChannelUpperGB28181id(channel, id); });
}
bool WEXLOR_SetChannelUpperGAT1400id(const _GUID& channel, const char* id) {
    return Guarded([&] { return g_wexlorManager.SetChannelUpperGAT1400id(channel, id); });
}
bool WEXLOR_ModifyChannelGAT1400ID(const _GUID& channel, const char* id) {
    return Guarded([&] { return g_wexlorManager.ModifyChannelGAT1400ID(channel, id); });
}
bool WEXLOR_SetRecStream(const _GUID& channel, DROVAK_DEFINE::PRAVET_STREAM_TYPE stream) {
    return Guarded([&] { return g_wexlorManager.SetRecStream(channel, stream); });
}
bool WEXLOR_SetStoragePath(const _GUID& channel, const _GUID& storage) {
    return Guarded([&] { return g_wexlorManager.SetStoragePath(channel, storage); });
}

// ---- schedules and time-section rates ----
_GUID WEXLOR_CreateSchedule(const char* name, const SCHE_TIME_SECTION* sections, int count) {
    return Guarded([&] { return g_wexlorManager.CreateSchedule(name, sections, count); });
}
bool WEXLOR_DeleteSchedule(const _GUID& schedule) {
    return Guarded([&] { return g_wexlorManager.DeleteSchedule(schedule); });
}
bool WEXLOR_SetScheduleName(const _GUID& schedule, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetScheduleName(schedule, name); });
}
// Follows the same rule for sections and count as WEXLOR_CreateSchedule. The name is not part of
// this call; it has its own setter.
bool WEXLOR_SetScheduleTimeSect(const _GUID& schedule, const SCHE_TIME_SECTION* sections, int count) {
    return Guarded([&] { return g_wexlorManager.SetScheduleTimeSect(schedule, sections, count); });
}
bool WEXLOR_SetRecordSchedule(const _GUID& node, const _GUID& schedule) {
    return Guarded([&] { return g_wexlorManager.SetRecordSchedule(node, schedule); });
}
// Returns the GUID that the delete and modify calls below expect as their first argument. The text
// is handed on without being parsed here.
_GUID WEXLOR_CreateTimeSecRate(const char* name, const char* text) {
    return Guarded([&] { return g_wexlorManager.CreateTimeSecRate(name, text); });
}
bool WEXLOR_DeleteTimeSecRate(const _GUID& rate) {
    return Guarded([&] { return g_wexlorManager.DeleteTimeSecRate(rate); });
}
// Name and text are both given each time. There is no export beside it for one of them alone, so a
// caller that changes only the name has to supply the text as well.
bool WEXLOR_ModifyTimeSecRate(const _GUID& rate, const char* name, const char* text) {
    return Guarded([&] { return g_wexlorManager.ModifyTimeSecRate(rate, name, text); });
}
// Node and schedule are GUIDs and the type is a number. The task variant below has exactly the
// same parameter types, so calling the wrong one of the two compiles without complaint.
bool WEXLOR_SetAlarmTypeSchedule(const _GUID& node, const _GUID& schedule, unsigned int alarmType) {
    return Guarded([&] { return g_wexlorManager.SetAlarmTypeSchedule(node, schedule, alarmType); });
}
bool WEXLOR_SetTaskTypeSchedule(const _GUID& node, const _GUID& schedule, unsigned int taskType) {
    return Guarded([&] { return g_wexlorManager.SetTaskTypeSchedule(node, schedule, taskType); });
}

// ---- alarm inputs and outputs, e-mail recipients ----
_GUID WEXLOR_CreateAlarmIn(const _GUID& device, u16 index) {
    return Guarded([&] { return g_wexlorManager.CreateAlarmIn(device, index); });
}
_GUID WEXLOR_CreateAlarmOut(const _GUID& parent, u16 index) {
    return Guarded([&] { return g_wexlorManager.CreateAlarmOut(parent, index); });
}
// Two bools stand next to each other. Being of one type, they can be exchanged without an error,
// so (true, false) and (false, true) need care at the calling side.
bool WEXLOR_SetAlarmInProperty(const _GUID& sensor, bool mode, bool flag) {
    return Guarded([&] { return g_wexlorManager.SetAlarmInProperty(sensor, mode, flag); });
}
// The time is unsigned, so a negative int from the caller turns into a very large one: -1 becomes
// 4294967295. No unit is converted here; the number goes on as given.
bool WEXLOR_SetAlarmOutHoldingTime(const _GUID& output, u32 holdingTime) {
    return Guarded([&] { return g_wexlorManager.SetAlarmOutHoldingTime(output, holdingTime); });
}
bool WEXLOR_SetSensorName(const _GUID& alarmInput, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetSensorName(alarmInput, name); });
}
bool WEXLOR_SetAlarmOutName(const _GUID& alarmOut, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetAlarmOutName(alarmOut, name); });
}
_GUID WEXLOR_CreateEmail(const char* name, const char* address, const char* text, u32 value) {
    return Guarded([&] { return g_wexlorManager.CreateEmail(name, address, text, value); });
}
// Covers name, address and text, but not the number that WEXLOR_CreateEmail takes as its last
// argument. That number cannot be changed through this export.
bool WEXLOR_SetEmailProperty(const _GUID& recipient, const char* name, const char* address,
                             const char* text) {
    return Guarded([&] { return g_wexlorManager.SetEmailProperty(recipient, name, address, text); });
}
bool WEXLOR_DeleteEmail(const _GUID& recipient) {
    return Guarded([&] { return g_wexlorManager.DeleteEmail(recipient); });
}

// ---- append info, deletes ----
bool WEXLOR_SetNodeAppendInfo(const _GUID& node, const char* text) {
    return Guarded([&] { return g_wexlorManager.SetNodeAppendInfo(node, text); });
}
bool WEXLOR_DeleteDevice(const _GUID& device) {
    return Guarded([&] { return g_wexlorManager.DeleteDevice(device); });
}
bool WEXLOR_DeleteChannel(const _GUID& channel) {
    return Guarded([&] { return g_wexlorManager.DeleteChannel(channel); });
}
// Needs both ends of the relation, area first, in line with the create and modify calls for area
// relations.
bool WEXLOR_DeleteAreaRelation(const _GUID& area, const _GUID& node) {
    return Guarded([&] { return g_wexlorManager.DeleteAreaRelation(area, node); });
}

// ---- zone groups and cascade platforms ----
_GUID WEXLOR_CreateZoneGroup(const char* name, const char* description, const char* resource) {
    return Guarded([&] { return g_wexlorManager.CreateZoneGroup(name, description, resource); });
}

bool WEXLOR_SetZoneGroupName(const _GUID& group, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetZoneGroupName(group, name); });
}

bool WEXLOR_SetZoneGroupDescription(const _GUID& group, const char* description) {
    return Guarded([&] { return g_wexlorManager.SetZoneGroupDescription(group, description); });
}

bool WEXLOR_SetZoneGroupRes(const _GUID& group, const char* resource) {
    return Guarded([&] { return g_wexlorManager.SetZoneGroupRes(group, resource); });
}

bool WEXLOR_DeleteZoneGroup(const _GUID& group) {
    return Guarded([&] { return g_wexlorManager.DeleteZoneGroup(group); });
}

// Group first, zone second, as in the add call below. Deleting does not need the text that was
// given when the zone was added.
bool WEXLOR_DelZoneFromGroup(const _GUID& group, const _GUID& zone) {
    return Guarded([&] { return g_wexlorManager.DelZoneFromGroup(group, zone); });
}

bool WEXLOR_AddZoneToGroup(const _GUID& group, const _GUID& zone, const char* text) {
    return Guarded([&] { return g_wexlorManager.AddZoneToGroup(group, zone, text); });
}

// The two GUIDs at the end are the cgu and then the area. They can be changed later by separate
// exports, each of which takes the platform first and one new GUID second.
_GUID WEXLOR_CreateCascadePlatform(const char* name, u32 platformType, const char* gb28181ID,
                                   const _GUID& cgu, const _GUID& area) {
    return Guarded(
        [&] { return g_wexlorManager.CreateCascadePlatform(name, platformType, gb28181ID, cgu, area); });
}

bool WEXLOR_SetCascadePlatformName(const _GUID& platform, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetCascadePlatformName(platform, name); });
}

bool WEXLOR_SetCascadePlatformCGU(const _GUID& platform, const _GUID& cgu) {
    return Guarded([&] { return g_wexlorManager.SetCascadePlatformCGU(platform, cgu); });
}

bool WEXLOR_SetCascadePlatformIPPort(const _GUID& platform, const char* ip, u16 port) {
    return Guarded([&] { return g_wexlorManager.SetCascadePlatformIPPort(platform, ip, port); });
}

bool WEXLOR_ModifyCascadePlatformArea(const _GUID& platform, const _GUID& area) {
    return Guarded([&] { return g_wexlorManager.ModifyCascadePlatformArea(platform, area); });
}

// Has the same parameters as WEXLOR_SetCascadePlatformCGU and reaches another manager method, so
// the two names are separate operations and not aliases.
bool WEXLOR_ModifyCascadePlatformCGU(const _GUID& platform, const _GUID& cgu) {
    return Guarded([&] { return g_wexlorManager.ModifyCascadePlatformCGU(platform, cgu); });
}

bool WEXLOR_ModifyCascadePlatformGB28181ID(const _GUID& platform, const char* gb28181ID) {
    return Guarded([&] { return g_wexlorManager.ModifyCascadePlatformGB28181ID(platform, gb28181ID); });
}

bool WEXLOR_DeleteCascadePlatform(const _GUID& platform) {
    return Guarded([&] { return g_wexlorManager.DeleteCascadePlatform(platform); });
}

// ---- access control ----
_GUID WEXLOR_CreateAcsSystem(const char* name, u32 protocolType, const char* resource, const _GUID& jsu) {
    return Guarded([&] { return g_wexlorManager.CreateAcsSystem(name, protocolType, resource, jsu); });
}
bool WEXLOR_SetAcsSystemIPPort(const _GUID& system, const char* ip, u16 port) {
    return Guarded([&] { return g_wexlorManager.SetAcsSystemIPPort(system, ip, port); });
}
// One more text than the other calls that set a user name and password. Leaving it out is a
// compile error unless the declaration supplies a default, so the three texts have to be counted
// when a call is copied from a device setter.
bool WEXLOR_SetAcsSystemUserNamePSW(const _GUID& system, const char* user, const char* password,
                                    const char* text) {
    return Guarded([&] { return g_wexlorManager.SetAcsSystemUserNamePSW(system, user, password, text); });
}
bool WEXLOR_SetAcsSystemProtocalType(const _GUID& system, u32 type) {
    return Guarded([&] { return g_wexlorManager.SetAcsSystemProtocalType(system, type); });
}
bool WEXLOR_SetAcsSystemName(const _GUID& system, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetAcsSystemName(system, name); });
}
bool WEXLOR_SetAcsSystemJSU(const _GUID& system, const _GUID& jsu) {
    return Guarded([&] { return g_wexlorManager.SetAcsSystemJSU(system, jsu); });
}
bool WEXLOR_ModifyAcsSystemJSU(const _GUID& system, const _GUID& jsu) {
    return Guarded([&] { return g_wexlorManager.ModifyAcsSystemJSU(system, jsu); });
}
bool WEXLOR_ModifyAcsSystemRes(const _GUID& system, const char* resource) {
    return Guarded([&] { return g_wexlorManager.ModifyAcsSystemRes(system, resource); });
}
bool WEXLOR_DeleteAcsSystem(const _GUID& system) {
    return Guarded([&] { return g_wexlorManager.DeleteAcsSystem(system); });
}
_GUID WEXLOR_CreateAcsDevice(const char* name, u32 deviceValue, const char* deviceText1,
                             const char* deviceText2, const char* indexText, const char* deviceText4,
                             const char* deviceText5, const _GUID& system, const _GUID& jsu) {
    return Guarded([&] {
        // The index text sits between the second and the fourth device text, in the place where a
        // third would be expected. It has the same type as its neighbours, so sorting the
        // arguments by name would silently send texts to the wrong places.
        return g_wexlorManager.CreateAcsDevice(name, deviceValue, deviceText1, deviceText2, indexText,
                                               deviceText4, deviceText5, system, jsu);
    });
}
// Keeps the argument order of the create call but starts with the device GUID and takes no jsu, so
// the jsu given at creation cannot be replaced through this export.
bool WEXLOR_ModifyAcsDeviceInfo(const _GUID& device, const char* name, u32 deviceValue,
                                const char* deviceText1, const char* deviceText2, const char* indexText,
                                const char* deviceText4, const char* deviceText5, const _GUID& system) {
    return Guarded([&] {
        return g_wexlorManager.ModifyAcsDeviceInfo(device, name, deviceValue, deviceText1, deviceText2,
                                                   indexText, deviceText4, deviceText5, system);
    });
}
bool WEXLOR_DeleteAcsDevice(const _GUID& device) {
    return Guarded([&] { return g_wexlorManager.DeleteAcsDevice(device); });
}
// Here the door's own index text comes before the device it belongs to, and the door text after
// it. The GUID between the two texts keeps the compiler from accepting them if they are shifted by
// one place.
_GUID WEXLOR_CreateAcsDoor(const char* name, const char* indexText, const _GUID& device, const char* doorText,
                           const _GUID& jsu) {
    return Guarded([&] { return g_wexlorManager.CreateAcsDoor(name, indexText, device, doorText, jsu); });
}
// Takes the complete set of values, so unchanged ones have to be passed again. The jsu of the
// create call is not among them.
bool WEXLOR_ModifyAcsDoorInfo(const _GUID& door, const char* name, const char* indexText, const _GUID& device,
                              const char* doorText) {
    return Guarded(
        [&] { return g_wexlorManager.ModifyAcsDoorInfo(door, name, indexText, device, doorText); });
}
bool WEXLOR_DeleteAcsDoor(const _GUID& door) {
    return Guarded([&] { return g_wexlorManager.DeleteAcsDoor(door); });
}
// The number stands between two texts, and the door GUID before the last text. Only the index text
// and the first reader text are neighbours of the same type and can be mixed up unnoticed.
_GUID WEXLOR_CreateAcsReader(const char* name, const char* indexText, const char* readerText1,
                             u32 readerValue, const _GUID& door, const char* readerText2, const _GUID& jsu) {
    return Guarded([&] {
        return g_wexlorManager.CreateAcsReader(name, indexText, readerText1, readerValue, door, readerText2,
                                               jsu);
    });
}
// Repeats the order of the create call after the reader GUID and leaves out the jsu, as the modify
// calls for devices and doors do.
bool WEXLOR_ModifyAcsReaderInfo(const _GUID& reader, const char* name, const char* indexText,
                                const char* readerText1, u32 readerValue, const _GUID& door,
                                const char* readerText2) {
    return Guarded([&] {
        return g_wexlorManager.ModifyAcsReaderInfo(reader, name, indexText, readerText1, readerValue, door,
                                                   readerText2);
    });
}
bool WEXLOR_DeleteAcsReader(const _GUID& reader) {
    return Guarded([&] { return g_wexlorManager.DeleteAcsReader(reader); });
}

// ---- alarm hosts, subsystems and zones ----
_GUID WEXLOR_CreateAlarmHost(const char* name, u32 protocolType, u32 model, const char* resource,
                             const _GUID& area, const _GUID& jsu) {
    return Guarded(
        [&] { return g_wexlorManager.CreateAlarmHost(name, protocolType, model, resource, area, jsu); });
}
// The jsu comes first and the area last, the reverse of WEXLOR_CreateAlarmHost. The three counts
// are ints in a row and are forwarded without the low16 step used for device counts.
bool WEXLOR_SetAlarmHostProperty(const _GUID& host, u32 alarmHostType, int subSystemCount, int zoneCount,
                                 int alarmOutCount, const _GUID& jsu, const _GUID& area) {
    return Guarded([&] {
        return g_wexlorManager.SetAlarmHostProperty(host, alarmHostType, subSystemCount, zoneCount,
                                                    alarmOutCount, jsu, area);
    });
}
bool WEXLOR_SetAlarmHostIPPort(const _GUID& host, const char* ip, u16 port) {
    return Guarded([&] { return g_wexlorManager.SetAlarmHostIPPort(host, ip, port); });
}
bool WEXLOR_SetAlarmHostUserNamePSW(const _GUID& host, const char* user, const char* password) {
    return Guarded([&] { return g_wexlorManager.SetAlarmHostUserNamePSW(host, user, password); });
}
bool WEXLOR_SetAlarmHostSerial(const _GUID& host, const char* serial) {
    return Guarded([&] { return g_wexlorManager.SetAlarmHostSerial(host, serial); });
}
bool WEXLOR_SetAlarmHostProtocalType(const _GUID& host, u32 type) {
    return Guarded([&] { return g_wexlorManager.SetAlarmHostProtocalType(host, type); });
}
bool WEXLOR_SetAlarmHostModel(const _GUID& host, u32 model) {
    return Guarded([&] { return g_wexlorManager.SetAlarmHostModel(host, model); });
}
bool WEXLOR_SetAlarmHostName(const _GUID& host, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetAlarmHostName(host, name); });
}
bool WEXLOR_SetAlarmHostJSU(const _GUID& host, const _GUID& jsu) {
    return Guarded([&] { return g_wexlorManager.SetAlarmHostJSU(host, jsu); });
}
// Takes the same arguments as WEXLOR_SetAlarmHostJSU but calls its own manager method; the choice
// between the two is left to the caller.
bool WEXLOR_ModifyAlarmHostJSU(const _GUID& host, const _GUID& jsu) {
    return Guarded([&] { return g_wexlorManager.ModifyAlarmHostJSU(host, jsu); });
}
bool WEXLOR_ModifyAlarmHostArea(const _GUID& host, const _GUID& area) {
    return Guarded([&] { return g_wexlorManager.ModifyAlarmHostArea(host, area); });
}
bool WEXLOR_ModifyAlarmHostRes(const _GUID& host, const char* resource) {
    return Guarded([&] { return g_wexlorManager.ModifyAlarmHostRes(host, resource); });
}
bool WEXLOR_DeleteAlarmHost(const _GUID& host) {
    return Guarded([&] { return g_wexlorManager.DeleteAlarmHost(host); });
}
// The number is 8 bits wide, so 256 would arrive as 0. WEXLOR_SetSubSystemNo has the same width,
// so a number accepted at creation can also be set later.
_GUID WEXLOR_CreateSubSystem(const char* name, const char* resource, const _GUID& host, u8 number) {
    return Guarded([&] { return g_wexlorManager.CreateSubSystem(name, resource, host, number); });
}
bool WEXLOR_SetSubSystemName(const _GUID& subSystem, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetSubSystemName(subSystem, name); });
}
bool WEXLOR_SetSubSystemNo(const _GUID& subSystem, u8 number) {
    return Guarded([&] { return g_wexlorManager.SetSubSystemNo(subSystem, number); });
}
bool WEXLOR_ModifySubSystemRes(const _GUID& subSystem, const char* resource) {
    return Guarded([&] { return g_wexlorManager.ModifySubSystemRes(subSystem, resource); });
}
bool WEXLOR_DeleteSubSystem(const _GUID& subSystem) {
    return Guarded([&] { return g_wexlorManager.DeleteSubSystem(subSystem); });
}
// Takes both the host and the subsystem, host first. Only the subsystem has an export for changing
// it afterwards, WEXLOR_ModifyZoneSubSystem.
_GUID WEXLOR_CreateZone(const char* name, u32 zoneType, const char* resource, const _GUID& host,
                        const _GUID& subSystem, u8 number) {
    return Guarded(
        [&] { return g_wexlorManager.CreateZone(name, zoneType, resource, host, subSystem, number); });
}
bool WEXLOR_SetZoneName(const _GUID& zone, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetZoneName(zone, name); });
}
bool WEXLOR_SetZoneNo(const _GUID& zone, u8 number) {
    return Guarded([&] { return g_wexlorManager.SetZoneNo(zone, number); });
}
bool WEXLOR_ModifyZoneSubSystem(const _GUID& zone, const _GUID& subSystem) {
    return Guarded([&] { return g_wexlorManager.ModifyZoneSubSystem(zone, subSystem); });
}
bool WEXLOR_ModifyZoneRes(const _GUID& zone, const char* resource) {
    return Guarded([&] { return g_wexlorManager.ModifyZoneRes(zone, resource); });
}
// The type has 8 bits here but 32 in WEXLOR_CreateZone. Values up to 255 mean the same in both
// calls, whereas 300 passes through the create call whole and is cut to 44 by this one.
bool WEXLOR_ModifyZoneType(const _GUID& zone, u8 zoneType) {
    return Guarded([&] { return g_wexlorManager.ModifyZoneType(zone, zoneType); });
}
bool WEXLOR_ModifyZoneImageType(const _GUID& zone, u8 imageType) {
    return Guarded([&] { return g_wexlorManager.ModifyZoneImageType(zone, imageType); });
}
bool WEXLOR_DeleteZone(const _GUID& zone) {
    return Guarded([&] { return g_wexlorManager.DeleteZone(zone); });
}

// ---- e-maps, hot spots and hot areas, alarm triggers ----
bool WEXLOR_CreateAlarmTrigger(const _GUID& firstNode, u32 firstValue, u32 secondValue,
                               const _GUID& secondNode, const char* text) {
    return Guarded([&] {
        return g_wexlorManager.CreateAlarmTrigger(firstNode, firstValue, secondValue, secondNode, text);
    });
}
// Needs the trigger's GUID, which the create call does not return. The caller has to obtain it
// from the configuration itself and not from the earlier result.
bool WEXLOR_DeleteAlarmTrigger(const _GUID& trigger) {
    return Guarded([&] { return g_wexlorManager.DeleteAlarmTrigger(trigger); });
}
_GUID WEXLOR_CreateEMap(const char* name, u32 firstValue, const char* firstText, const char* secondText,
                        const char* thirdText, u32 secondValue, u32 thirdValue, const _GUID& parent,
                        const char* picture, u32 pictureLength) {
    return Guarded([&] {
        // The picture is given by pointer and length, and nothing here measures it, so
        // pictureLength has to fit the buffer. An explicit length also lets the data contain zero
        // bytes, which a terminated text could not.
        return g_wexlorManager.CreateEMap(name, firstValue, firstText, secondText, thirdText, secondValue,
                                          thirdValue, parent, picture, pictureLength);
    });
}
bool WEXLOR_SetEMapName(const _GUID& map, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetEMapName(map, name); });
}
// Sets the second and third text and the second number of the create call. The first text, the
// other numbers and the picture are not reachable through this export.
bool WEXLOR_SetEMapProperty(const _GUID& map, const char* secondText, const char* thirdText,
                            u32 secondValue) {
    return Guarded([&] { return g_wexlorManager.SetEMapProperty(map, secondText, thirdText, secondValue); });
}
bool WEXLOR_DeleteEMap(const _GUID& map) {
    return Guarded([&] { return g_wexlorManager.DeleteEMap(map); });
}
bool WEXLOR_SetParentEMap(const _GUID& map, const _GUID& parent) {
    return Guarded([&] { return g_wexlorManager.SetParentEMap(map, parent); });
}
// One creator serves both kinds of item, and no argument names the kind; target is the only thing
// handed over besides the map and the name. The setters and the delete below take the resulting
// GUID for either kind.
_GUID WEXLOR_AddHotSpotOrArea(const _GUID& map, const char* name, const _GUID& target) {
    return Guarded([&] { return g_wexlorManager.AddHotSpotOrArea(map, name, target); });
}
// The third text comes first in this list, ahead of the first and second. All three have the same
// type, so the order must be taken from the signature and not from the numbering in the names.
bool WEXLOR_SetHotSpotOrAreaProperty(const _GUID& item, const char* thirdText, u8 propertyByte,
                                     const char* firstText, const char* secondText, u32 propertyValue) {
    return Guarded([&] {
        return g_wexlorManager.SetHotSpotOrAreaProperty(item, thirdText, propertyByte, firstText, secondText,
                                                        propertyValue);
    });
}
// An event is identified by hot spot and type together. No GUID is returned for it, and the delete
// below takes the same pair.
bool WEXLOR_AddHotSpotEvent(const _GUID& hotSpot, u32 eventType) {
    return Guarded([&] { return g_wexlorManager.AddHotSpotEvent(hotSpot, eventType); });
}
bool WEXLOR_DeleteHotSpotEvent(const _GUID& hotSpot, u32 eventType) {
    return Guarded([&] { return g_wexlorManager.DeleteHotSpotEvent(hotSpot, eventType); });
}
bool WEXLOR_SetHotSpotOrAreaName(const _GUID& item, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetHotSpotOrAreaName(item, name); });
}
bool WEXLOR_DeleteHotSpotOrArea(const _GUID& item) {
    return Guarded([&] { return g_wexlorManager.DeleteHotSpotOrArea(item); });
}

// ---- voice-broadcast files, albums, resources, algorithms ----
_GUID WEXLOR_CreateVoiceBroadcastFile(const char* name, const char* text, const char* fileData,
                                      u32 fileLength) {
    return Guarded(
        [&] { return g_wexlorManager.CreateVoiceBroadcastFile(name, text, fileData, fileLength); });
}
bool WEXLOR_DeleteVoiceBroadcastFile(const _GUID& file) {
    return Guarded([&] { return g_wexlorManager.DeleteVoiceBroadcastFile(file); });
}
// The album GUID goes in by value and a GUID comes back. Use the returned one: after an exception
// it is GUID_NULL, while the argument the caller holds still looks valid.
_GUID WEXLOR_CreateAlbum(_GUID album, const char* name, const char* firstText, const char* secondText,
                         const _GUID& firstGUID, const _GUID& secondGUID) {
    return Guarded([&] {
        return g_wexlorManager.CreateAlbum(album, name, firstText, secondText, firstGUID, secondGUID);
    });
}
// The argument list is that of the create call, so the same values can be passed to both. The
// result is a bool, since the album is already known to the caller.
bool WEXLOR_ModifyAlbum(_GUID album, const char* name, const char* firstText, const char* secondText,
                        const _GUID& firstGUID, const _GUID& secondGUID) {
    return Guarded([&] {
        return g_wexlorManager.ModifyAlbum(album, name, firstText, secondText, firstGUID, secondGUID);
    });
}
bool WEXLOR_DelAlbum(_GUID album) {
    return Guarded([&] { return g_wexlorManager.DelAlbum(album); });
}
// Has the same signature as WEXLOR_CreateCustom, a number and a text. The two lead to different
// manager methods, so which one is called decides what is created. The returned GUID is the first
// argument of the matching modify call.
_GUID WEXLOR_CreateConfig(u32 id, const char* text) {
    return Guarded([&] { return g_wexlorManager.CreateConfig(id, text); });
}
bool WEXLOR_ModifyConfig(const _GUID& resource, u32 id, const char* text) {
    return Guarded([&] { return g_wexlorManager.ModifyConfig(resource, id, text); });
}
_GUID WEXLOR_CreateCustom(u32 id, const char* text) {
    return Guarded([&] { return g_wexlorManager.CreateCustom(id, text); });
}
bool WEXLOR_ModifyCustom(const _GUID& resource, u32 id, const char* text) {
    return Guarded([&] { return g_wexlorManager.ModifyCustom(resource, id, text); });
}
// The caller supplies the GUID of the algorithm, so success is answered with a bool and no new
// identifier is handed out. The caller must keep its own GUID for the delete.
bool WEXLOR_CreateAlgorithm(const _GUID& algorithm, u32 value, const char* firstText, const char* secondText,
                            const char* thirdText) {
    return Guarded(
        [&] { return g_wexlorManager.CreateAlgorithm(algorithm, value, firstText, secondText, thirdText); });
}
bool WEXLOR_DeleteAlgorithm(const _GUID& algorithm) {
    return Guarded([&] { return g_wexlorManager.DeleteAlgorithm(algorithm); });
}

_GUID WEXLOR_CreateDecoder(const char* name, u32 decoderType, const _GUID& wall) {
    return Guarded([&] { return g_wexlorManager.CreateDecoder(name, decoderType, wall); });
}
bool WEXLOR_SetDecoderName(const _GUID& decoder, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetDecoderName(decoder, name); });
}
bool WEXLOR_SetDecoderIPPort(const _GUID& decoder, const char* ip, u16 port) {
    return Guarded([&] { return g_wexlorManager.SetDecoderIPPort(decoder, ip, port); });
}
bool WEXLOR_SetDecoderUserNamePSW(const _GUID& decoder, const char* user, const char* password) {
    return Guarded([&] { return g_wexlorManager.SetDecoderUserNamePSW(decoder, user, password); });
}
// A signed int under a general name: negative values are handed on as such by this layer, unlike
// in the u32 setters around it.
bool WEXLOR_SetDecoderProperty(const _GUID& decoder, int value) {
    return Guarded([&] { return g_wexlorManager.SetDecoderProperty(decoder, value); });
}
bool WEXLOR_SetDecoderType(const _GUID& decoder, u32 decoderType) {
    return Guarded([&] { return g_wexlorManager.SetDecoderType(decoder, decoderType); });
}
bool WEXLOR_SetDecoderWall(const _GUID& decoder, const _GUID& wall) {
    return Guarded([&] { return g_wexlorManager.SetDecoderWall(decoder, wall); });
}
bool WEXLOR_ModifyDecoderWall(const _GUID& decoder, const _GUID& wall) {
    return Guarded([&] { return g_wexlorManager.ModifyDecoderWall(decoder, wall); });
}
// Asks for decoder and wall, so the caller has to name the wall to be released. The set and modify
// calls use the same order.
bool WEXLOR_DelDecoderWall(const _GUID& decoder, const _GUID& wall) {
    return Guarded([&] { return g_wexlorManager.DelDecoderWall(decoder, wall); });
}
bool WEXLOR_DeleteDecoder(const _GUID& decoder) {
    return Guarded([&] { return g_wexlorManager.DeleteDecoder(decoder); });
}
// The server and the wanted GUID are of one type and stand side by side. The wanted GUID is a
// request; the returned one is what the caller should go on with, and GUID_NULL tells of a failure
// that the argument cannot show.
_GUID WEXLOR_CreateTVWall(const char* name, const char* description, u32 keyboardIndex, const _GUID& server,
                          _GUID wanted) {
    return Guarded(
        [&] { return g_wexlorManager.CreateTVWall(name, description, keyboardIndex, server, wanted); });
}
bool WEXLOR_SetTVWallName(const _GUID& wall, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetTVWallName(wall, name); });
}
bool WEXLOR_SetTVWallDescription(const _GUID& wall, const char* description) {
    return Guarded([&] { return g_wexlorManager.SetTVWallDescription(wall, description); });
}
bool WEXLOR_SetTVWallKeyboardIndex(const _GUID& wall, u32 keyboardIndex) {
    return Guarded([&] { return g_wexlorManager.SetTVWallKeyboardIndex(wall, keyboardIndex); });
}
bool WEXLOR_ModifyTVWallRelationTVWServer(const _GUID& wall, const _GUID& server) {
    return Guarded([&] { return g_wexlorManager.ModifyTVWallRelationTVWServer(wall, server); });
}
bool WEXLOR_DeleteTVWall(const _GUID& wall) {
    return Guarded([&] { return g_wexlorManager.DeleteTVWall(wall); });
}
// The flag is a plain char, whose signedness depends on the platform. Values from 0 to 127 are the
// same everywhere; a larger one may turn negative on the way. The keyboard index and the dwell
// time are both u32 and can be exchanged unnoticed.
_GUID WEXLOR_CreateChannelGroupForKelmir(const char* name, const char* description, u32 keyboardIndex,
                                         u32 dwellTime, _GUID parent, char flag) {
    return Guarded([&] {
        return g_wexlorManager.CreateChannelGroupForKelmir(name, description, keyboardIndex, dwellTime,
                                                           parent, flag);
    });
}
bool WEXLOR_SetChannelGroupNameForKelmir(const _GUID& group, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetChannelGroupNameForKelmir(group, name); });
}
bool WEXLOR_SetChannelGroupDescriptionForKelmir(const _GUID& group, const char* description) {
    return Guarded([&] { return g_wexlorManager.SetChannelGroupDescriptionForKelmir(group, description); });
}
bool WEXLOR_SetChannelGroupKeyboardIndexForKelmir(const _GUID& group, u32 keyboardIndex) {
    return Guarded(
        [&] { return g_wexlorManager.SetChannelGroupKeyboardIndexForKelmir(group, keyboardIndex); });
}
// The dwell time is passed as a bare number without conversion, so it has to be in the same unit
// as the one given when the group was created.
bool WEXLOR_SetChannelGroupDwellTimeForKelmir(const _GUID& group, u32 dwellTime) {
    return Guarded([&] { return g_wexlorManager.SetChannelGroupDwellTimeForKelmir(group, dwellTime); });
}
bool WEXLOR_DeleteChannelGroupForKelmir(const _GUID& group) {
    return Guarded([&] { return g_wexlorManager.DeleteChannelGroupForKelmir(group); });
}
bool WEXLOR_DelChannelFromGroupForKelmir(const _GUID& group, const _GUID& channel) {
    return Guarded([&] { return g_wexlorManager.DelChannelFromGroupForKelmir(group, channel); });
}
// The group comes first and the channel second, as in the delete above. The extra number belongs
// to this pairing and is not needed to remove the channel again.
bool WEXLOR_AddChannelToGroupForKelmir(const _GUID& group, const _GUID& channel, u32 value) {
    return Guarded([&] { return g_wexlorManager.AddChannelToGroupForKelmir(group, channel, value); });
}
bool WEXLOR_SetChannelGroupParentGUIDForKelmir(const _GUID& group, const _GUID& parent) {
    return Guarded([&] { return g_wexlorManager.SetChannelGroupParentGUIDForKelmir(group, parent); });
}
// The alarm output groups mirror the channel groups but have no keyboard index, dwell time or
// flag, so the parent follows the description directly.
_GUID WEXLOR_CreateAlarmOutGroupForKelmir(const char* name, const char* description, _GUID parent) {
    return Guarded([&] { return g_wexlorManager.CreateAlarmOutGroupForKelmir(name, description, parent); });
}
bool WEXLOR_SetAlarmOutGroupNameForKelmir(const _GUID& group, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetAlarmOutGroupNameForKelmir(group, name); });
}
bool WEXLOR_SetAlarmOutGroupDescriptionForKelmir(const _GUID& group, const char* description) {
    return Guarded([&] { return g_wexlorManager.SetAlarmOutGroupDescriptionForKelmir(group, description); });
}
bool WEXLOR_DeleteAlarmOutGroupForKelmir(const _GUID& group) {
    return Guarded([&] { return g_wexlorManager.DeleteAlarmOutGroupForKelmir(group); });
}
bool WEXLOR_DelAlarmOutFromGroupForKelmir(const _GUID& group, const _GUID& alarmOut) {
    return Guarded([&] { return g_wexlorManager.DelAlarmOutFromGroupForKelmir(group, alarmOut); });
}
bool WEXLOR_AddAlarmOutToGroupForKelmir(const _GUID& group, const _GUID& alarmOut, u32 value) {
    return Guarded([&] { return g_wexlorManager.AddAlarmOutToGroupForKelmir(group, alarmOut, value); });
}
bool WEXLOR_SetAlarmOutGroupParentGUIDForKelmir(const _GUID& group, const _GUID& parent) {
    return Guarded([&] { return g_wexlorManager.SetAlarmOutGroupParentGUIDForKelmir(group, parent); });
}
_GUID WEXLOR_CreateSop(const char* name) {
    return Guarded([&] { return g_wexlorManager.CreateSop(name); });
}
// The action is created with just a name and without a sop. It gets tied to one by
// WEXLOR_AddSopActionToSop, so the returned GUID must be kept for that call.
_GUID WEXLOR_CreateSopAction(const char* name) {
    return Guarded([&] { return g_wexlorManager.CreateSopAction(name); });
}
bool WEXLOR_SetSopName(const _GUID& sop, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetSopName(sop, name); });
}
bool WEXLOR_DeleteSop(const _GUID& sop) {
    return Guarded([&] { return g_wexlorManager.DeleteSop(sop); });
}
bool WEXLOR_DelSopActionFromSop(const _GUID& sop, const _GUID& action) {
    return Guarded([&] { return g_wexlorManager.DelSopActionFromSop(sop, action); });
}
// Links an action to a sop by their GUIDs, sop first. The name and the number are given for this
// link, separately from the name used when the action was created.
bool WEXLOR_AddSopActionToSop(const _GUID& sop, const _GUID& action, const char* name, u32 value) {
    return Guarded([&] { return g_wexlorManager.AddSopActionToSop(sop, action, name, value); });
}
// Has five arguments, the last a trigger time. Forgetting maxCount in a call meant for the next
// overload still compiles and lands here: a target type of 2 would then be taken as a trigger time
// of 2.
_GUID WEXLOR_CreateAlarmTask(const char* name, const char* description, u32 alarmType, const _GUID& schedule,
                             u32 triggerTime) {
    return Guarded(
        [&] { return g_wexlorManager.CreateAlarmTask(name, description, alarmType, schedule, triggerTime); });
}
// The sixth argument, an int, selects this overload, and the fifth changes its meaning from
// trigger time to target type. Each overload leaves one side unset; the setters below can supply
// the trigger time, the target type and the maximum separately.
_GUID WEXLOR_CreateAlarmTask(const char* name, const char* description, u32 alarmType, const _GUID& schedule,
                             u32 targetType, int maxCount) {
    return Guarded([&] {
        return g_wexlorManager.CreateAlarmTask(name, description, alarmType, schedule, targetType, maxCount);
    });
}
bool WEXLOR_SetAlarmTaskName(const _GUID& task, const char* name) {
    return Guarded([&] { return g_wexlorManager.SetAlarmTaskName(task, name); });
}
bool WEXLOR_SetAlarmTaskDescription(const _GUID& task, const char* description) {
    return Guarded([&] { return g_wexlorManager.SetAlarmTaskDescription(task, description); });
}
bool WEXLOR_SetAlarmTaskAlarmType(const _GUID& task, u32 alarmType) {
    return Guarded([&] { return g_wexlorManager.SetAlarmTaskAlarmType(task, alarmType); });
}
bool WEXLOR_SetAlarmTaskScheduleID(const _GUID& task, const _GUID& schedule) {
    return Guarded([&] { return g_wexlorManager.SetAlarmTaskScheduleID(task, schedule); });
}
bool WEXLOR_SetAlarmTaskTriggerTime(const _GUID& task, u32 triggerTime) {
    return Guarded([&] { return g_wexlorManager.SetAlarmTaskTriggerTime(task, triggerTime); });
}
bool WEXLOR_SetAlarmTaskTargetType(const _GUID& task, u32 targetType) {
    return Guarded([&] { return g_wexlorManager.SetAlarmTaskTargetType(task, targetType); });
}
// The maximum is signed, so -1 is handed on as -1, whereas the same number given to the trigger
// time setter would become 4294967295.
bool WEXLOR_SetAlarmTaskMaxCount(const _GUID& task, int maxCount) {
    return Guarded([&] { return g_wexlorManager.SetAlarmTaskMaxCount(task, maxCount); });
}
bool WEXLOR_DeleteAlarmTask(const _GUID& task) {
    return Guarded([&] { return g_wexlorManager.DeleteAlarmTask(task); });
}
bool WEXLOR_DeleteAlarmTaskFromGroup(const _GUID& task, const _GUID& channel) {
    return Guarded([&] { return g_wexlorManager.DeleteAlarmTaskFromGroup(task, channel); });
}
// The task comes first here, while the calls that fill channel groups put the group first. Both
// arguments are GUIDs, so a habit carried over from those calls would exchange them without an
// error.
bool WEXLOR_AddAlarmTaskToGroup(const _GUID& task, const _GUID& channel) {
    return Guarded([&] { return g_wexlorManager.AddAlarmTaskToGroup(task, channel); });
}

// ---- parking ----
_GUID WEXLOR_CreateNewPMSPark(const char* name, _GUID parentGUID) {
    return Guarded([&] { return g_wexlorManager.CreateNewPMSPark(name, parentGUID); });
}
// Takes a schedule and neither a name nor a parent. Its single GUID has the type of the parent in
// WEXLOR_CreateNewPMSPark, but the missing name keeps the two from being confused by the compiler.
_GUID WEXLOR_CreateNewPMSPark_Init(_GUID scheduleGUID) {
    return Guarded([&] { return g_wexlorManager.CreateNewPMSPark_Init(scheduleGUID); });
}
// The const reference lets the caller pass a temporary and promises not to change the record
// through it. The result tells whether a park was created.
_GUID WEXLOR_V213_PmsDataUpdate_CreateNewPark(const WEXLOR_DEFINE::_pms_new_park_info& park) {
    return Guarded([&] { return g_wexlorManager.V213_PmsDataUpdate_CreateNewPark(park); });
}
// The save calls take a pointer to a record that is not const, so the caller should not rely on
// the record being unchanged afterwards. The pointer is not tested for null in this layer.
bool WEXLOR_v213PmsSavePark(WEXLOR_DEFINE::_pms_new_park_info* park) {
    return Guarded([&] { return g_wexlorManager.v213PmsSavePark(park); });
}
bool WEXLOR_v213UpdateRemainParkSpace(WEXLOR_DEFINE::_pms_new_park_info* park) {
    return Guarded([&] { return g_wexlorManager.v213UpdateRemainParkSpace(park); });
}
_GUID WEXLOR_CreateNewPMSGateway(const char* name, _GUID parkGUID) {
    return Guarded([&] { return g_wexlorManager.CreateNewPMSGateway(name, parkGUID); });
}
_GUID WEXLOR_V213_PmsDataUpdate_CreateNewGateway(const WEXLOR_DEFINE::_pms_new_gateway_info& gateway) {
    return Guarded([&] { return g_wexlorManager.V213_PmsDataUpdate_CreateNewGateway(gateway); });
}
bool WEXLOR_v213PmsSaveGateway(WEXLOR_DEFINE::_pms_new_gateway_info* gateway) {
    return Guarded([&] { return g_wexlorManager.v213PmsSaveGateway(gateway); });
}
// A non-const reference: the caller needs a real variable, not a temporary, and the manager is
// able to write into it. The gateway counterpart that takes a record does so by const reference,
// so the two differ in this point.
_GUID WEXLOR_CreateNewPMSLane(WEXLOR_DEFINE::_pms_new_lane_info& lane) {
    return Guarded([&] { return g_wexlorManager.CreateNewPMSLane(lane); });
}
_GUID WEXLOR_V213_PmsDataUpdate_CreateNewLane(WEXLOR_DEFINE::_pms_new_lane_info& lane) {
    return Guarded([&] { return g_wexlorManager.V213_PmsDataUpdate_CreateNewLane(lane); });
}
bool WEXLOR_v213PmsSaveLane(WEXLOR_DEFINE::_pms_new_lane_info* lane) {
    return Guarded([&] { return g_wexlorManager.v213PmsSaveLane(lane); });
}
// One delete serves the three object kinds in its name, and kind says which is meant. The GUID
// alone does not show this, so the two arguments have to be kept consistent by the caller.
bool WEXLOR_PmsDelParkGatewayLane(const _GUID& guid, u32 kind) {
    return Guarded([&] { return g_wexlorManager.PmsDelParkGatewayLane(guid, kind); });
}
// Takes a pointer where the V213 variant below takes a reference to the same record type, so an
// existing call cannot be switched between them without changing the argument.
_GUID WEXLOR_PmsAddVehicleGroupNew(WEXLOR_DEFINE::_pms_vehicle_group_info_new* group) {
    return Guarded([&] { return g_wexlorManager.PmsAddVehicleGroupNew(group); });
}
_GUID WEXLOR_V213_PmsDataUpdate_CreateNewVehicleGroup(WEXLOR_DEFINE::_pms_vehicle_group_info_new& group) {
    return Guarded([&] { return g_wexlorManager.V213_PmsDataUpdate_CreateNewVehicleGroup(group); });
}
bool WEXLOR_PmsSaveVehicleGroupNew(WEXLOR_DEFINE::_pms_vehicle_group_info_new* group) {
    return Guarded([&] { return g_wexlorManager.PmsSaveVehicleGroupNew(group); });
}
// The group is named by its GUID, whereas the calls below that handle its vehicles and lanes take
// a filled record for deleting as well as for adding.
bool WEXLOR_PmsDelVehicleGroupNew(const _GUID& group) {
    return Guarded([&] { return g_wexlorManager.PmsDelVehicleGroupNew(group); });
}
bool WEXLOR_PmsAddBrVehicleGroupVehicle(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member) {
    return Guarded([&] { return g_wexlorManager.PmsAddBrVehicleGroupVehicle(member); });
}
bool WEXLOR_PmsDelBrVehicleGroupVehicle(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member) {
    return Guarded([&] { return g_wexlorManager.PmsDelBrVehicleGroupVehicle(member); });
}
bool WEXLOR_PmsEditBrVehicleGroupVehicle(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member) {
    return Guarded([&] { return g_wexlorManager.PmsEditBrVehicleGroupVehicle(member); });
}
bool WEXLOR_PmsAddBrVehicleGroupRLane(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane* lane) {
    return Guarded([&] { return g_wexlorManager.PmsAddBrVehicleGroupRLane(lane); });
}
bool WEXLOR_PmsDelBrVehicleGroupRLane(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane* lane) {
    return Guarded([&] { return g_wexlorManager.PmsDelBrVehicleGroupRLane(lane); });
}
// The answer is a bool, so no GUID comes back through the result, unlike with the vehicle group
// above. Deleting a rule needs its GUID, while adding and editing take the record.
bool WEXLOR_PmsAddTempChargeRule(WEXLOR_DEFINE::_pms_temp_charge_rule* rule) {
    return Guarded([&] { return g_wexlorManager.PmsAddTempChargeRule(rule); });
}
bool WEXLOR_PmsDelTempChargeRule(const _GUID& rule) {
    return Guarded([&] { return g_wexlorManager.PmsDelTempChargeRule(rule); });
}
bool WEXLOR_PmsEditTempChargeRule(WEXLOR_DEFINE::_pms_temp_charge_rule* rule) {
    return Guarded([&] { return g_wexlorManager.PmsEditTempChargeRule(rule); });
}
_GUID WEXLOR_AddVehicleDevGroup(WEXLOR_DEFINE::_dev_vehicle_group_info* group) {
    return Guarded([&] { return g_wexlorManager.AddVehicleDevGroup(group); });
}
bool WEXLOR_DelVehicleDevGroup(const _GUID& group) {
    return Guarded([&] { return g_wexlorManager.DelVehicleDevGroup(group); });
}
bool WEXLOR_SaveVehicleDevGroup(WEXLOR_DEFINE::_dev_vehicle_group_info* group) {
    return Guarded([&] { return g_wexlorManager.SaveVehicleDevGroup(group); });
}
bool WEXLOR_PmsAddBagPeriodRule(WEXLOR_DEFINE::_pms_bag_period_rule_info* rule) {
    return Guarded([&] { return g_wexlorManager.PmsAddBagPeriodRule(rule); });
}
// This delete takes the record of the rule and not a GUID, in contrast to the temporary charge
// rules, so the caller has to fill a record even to remove one.
bool WEXLOR_PmsDelBagPeriodRule(WEXLOR_DEFINE::_pms_bag_period_rule_info* rule) {
    return Guarded([&] { return g_wexlorManager.PmsDelBagPeriodRule(rule); });
}
bool WEXLOR_PmsSaveBagPeriodRule(WEXLOR_DEFINE::_pms_bag_period_rule_info* rule) {
    return Guarded([&] { return g_wexlorManager.PmsSaveBagPeriodRule(rule); });
}
bool WEXLOR_PmsAddLED(const char* name, u32 number1, const char* text1, u32 number2, const char* text2,
                      _GUID serverGUID) {
    // Numbers and texts alternate as two pairs, number1 with text1 and number2 with text2. The
    // pairs have the same types, so exchanging them as a whole would not be noticed by the
    // compiler.
    return Guarded(
        [&] { return g_wexlorManager.PmsAddLED(name, number1, text1, number2, text2, serverGUID); });
}
// Puts the LED's GUID in front of the argument list of the add call and otherwise repeats it, so
// all values are passed again on each save. The GUID has to be known from elsewhere, as the add
// call answers only with a bool.
bool WEXLOR_PmsSaveLED(_GUID ledGUID, const char* name, u32 number1, const char* text1, u32 number2,
                       const char* text2, _GUID serverGUID) {
    return Guarded([&] {
        return g_wexlorManager.PmsSaveLED(ledGUID, name, number1, text1, number2, text2, serverGUID);
    });
}
// The LED comes before the server. Both are passed by value and have the same type, so reversing
// them still compiles.
bool WEXLOR_PmsDelLED(_GUID ledGUID, _GUID serverGUID) {
    return Guarded([&] { return g_wexlorManager.PmsDelLED(ledGUID, serverGUID); });
}
bool WEXLOR_PmsAddLaneDev(WEXLOR_DEFINE::_binary_lane_device* record) {
    return Guarded([&] { return g_wexlorManager.PmsAddLaneDev(record); });
}
// Uses the same record type as the add call, so the caller describes the link between lane and
// device again instead of giving an identifier for it.
bool WEXLOR_PmsDelLaneDev(WEXLOR_DEFINE::_binary_lane_device* record) {
    return Guarded([&] { return g_wexlorManager.PmsDelLaneDev(record); });
}
// Returns the GUID of the vehicle, which WEXLOR_PmsDelVehicle takes later. The record goes in
// through a pointer that is not const, so it has to be a writable object of the caller.
_GUID WEXLOR_PmsAddVehicle(WEXLOR_DEFINE::_pms_vehicle_info* vehicle) {
    return Guarded([&] { return g_wexlorManager.PmsAddVehicle(vehicle); });
}
_GUID WEXLOR_V213_PmsDataUpdate_CreateNewVehicle(WEXLOR_DEFINE::_pms_vehicle_info& vehicle) {
    return Guarded([&] { return g_wexlorManager.V213_PmsDataUpdate_CreateNewVehicle(vehicle); });
}
bool WEXLOR_PmsSaveVehicle(WEXLOR_DEFINE::_pms_vehicle_info* vehicle) {
    return Guarded([&] { return g_wexlorManager.PmsSaveVehicle(vehicle); });
}
bool WEXLOR_PmsDelVehicle(const _GUID& vehicle) {
    return Guarded([&] { return g_wexlorManager.PmsDelVehicle(vehicle); });
}

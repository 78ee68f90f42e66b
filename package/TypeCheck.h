// CTypeCheck: the node-type code of a tree node, with getters and predicates
// over the whole numbering. Node-type codes are a numbering of their own,
// not the item-type codes of ConfigItem.h.
#ifndef WEXLOR_TYPE_CHECK_H
#define WEXLOR_TYPE_CHECK_H

#include "WexlorTypes.h"

// Single codes: X(ENUM, Getter, Predicate, code, forms).
// forms: GS   getter, static predicate (u32) -> bool
//        GSM  getter, static predicate, member predicate () -> bool
//        GM   getter, member predicate
//        G    getter only (the predicate name is unused)
// Hex-named entries are codes nothing in the library reads by name.
#define WEXLOR_NODE_TYPE_CODES(X)                                                                            \
    X(SYSTEM_0, GetSystemType0, IsSystemType0, 0, GS)                                                        \
    X(TYPE_01, GetType01, IsType01, 1, GSM)                                                                  \
    X(RECORD_SCHEDULE, GetRecordScheduleType, IsRecordScheduleType, 2, GSM)                                  \
    X(TYPE_03, GetType03, IsType03, 3, GSM)                                                                  \
    X(TYPE_04, GetType04, IsType04, 4, GSM)                                                                  \
    X(TYPE_05, GetType05, IsType05, 5, GSM)                                                                  \
    X(TYPE_06, GetType06, IsType06, 6, GSM)                                                                  \
    X(TYPE_07, GetType07, IsType07, 7, GSM)                                                                  \
    X(TYPE_08, GetType08, IsType08, 8, GSM)                                                                  \
    X(TYPE_09, GetType09, IsType09, 9, GSM)                                                                  \
    X(TYPE_0A, GetType0A, IsType0A, 10, GSM)                                                                 \
    X(SYSTEM_20, GetSystemType20, IsSystemType20, 32, GSM)                                                   \
    X(TRANSFER_SERVER, GetTransferServerType, IsTransferServerType, 33, GSM)                                 \
    X(STORAGE_SERVER, GetStorageServerType, IsStorageServerType, 34, GSM)                                    \
    X(SERVER_23, GetServerType23, IsServerType23, 35, GSM)                                                   \
    X(SERVER_24, GetServerType24, IsServerType24, 36, GSM)                                                   \
    X(TVWALL_SERVER, GetTVWallServerType, IsTVWallServerType, 37, GSM)                                       \
    X(SERVER_26, GetServerType26, IsServerType26, 38, GSM)                                                   \
    X(SERVER_27, GetServerType27, IsServerType27, 39, GSM)                                                   \
    X(JSU_SERVER, GetJSUServerType, IsJSUServerType, 40, GSM)                                                \
    X(TYPE_29, GetType29, IsType29, 41, GSM)                                                                 \
    X(TYPE_2A, GetType2A, IsType2A, 42, GSM)                                                                 \
    X(CGU_SERVER, GetCGUServerType, IsCGUServerType, 43, GSM)                                                \
    X(TYPE_2C, GetType2C, IsType2C, 44, GSM)                                                                 \
    X(TYPE_2D, GetType2D, IsType2D, 45, GSM)                                                                 \
    X(ANALOG_CHANNEL, GetAnalogChannelType, IsAnalogChannel, 129, GSM)                                       \
    X(IP_CHANNEL, GetIPChannelType, IsIPChannel, 130, GSM)                                                   \
    X(AREA, GetAreaType, IsAreaType, 131, GSM)                                                               \
    X(TVWALL, GetTVWallType, IsTVWallType, 132, GSM)                                                         \
    X(CHANNEL_GROUP, GetChannelGroupType, IsChannelGroupType, 133, GSM)                                      \
    X(USER, GetUserType, IsUserType, 134, GSM)                                                               \
    X(SUBSYSTEM, GetSubSystemType, IsSubSystemType, 135, GSM)                                                \
    X(ZONE, GetZoneType, IsZoneType, 136, GSM)                                                               \
    X(HOT_SPOT, GetHotSpotType, IsHotSpotType, 137, GSM)                                                     \
    X(HOT_AREA, GetHotAreaType, IsHotAreaType, 138, GSM)                                                     \
    X(PARTITION_GROUP, GetPartitionGroupType, IsPartitionGroupType, 139, GSM)                                \
    X(STORAGE_PATH, GetStoragePathType, IsStoragePathType, 140, GSM)                                         \
    X(ACS_DEVICE, GetAcsDeviceType, IsAcsDeviceType, 141, GSM)                                               \
    X(ACS_DOOR, GetAcsDoorType, IsAcsDoorType, 142, GSM)                                                     \
    X(ACS_READER, GetAcsReaderType, IsAcsReaderType, 143, GSM)                                               \
    X(TYPE_90, GetType90, IsType90, 144, GSM)                                                                \
    X(SOP, GetSOPType, IsSOPType, 145, GSM)                                                                  \
    X(TYPE_92, GetType92, IsType92, 146, GSM)                                                                \
    X(TYPE_93, GetType93, IsType93, 147, GSM)                                                                \
    X(TYPE_94, GetType94, IsType94, 148, GSM)                                                                \
    X(TYPE_95, GetType95, IsType95, 149, GSM)                                                                \
    X(TYPE_96, GetType96, IsType96, 150, GSM)                                                                \
    X(TYPE_97, GetType97, IsType97, 151, GSM)                                                                \
    X(TYPE_98, GetType98, IsType98, 152, GSM)                                                                \
    X(TYPE_99, GetType99, IsType99, 153, GM)                                                                 \
    X(ALARM_TASK, GetAlarmTaskType, IsAlarmTaskType, 155, GSM)                                               \
    X(TYPE_9D, GetType9D, IsType9D, 157, GSM)                                                                \
    X(TYPE_9E, GetType9E, IsType9E, 158, GSM)                                                                \
    X(TYPE_9F, GetType9F, IsType9F, 159, G)                                                                  \
    X(ALBUM, GetAlbumType, IsAlbumType, 160, GSM)                                                            \
    X(ALARM_OUT_GROUP, GetAlarmOutGroupType, IsAlarmOutGroupType, 161, GSM)                                  \
    X(EMAIL_RECIPIENT, GetEmailRecipientType, IsEmailRecipientType, 162, GSM)                                \
    X(ZONE_GROUP, GetZoneGroupType, IsZoneGroupType, 163, GSM)                                               \
    X(SCHEDULE, GetScheduleType, IsScheduleType, 164, GSM)                                                   \
    X(TYPE_A5, GetTypeA5, IsTypeA5, 165, GM)                                                                 \
    X(COMBINATION_ALARM, GetCombinationAlarmType, IsCombinationAlarmType, 166, GM)                           \
    X(TYPE_A7, GetTypeA7, IsTypeA7, 167, GM)                                                                 \
    X(TYPE_A8, GetTypeA8, IsTypeA8, 168, GM)                                                                 \
    X(TYPE_A9, GetTypeA9, IsTypeA9, 169, GSM)                                                                \
    X(TYPE_303, GetType303, IsType303, 771, GM)                                                              \
    X(TYPE_403, GetType403, IsType403, 1027, GM)                                                             \
    X(TYPE_932, GetType932, IsType932, 2354, GM)                                                             \
    X(SYSTEM_1201, GetSystemType1201, IsSystemType1201, 4609, GSM)                                           \
    X(SYSTEM_1250, GetSystemType1250, IsSystemType1250, 4688, GSM)                                           \
    X(SYSTEM_1301, GetSystemType1301, IsSystemType1301, 4865, GSM)                                           \
    X(SYSTEM_1302, GetSystemType1302, IsSystemType1302, 4866, GSM)                                           \
    X(SYSTEM_1401, GetSystemType1401, IsSystemType1401, 5121, GSM)                                           \
    X(TYPE_1501, GetType1501, IsType1501, 5377, GSM)

// Blocks of 256 sub-type codes: X(Predicate, low, high, forms), true when
// low < t < high. forms: SM_COPY  static (u32, u32*) and member (u32*)
//                        SM       static (u32, u32*) and member ()
//                        S        static only
//                        M_COPY   member (u32*) only
// A u32* given to a predicate receives the tested code before the test.
#define WEXLOR_NODE_TYPE_BLOCKS(X)                                                                           \
    X(IsDeviceType, 256, 511, SM_COPY)                                                                       \
    X(IsDecoderType, 512, 752, SM_COPY)                                                                      \
    X(IsParkingLaneDeviceType, 753, 767, SM)                                                                 \
    X(IsAlarmInType, 768, 1023, SM_COPY)                                                                     \
    X(IsAlarmOutType, 1024, 1279, SM_COPY)                                                                   \
    X(IsAlarmHostType, 1280, 1535, SM_COPY)                                                                  \
    X(IsEMapType, 1792, 2047, SM)                                                                            \
    X(IsAcsSystemType, 2048, 2303, SM_COPY)                                                                  \
    X(IsCascadePlatformType, 2304, 2351, SM)                                                                 \
    X(IsBlock931Type, 2352, 2383, S)                                                                         \
    X(IsBlock1001Type, 4096, 4351, M_COPY)                                                                   \
    X(IsLowType, 0, 32, S)

// A GS row gets no argument-free form, so an object's own code has to be passed in:
// IsSystemType0(check.m_type), not check.IsSystemType0().
#define WEXLOR_TC_PRED_DECL_GS(pred) static bool pred(u32 type);
// The two overloads may share a name, one static and one not, because their parameter lists
// differ: IsAreaType(131) tests the argument, check.IsAreaType() the object.
#define WEXLOR_TC_PRED_DECL_GSM(pred)                                                                        \
    static bool pred(u32 type);                                                                              \
    bool pred() const;
// With no static form, a bare code has to be wrapped before it can be tested, as in
// CTypeCheck(771).IsType303().
#define WEXLOR_TC_PRED_DECL_GM(pred) bool pred() const;
// Empty on purpose. The predicate expansion pastes the forms word of each row onto this prefix, so
// the G row (code 159) needs a macro of this name too; without it the unexpanded text would land
// in the class body and not compile.
#define WEXLOR_TC_PRED_DECL_G(pred)

// Both overloads can be called with one argument. A u32 variable picks the static one, nullptr or
// a u32* the member one. A literal 0 converts equally well to either and is ambiguous, so give the
// code as a u32 value.
#define WEXLOR_TC_BLOCK_DECL_SM_COPY(pred)                                                                   \
    static bool pred(u32 type, u32* copy = nullptr);                                                         \
    bool pred(u32* copy = nullptr) const;
// The member form takes no pointer here, so a caller who wants the tested code copied out must use
// the static form. IsEMapType and IsCascadePlatformType are declared this way.
#define WEXLOR_TC_BLOCK_DECL_SM(pred)                                                                        \
    static bool pred(u32 type, u32* copy = nullptr);                                                         \
    bool pred() const;
// No member form, so code that holds an object passes its m_type: IsLowType(check.m_type).
#define WEXLOR_TC_BLOCK_DECL_S(pred) static bool pred(u32 type, u32* copy = nullptr);
// The reverse of S: there is no static form, and IsBlock1001Type can be asked of an object only.
// The copy pointer may be left out.
#define WEXLOR_TC_BLOCK_DECL_M_COPY(pred) bool pred(u32* copy = nullptr) const;

// Wraps one u32 code and expands both X lists inside the class, so that one row yields its
// enumerator, getter and predicates together and they cannot drift apart. Apart from the
// constructor and destructor, the functions are just declared here; a new row also needs their
// definitions. Predicates overlap: 2354 answers to its single-code row and also lies inside the
// block 2352 to 2383, so the order of tests matters wherever the first match wins.
class CTypeCheck {
public:
// Takes the first and fourth columns and drops the rest: the AREA row becomes "NODE_AREA = 131,".
// Every X macro must still accept all five columns, because the list passes them all.
#define WEXLOR_TC_ENUM(e, getter, pred, code, forms) NODE_##e = code,
    // Argument type of the node iterators (COneTypeIterator).
    enum _pravet_node_type_def_ : u32 {
        // Each expanded row ends in a comma, which lets the hand-written enumerators follow
        // directly. The numbering has holes, such as 154 and 156, so a loop over a numeric range
        // meets values without an enumerator.
        WEXLOR_NODE_TYPE_CODES(WEXLOR_TC_ENUM)
        // First codes of the sub-type blocks: the kind in links.
        NODE_DEVICE = 257,
        // The block bounds are exclusive, so the first code is low + 1: 512 itself is not a
        // decoder type, 513 is. The last one is 751, as 752 is the upper bound.
        NODE_DECODER = 513,
        // Code 771 (NODE_TYPE_303) lies in this block as well, since 768 < 771 < 1023. A test for
        // that single code has to come before the block test if the two are handled differently.
        NODE_ALARM_IN = 769,
        // The block runs from 1025 to 1278 and takes in the single code 1027 (NODE_TYPE_403).
        NODE_ALARM_OUT = 1025,
        // 0x701 in hex. The getters of CTypeCodeSet5, 0x702 to 0x706, are 1794 to 1798 and so fall
        // in the same block.
        NODE_EMAP = 1793,
        // 0x501, directly below the codes of CTypeCodeSet2 (0x502 to 0x509). Its place after a
        // larger value does no harm, because every enumerator here has an explicit value.
        NODE_ALARM_HOST = 1281,
        // 0x901, the first code CTypeCodeSet9 lists. This block is short: it ends at 2350, and
        // neither 2351 nor 2352 belongs to it or to the block that follows.
        NODE_CASCADE_PLATFORM = 2305,
        // The device model whose owner link names a CGU server.
        NODE_CGU_DEVICE = 268,
        // Access-control systems: the kind in links.
        NODE_ACS_SYSTEM = 2049,
    };
#undef WEXLOR_TC_ENUM

    // Explicit, so a plain number never turns into a CTypeCheck unnoticed. No value is rejected: a
    // code without any row is stored as it is.
    explicit CTypeCheck(u32 type) : m_type(type) {}
    // Nothing is owned, so objects can be copied and dropped freely.
    ~CTypeCheck() = default;

// The forms column is ignored here: every row gets a getter, which is what makes a G row useful at
// all. Getters are static and return u32, not the enum type, so their results go straight into the
// static predicates.
#define WEXLOR_TC_GETTER(e, getter, pred, code, forms) static u32 getter();
    WEXLOR_NODE_TYPE_CODES(WEXLOR_TC_GETTER)
#undef WEXLOR_TC_GETTER

#define WEXLOR_TC_PRED(e, getter, pred, code, forms) WEXLOR_TC_PRED_DECL_##forms(pred)
    WEXLOR_NODE_TYPE_CODES(WEXLOR_TC_PRED)
#undef WEXLOR_TC_PRED

#define WEXLOR_TC_BLOCK(pred, low, high, forms) WEXLOR_TC_BLOCK_DECL_##forms(pred)
    WEXLOR_NODE_TYPE_BLOCKS(WEXLOR_TC_BLOCK)
#undef WEXLOR_TC_BLOCK

    // 32 <= t < 127.
    static bool IsRange20To7EType(u32 type);
    // Unlike the blocks, this range includes its lower bound: 32 belongs to it, while IsLowType
    // stops at 31. The last code inside is 126 (0x7E).
    bool IsRange20To7EType() const;
    // t == 4866 or 0 < t < 32.
    bool IsSystemType1302OrLowType() const;
    // 256 <= t <= 511 and not one of 257, 258, 259, 260, 265, 266, 271.
    static bool IsOtherDeviceBlockType(u32 type);
    // 159 or 167.
    bool IsType9FOrA7() const;

    // The whole state of an object. It is public and not const, so a caller can read it or put
    // another code in its place after construction.
    u32 m_type;
};

// Sub-type codes, one static getter per code. Each class holds one u32.
#define WEXLOR_TC_CODE_GETTER(hex)                                                                           \
    static u32 GetType##hex() { return 0x##hex; }

// LIST is the name of a list macro, which is handed WEXLOR_TC_CODE_GETTER and applies it to each
// of its codes. The hex digits are written without 0x because the same token forms both the name
// and the value: X(10C) gives GetType10C() returning 0x10C, or 268. The getters are static and do
// not look at m_type. A default-constructed object holds 0, which no list contains.
#define WEXLOR_TC_CODE_SET(name, LIST)                                                                       \
    class name {                                                                                             \
    public:                                                                                                  \
        name() : m_type(0) {}                                                                                \
        explicit name(u32 type) : m_type(type) {}                                                            \
        ~name() = default;                                                                                   \
        LIST(WEXLOR_TC_CODE_GETTER)                                                                          \
        u32 m_type;                                                                                          \
    };

// clang-format off
#define WEXLOR_CODE_SET1(X)                                                                                  \
    X(101) X(103) X(102) X(107) X(104) X(105) X(106) X(109) X(108) X(10A) X(10D) X(10B) X(10C) X(10E) X(10F) \
    X(111) X(115) X(110) X(112) X(113) X(806) X(114) X(116) X(117)
// 0x504: the alarm-host type with 2 x 128 subsystems.
#define WEXLOR_CODE_SET2(X) X(502) X(503) X(504) X(505) X(506) X(507) X(508) X(509)
// An empty list still has to take X, since it is called like the others. The class made from it
// has its constructors and m_type but no getters.
#define WEXLOR_CODE_SET3(X)
// The same codes as set 1 except 101, in another order; the order affects nothing but the
// declarations. The two lists are kept by hand, so a code added to one does not appear in the
// other. In both, 806 (2054) is the odd one out: it lies in the access-control block, not in the
// device block.
#define WEXLOR_CODE_SET4(X)                                                                                  \
    X(103) X(102) X(107) X(104) X(105) X(106) X(10B) X(10F) X(111) X(115) X(110) X(108) X(10E) X(109) X(10A) \
    X(10D) X(10C) X(112) X(113) X(806) X(114) X(116) X(117)
// clang-format on
#define WEXLOR_CODE_SET5(X) X(702) X(703) X(704) X(705) X(706)
// 0x801 to 0x809 are 2049 to 2057, all inside the IsAcsSystemType block; the first equals
// NODE_ACS_SYSTEM. 0x806 is also in sets 1 and 4, so that code alone does not tell which set it
// came from.
#define WEXLOR_CODE_SET6(X) X(801) X(802) X(803) X(804) X(805) X(806) X(808) X(807) X(809)
// 0x932 is 2354, the same value as NODE_TYPE_932.
#define WEXLOR_CODE_SET7(X) X(932)
// Two unrelated ranges: 0x1002 is 4098, inside the IsBlock1001Type block, while 0x9C is 156, one
// of the holes in the single-code list, so it has a getter here but no enumerator or predicate in
// CTypeCheck.
#define WEXLOR_CODE_SET8(X) X(1002) X(9C)
// Two blocks in one set: 0x901 and 0x902 are cascade-platform codes, while 0x2F2 to 0x2F6 are 754
// to 758 and belong to IsParkingLaneDeviceType. They are not decoder types although they start
// with 0x2, because that block ends below 752.
#define WEXLOR_CODE_SET9(X) X(901) X(902) X(2F2) X(2F3) X(2F4) X(2F5) X(2F6)
// 0x1501 is 5377, equal to NODE_TYPE_1501; no block of WEXLOR_NODE_TYPE_BLOCKS covers it.
#define WEXLOR_CODE_SET10(X) X(1501)

// 0x10C in set 1: the device type whose owner link is to a CGU server.
WEXLOR_TC_CODE_SET(CTypeCodeSet1, WEXLOR_CODE_SET1)
WEXLOR_TC_CODE_SET(CTypeCodeSet2, WEXLOR_CODE_SET2)
WEXLOR_TC_CODE_SET(CTypeCodeSet3, WEXLOR_CODE_SET3)
WEXLOR_TC_CODE_SET(CTypeCodeSet4, WEXLOR_CODE_SET4)
WEXLOR_TC_CODE_SET(CTypeCodeSet5, WEXLOR_CODE_SET5)
WEXLOR_TC_CODE_SET(CTypeCodeSet6, WEXLOR_CODE_SET6)
WEXLOR_TC_CODE_SET(CTypeCodeSet7, WEXLOR_CODE_SET7)
WEXLOR_TC_CODE_SET(CTypeCodeSet8, WEXLOR_CODE_SET8)
WEXLOR_TC_CODE_SET(CTypeCodeSet9, WEXLOR_CODE_SET9)
WEXLOR_TC_CODE_SET(CTypeCodeSet10, WEXLOR_CODE_SET10)

#undef WEXLOR_TC_CODE_SET
#undef WEXLOR_TC_CODE_GETTER

#endif

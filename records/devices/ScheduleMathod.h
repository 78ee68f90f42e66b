// Schedules (item 517) and their time sections (item 516). A schedule's
// sections travel as one multi-record item; a section delete item holds one
// record with only the schedule's GUID and removes all of its sections.
// Schedules are read from the tree by GUID and name only.
#ifndef WEXLOR_SCHEDULE_MATHOD_H
#define WEXLOR_SCHEDULE_MATHOD_H

#include "AreaMathod.h"
#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "Timetable.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

// Item 517: the area record's layout, of which a schedule fills only the
// GUID and the name; every other byte is zero in the items written here.
struct ScheduleRecord : AreaRecord {};

#pragma pack(push, 1)
// Item 516.
struct ScheduleTimeSectionRecord {
    _GUID scheduleGUID;  // +0
    u32 reserved16;      // +16 always 0
    u32 startTime;       // +20
    u32 endTime;         // +24
    u8 kind;             // +28 low byte of the entry's kind
    u8 reserved29[3];    // +29 always 0
};
#pragma pack(pop)

WEXLOR_RECORD(ScheduleRecord, ITEM_TYPE_SCHEDULE);
WEXLOR_RECORD(ScheduleTimeSectionRecord, ITEM_TYPE_TIME_SECTION);
WEXLOR_FIELD_AT(ScheduleTimeSectionRecord, scheduleGUID, 0);
WEXLOR_FIELD_AT(ScheduleTimeSectionRecord, reserved16, 16);
WEXLOR_FIELD_AT(ScheduleTimeSectionRecord, startTime, 20);
WEXLOR_FIELD_AT(ScheduleTimeSectionRecord, endTime, 24);
WEXLOR_FIELD_AT(ScheduleTimeSectionRecord, kind, 28);
WEXLOR_FIELD_AT(ScheduleTimeSectionRecord, reserved29, 29);

namespace ScheduleMathod {

// No mask: a rename carries mask 0. The stored record is read by GUID and
// name (GetExisting), not serialized.
inline constexpr ConfigMathod::Family<ScheduleRecord, CSchItemIterator> kFamily{ConfigMathod::kNoMask,
                                                                                kNoReport};

// At most this many sections go into one item; the rest are dropped.
constexpr int kMaxSections = 0xFFFF;

// A new schedule (517 op 2) and its sections (516 op 2, none for a null
// array or a count below 1); a null name is empty. GUID_NULL, nothing
// appended, without a package or when no GUID can be made.
_GUID Create(CWexlor* pack, const char* name, const SCHE_TIME_SECTION* sections, int count);
// The sections of `schedule` as one 516 op 2 item; nothing for a null array
// or a count below 1. True with a package.
bool AddTimeSections(CWexlor* pack, const _GUID& schedule, const SCHE_TIME_SECTION* sections, int count);
// The stored schedule: zeroed, with its GUID and name; false, `out`
// untouched, when the tree has no such schedule.
bool GetExisting(const _GUID& schedule, ScheduleRecord* out);

// Node-tree only: false, nothing appended, for a schedule not in the tree.
// A null name is refused.
bool SetName(CWexlor* pack, const _GUID& schedule, const char* name);
// All sections replaced: 516 op 3, then the new sections.
bool SetTimeSections(CWexlor* pack, const _GUID& schedule, const SCHE_TIME_SECTION* sections, int count);

// The references of the tree's nodes, alarm tasks and users removed, then
// the sections and the schedule. References added in the open package are
// not looked at.
bool Delete(CWexlor* pack, const _GUID& schedule);
// The sections and the schedule only.
bool DeleteNoCleanup(CWexlor* pack, const _GUID& schedule);

}  // namespace ScheduleMathod

#endif

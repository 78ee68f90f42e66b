// libTimetable: schedules and time-section rates. Nodes and the iterator protocol are those
// of NodeStore.h; this library adds its own iterator classes as the
// families that read them arrive.
#ifndef TIMETABLE_H
#define TIMETABLE_H

#include "NodeStore.h"

#define TIMETABLE_API __attribute__((visibility("default")))

// Version text of the stand-in.
TIMETABLE_API const char* TIMETABLE_Version();

#endif

#include "Timetable.h"

const char* TIMETABLE_Version() { return "stand-in 1.0"; }

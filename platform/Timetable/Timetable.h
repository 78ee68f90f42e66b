// libTimetable: schedules and time-section rates. Nodes and the iterator protocol are those
// of NodeStore.h; this library adds its own iterator classes as the
// families that read them arrive.
//
//  CSchItemIterator(guid | name)       schedules (nodes of kind Schedule)
//  CTimeSecRateIterator(guid | name)   time-section rates (kind TimeSecRate)
// Their items give only the node's GUID (a pointer into the item) and its
// name, written NUL-terminated into a caller's buffer of `size` bytes and
// cut to size - 1 characters; a size of 0 writes nothing. Items live as
// long as their iterator.
#ifndef TIMETABLE_H
#define TIMETABLE_H

#include "NodeStore.h"

#include <vector>

#define TIMETABLE_API __attribute__((visibility("default")))

// Version text of the stand-in.
TIMETABLE_API const char* TIMETABLE_Version();

// One stored timetable node as its readers see it.
class TIMETABLE_API CTimetableItem {
public:
    explicit CTimetableItem(const CLocalNode* node);
    ~CTimetableItem();
    const _GUID* GetGUID() const;
    void GetName(char* buffer, u32 size) const;

private:
    _GUID m_guid;
    const CLocalNode* m_node;
};

class TIMETABLE_API CSchItem : public CTimetableItem {
public:
    using CTimetableItem::CTimetableItem;
};

class TIMETABLE_API CTimeSecRateItem : public CTimetableItem {
public:
    using CTimetableItem::CTimetableItem;
};

// Declares a timetable iterator yielding `Item`s.
#define TIMETABLE_DECLARE_ITERATOR(Name, Item)                                                               \
    class TIMETABLE_API Name {                                                                               \
    public:                                                                                                  \
        explicit Name(const _GUID& guid);                                                                    \
        explicit Name(const char* name);                                                                     \
        ~Name();                                                                                             \
        Name(const Name&) = delete;                                                                          \
        Name& operator=(const Name&) = delete;                                                               \
        bool HasNext() const;                                                                                \
        Item* GetNext();                                                                                     \
        Item* At() const;                                                                                    \
                                                                                                             \
    private:                                                                                                 \
        std::vector<Item*> m_items;                                                                          \
        size_t m_pos = 0;                                                                                    \
    }

TIMETABLE_DECLARE_ITERATOR(CSchItemIterator, CSchItem);
TIMETABLE_DECLARE_ITERATOR(CTimeSecRateIterator, CTimeSecRateItem);

#endif

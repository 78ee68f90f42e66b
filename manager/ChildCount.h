// Bringing the children of one kind of a node to a wanted count.
#ifndef WEXLOR_CHILD_COUNT_H
#define WEXLOR_CHILD_COUNT_H

#include "ConfigMathod.h"
#include "NodeStore.h"
#include "WexlorTypes.h"

class CWexlor;

// Brings the children of one kind of `parent` from `have` to `want`: the
// missing ones, numbered from `have`, created (`create(pack, parent,
// index)`) and handed to `onCreate`; when `want` is below `have`, every
// child that ChildIterator yields whose number (`(child->*number)()`) is
// `want` or more deleted (`del(pack, child)`). The count is as wide as its
// bounds, so any count ends.
template <class ChildIterator, class Create, class Delete, class Number, class OnCreate>
void ReconcileChildCount(CWexlor* pack, const _GUID& parent, int want, int have, Create create, Delete del,
                         Number number, OnCreate onCreate) {
    int n = have;
    for (; n < want; ++n) onCreate(create(pack, parent, static_cast<u16>(n)));
    if (want >= n) return;
    ConfigMathod::ForEachNode<ChildIterator>(parent, [&](CLocalNode* child) {
        if ((child->*number)() >= static_cast<u32>(want)) del(pack, child);
    });
}

#endif

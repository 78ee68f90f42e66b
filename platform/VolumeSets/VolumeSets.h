// libVolumeSets: storage paths and partition (disk) groups of storage
// servers.
//
// VOLSET_GetDefaultDisDiskGroup(server): the default disk group of a
// storage server, GUID_NULL when there is none.
//
// Storage paths and partition groups are CStorageItem objects. An item's
// parent (GetParentGUID) is its owning server; a storage path may belong to
// one partition group of that server (GetGroupGUID). The iterators give
// CStorageItem* (GetNext, At, operator->):
//  CStoragePathIterator(path)        the storage path of a GUID
//  CGroupStoragePathIterator(group)  the storage paths of a partition group,
//                                    in insertion order
//  CStoragePathGroupIterator(group)  the partition group of a GUID
#ifndef VOLUMESETS_H
#define VOLUMESETS_H

#include "NodeStore.h"

#define VOLUMESETS_API __attribute__((visibility("default")))

VOLUMESETS_API _GUID VOLSET_GetDefaultDisDiskGroup(const _GUID& server);

class VOLUMESETS_API CStorageItem : public CLocalNode {
public:
    using CLocalNode::CLocalNode;
    ~CStorageItem() override;
    // The partition group of a storage path; GUID_NULL when the path
    // belongs to none, and for a partition group.
    virtual _GUID GetGroupGUID() const;
    // The owning server.
    virtual _GUID GetServerGUID() const;
};

class VOLUMESETS_API CStoragePathOrGroupIteratorBase : public CIteratorBase {
public:
    ~CStoragePathOrGroupIteratorBase() override;
    CStorageItem* GetNext();
    CStorageItem* At() const;
    CStorageItem* operator->() const;

protected:
    explicit CStoragePathOrGroupIteratorBase(std::vector<CLocalNode*> nodes);
};

#define VOLUMESETS_ITERATOR(Name)                                                                            \
    class VOLUMESETS_API Name : public CStoragePathOrGroupIteratorBase {                                     \
    public:                                                                                                  \
        explicit Name(const _GUID& guid);                                                                    \
        ~Name() override;                                                                                    \
    }

VOLUMESETS_ITERATOR(CStoragePathIterator);
VOLUMESETS_ITERATOR(CGroupStoragePathIterator);
VOLUMESETS_ITERATOR(CStoragePathGroupIterator);

#endif

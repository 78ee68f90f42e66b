// libAccountStore: users and user groups (node type 134), as CUserNode
// objects.
//
//  CUserIterator(guid)      the user or user group of a GUID
//  CAllUserIterator()       every user, in insertion order
//  CAllUserGroupIterator()  every user group, in insertion order
// The account iterators answer HasUser() and GetNext() -> CUserNode*.
#ifndef ACCOUNTSTORE_H
#define ACCOUNTSTORE_H

#include "NodeStore.h"

#define ACCOUNTSTORE_API __attribute__((visibility("default")))

// A user or user group of the account store.
class ACCOUNTSTORE_API CUserNode : public CLocalNode {
public:
    using CLocalNode::CLocalNode;
    ~CUserNode() override;
    bool IsGroup() const;
    virtual bool AcceptsSchedule() const;
    virtual bool AcceptsSourceArea() const;
    virtual bool HasSchedule() const;
    virtual bool GetScheduleGUID(_GUID* out) const;
    using CLocalNode::GetScheduleGUID;
    virtual bool HasSourceArea() const;
    virtual bool GetSourceAreaGUID(_GUID* out) const;
    // Node GUID -> 64-bit right mask.
    virtual std::map<_GUID, u64> GetRightMap() const;
    // The user's rights as one item 1282 {user, node, mask} records with the
    // given op; nothing when the user holds no right.
    virtual void SerializeRightsToPack(CWexlor* pack, u32 op);
};

class ACCOUNTSTORE_API CUserIteratorBase : public CIteratorBase {
public:
    ~CUserIteratorBase() override;
    bool HasUser() const;
    CUserNode* GetNext();
    CUserNode* At() const;
    CUserNode* operator->() const;

protected:
    explicit CUserIteratorBase(std::vector<CLocalNode*> nodes);
};

class ACCOUNTSTORE_API CUserIterator : public CUserIteratorBase {
public:
    explicit CUserIterator(const _GUID& guid);
    ~CUserIterator() override;
};

class ACCOUNTSTORE_API CAllUserIterator : public CUserIteratorBase {
public:
    CAllUserIterator();
    ~CAllUserIterator() override;
};

class ACCOUNTSTORE_API CAllUserGroupIterator : public CUserIteratorBase {
public:
    CAllUserGroupIterator();
    ~CAllUserGroupIterator() override;
};

#endif

// libAccountStore: users and user groups (node type 134). Nodes are the
// CUserNode objects of NodeStore.h.
//
//  CUserIterator(guid)      the user or user group of a GUID
//  CAllUserIterator()       every user, in insertion order
//  CAllUserGroupIterator()  every user group, in insertion order
// The account iterators answer HasUser() and GetNext() -> CUserNode*.
#ifndef ACCOUNTSTORE_H
#define ACCOUNTSTORE_H

#include "NodeStore.h"

#define ACCOUNTSTORE_API __attribute__((visibility("default")))

class ACCOUNTSTORE_API CUserIteratorBase : public CIteratorBase {
public:
    bool HasUser() const { return HasNext(); }
    CUserNode* GetNext() { return static_cast<CUserNode*>(CIteratorBase::GetNext()); }
    CUserNode* At() const { return static_cast<CUserNode*>(CIteratorBase::At()); }
    CUserNode* operator->() const { return At(); }

protected:
    explicit CUserIteratorBase(std::vector<CLocalNode*> nodes) : CIteratorBase(std::move(nodes)) {}
};

class ACCOUNTSTORE_API CUserIterator : public CUserIteratorBase {
public:
    explicit CUserIterator(const _GUID& guid);
};

class ACCOUNTSTORE_API CAllUserIterator : public CUserIteratorBase {
public:
    CAllUserIterator();
};

class ACCOUNTSTORE_API CAllUserGroupIterator : public CUserIteratorBase {
public:
    CAllUserGroupIterator();
};

#endif

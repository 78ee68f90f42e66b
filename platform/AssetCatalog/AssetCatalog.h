// libAssetCatalog: voice-broadcast files, as CVoiceBroadcastItem objects.
// Nodes and the iterator protocol are those of NodeStore.h.
//
//  CVoiceBroadcastItemIterator(guid)  the voice-broadcast file of a GUID
//                                     (HasNext, GetNext -> CVoiceBroadcastItem*)
//
// A file is a node of kind VoiceBroadcast whose stored record is its
// 532-byte record (item 0x40000). It writes itself as every stored node
// does: with op 3 its delete item {0x40000, count 1, op 3, GUID_NULL}
// holding its stored record (its 16-byte GUID when it has none); with op 4
// an item whose first record is its stored record; with any other op
// nothing. The file's bytes are not kept.
#ifndef ASSETCATALOG_H
#define ASSETCATALOG_H

#include "NodeStore.h"

#include <vector>

#define ASSETCATALOG_API __attribute__((visibility("default")))

// Version text of the stand-in.
ASSETCATALOG_API const char* ASSETCATALOG_Version();

// A voice-broadcast file.
class ASSETCATALOG_API CVoiceBroadcastItem : public CLocalNode {
public:
    using CLocalNode::CLocalNode;
    ~CVoiceBroadcastItem() override;
    void SerializeToPack(CWexlor* pack, u32 op) override;
};

class ASSETCATALOG_API CVoiceBroadcastItemIterator : public CIteratorBase {
public:
    explicit CVoiceBroadcastItemIterator(const _GUID& file);
    ~CVoiceBroadcastItemIterator() override;
    CVoiceBroadcastItem* GetNext();
    CVoiceBroadcastItem* At() const;
};

#endif

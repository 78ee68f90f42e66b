// The tree the node-link tests run on: two nested areas, a device with a
// channel in the outer area, transfer and storage servers, two user groups
// with rights on the areas, nested channel and alarm-output groups, and an
// e-map with a hot spot and a sub-map.
#ifndef WEXLOR_LINK_TREE_H
#define WEXLOR_LINK_TREE_H

#include "NodeStoreSeed.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

namespace testsupport {
namespace linktree {

inline const _GUID A1 = MakeGuid(0xA1), A2 = MakeGuid(0xA2), DEV = MakeGuid(0xD0), CH = MakeGuid(0xC0),
                   TR = MakeGuid(0x33), TR2 = MakeGuid(0x330), SS = MakeGuid(0x34), SS2 = MakeGuid(0x340),
                   STORE = MakeGuid(0x5707), G1 = MakeGuid(0x61), G2 = MakeGuid(0x62), CG1 = MakeGuid(0xC61),
                   CG2 = MakeGuid(0xC62), AOG1 = MakeGuid(0x161), AOG2 = MakeGuid(0x162),
                   MAP = MakeGuid(0x701), SUB = MakeGuid(0x702), SPOT = MakeGuid(0x137),
                   SCH = MakeGuid(0x164), SCH2 = MakeGuid(0x165);

inline void Seed() {
    SeedArea(A1);
    SeedArea(A2, A1);
    NODESTORE_SetGuid(A2, nodekeys::kArea, A1);
    SeedNode(node::kDevice, DEV);
    NODESTORE_SetGuid(DEV, nodekeys::kArea, A1);
    SeedNode(node::kChannel, CH, DEV);
    for (const _GUID& server : {TR, TR2}) SeedServer(server, 33);
    for (const _GUID& server : {SS, SS2}) SeedServer(server, 34);
    SeedNode(node::kUserGroup, G1);
    SeedNode(node::kUserGroup, G2);
    NODESTORE_SetRight(G1, A1, 0x5);
    NODESTORE_SetRight(G2, A2, 0x9);
    SeedNode(node::kChannelGroup, CG1);
    SeedNode(node::kChannelGroup, CG2);
    NODESTORE_SetGuid(CG2, nodekeys::kArea, CG1);
    SeedNode(node::kAlarmOutGroup, AOG1);
    SeedNode(node::kAlarmOutGroup, AOG2);
    NODESTORE_SetGuid(AOG2, nodekeys::kArea, AOG1);
    SeedNode(node::kEMap, MAP);
    SeedNode(node::kHotSpot, SPOT, MAP);
    SeedNode(node::kEMap.WithType(0x702), SUB, MAP);
}

}  // namespace linktree
}  // namespace testsupport

#endif

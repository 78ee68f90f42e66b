// CWexlorInfoHelp: the callback object a host implements and registers with
// WEXLOR_Initial. The host owns it and keeps it alive until WEXLOR_Quit.
#ifndef WEXLOR_INFO_HELP_H
#define WEXLOR_INFO_HELP_H

#include "WexlorTypes.h"

class CWexlorInfoHelp {
public:
    // The system type: a node-type code of the local system.
    virtual u32 GetSystemType() = 0;
    // Not called by the library.
    virtual bool QueryFlag() = 0;
    // The GUID of the local server, given to node creations.
    virtual _GUID GetLocalServerGUID() = 0;
    // Writes the path of the IP-channel GUID file into `buffer` (at most
    // `size` characters plus the terminator).
    virtual bool GetIPChannelFilePath(char* buffer, u32 size) = 0;

protected:
    ~CWexlorInfoHelp() = default;
};

#endif

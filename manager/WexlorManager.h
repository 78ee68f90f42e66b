// CWexlorManager: the one manager behind the exported functions. It owns
// the open package, remembers the nodes created in it, holds the host's
// callback object and the GB28181 settings, and dispatches each change to
// a record builder.
#ifndef WEXLOR_MANAGER_H
#define WEXLOR_MANAGER_H

#include "ConfigProperty.h"
#include "Wexlor.h"
#include "WexlorInfoHelp.h"
#include "WexlorTypes.h"
#include "WexlorXmlConfig.h"

#include <set>

class CWexlorManager {
public:
    // Report lines ("ASSERT", "WexlorManager", line).
    static constexpr int kLineBeginWithPackage = 81;
    static constexpr int kLineBeginWithNewNodes = 82;
    static constexpr int kLineNodeRecordedTwice = 2513;
    static constexpr int kLineUnloadWithNewNodes = 64;
    static constexpr int kLineUnloadWithPackage = 65;

    CWexlorManager();
    ~CWexlorManager();
    CWexlorManager(const CWexlorManager&) = delete;
    CWexlorManager& operator=(const CWexlorManager&) = delete;

    // Host callback.
    bool Initial(CWexlorInfoHelp* host);
    void Quit();
    CConfigProperty& Property() { return m_property; }

    // Package lifecycle.
    bool Begin();
    // Copies the open package into `out`; false (out unchanged) when none.
    bool GetConfigData(CWexlor& out);
    // The serialized package (new[]), or null with length 0.
    const char* GetConfigData(int& length);
    bool End(const char* buffer);

    // The package check every method starts with: the open package, or null
    // when none is open. A nonzero `reportLine` is reported when none is.
    CWexlor* CheckPack(int reportLine = 0) const;

    // Created-node set.
    bool AddNewNode(const _GUID& guid);
    bool IsNewNode(const _GUID& guid) const;
    void ClearNewNodes();
    bool UnusedHook(void* unused);

    // GB28181 settings.
    void SetGB28181XML(const tagXmlConfig& config);
    const tagXmlConfig& GB28181Config() const { return m_gbConfig; }

private:
    CConfigProperty m_property;
    std::set<_GUID> m_newNodes;
    CWexlor* m_pack;
    tagXmlConfig m_gbConfig;
};

extern CWexlorManager g_wexlorManager;

#endif

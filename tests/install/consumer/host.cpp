// A host built outside the tree against the installed package.
#include <WexlorApi.h>
#include <WexlorDefine.h>

#include <cstdio>

// The parking record types are installed and stand alone.
static_assert(sizeof(WEXLOR_DEFINE::_binary_lane_device) == 36, "lane-device record");

class Host : public CWexlorInfoHelp {
public:
    u32 GetSystemType() override { return 0x1201; }
    bool QueryFlag() override { return false; }
    _GUID GetLocalServerGUID() override { return GUID_NULL; }
    bool GetIPChannelFilePath(char*, u32) override { return false; }
};

int main() {
    Host host;
    WEXLOR_Initial(&host);
    WEXLOR_Begin();
    int length = -1;
    const char* data = WEXLOR_GetConfigData(length);
    CWexlor copy;
    const bool copied = WEXLOR_GetConfigData(copy);
    WEXLOR_End(data);
    WEXLOR_Quit();
    std::printf("length %d copied %d\n", length, copied);
    return length == 0 && data == nullptr && copied ? 0 : 1;
}

// A small host of libWexlor: registers its callback object, opens a
// package, makes changes, takes the serialized package, writes it to a file
// and lists its items as read back from the file.
//
//   wexlor_example_host [output-file]     (default: wexlor-package.bin)
#include "WexlorApi.h"

#include "NodeStore.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <list>
#include <string>
#include <vector>

namespace {

class ExampleHost : public CWexlorInfoHelp {
public:
    u32 GetSystemType() override { return 0x1201; }
    bool QueryFlag() override { return false; }
    _GUID GetLocalServerGUID() override {
        return _GUID{0x5F000001, 0x0001, 0x0001, {0, 0, 0, 0, 0, 0, 0, 1}};
    }
    bool GetIPChannelFilePath(char* buffer, u32 size) override {
        std::snprintf(buffer, size + 1, "%s", "/tmp/wexlor-example-ipchannels.xml");
        return true;
    }
};

std::string guidText(const _GUID& g) {
    char text[40];
    std::snprintf(text, sizeof(text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                  g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

// The changes this host describes in its package.
void describeChanges() {
    // No node family is exported yet: the package stays empty.
}

// Lists the items of a serialized package, read back with the package's
// own checked reader.
int listItems(const std::vector<u8>& bytes) {
    CWexlor pack;
    if (!bytes.empty() && pack.LoadConfigData(bytes.data(), bytes.size()) != 0) {
        std::fprintf(stderr, "not a valid package\n");
        return 1;
    }
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    std::printf("%zu bytes, %zu items\n", bytes.size(), items.size());
    std::printf("%5s %8s %3s %6s %8s %8s  %s\n", "index", "type", "op", "count", "recsize",
                "datalen", "header guid");
    int index = 0;
    for (const ConfigItem& item : items) {
        ConfigItemHeader h;
        std::memcpy(&h, item.pBuf, sizeof(h));
        std::printf("%5d %8u %3u %6u %8u %8u  %s\n", index++, h.type, h.op, h.count,
                    h.recordSize, h.dataLen, guidText(h.guid).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "wexlor-package.bin";
    ExampleHost host;
    WEXLOR_Initial(&host);
    WEXLOR_Begin();
    describeChanges();

    int length = 0;
    const char* data = WEXLOR_GetConfigData(length);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (length > 0) out.write(data, length);
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            WEXLOR_End(data);
            WEXLOR_Quit();
            return 1;
        }
    }
    std::printf("wrote %s\n", path.c_str());
    WEXLOR_End(data);
    WEXLOR_Quit();

    std::ifstream in(path, std::ios::binary);
    std::vector<u8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return listItems(bytes);
}

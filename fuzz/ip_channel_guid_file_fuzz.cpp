// Arbitrary contents of the IP-channel GUID file given to the allocation,
// which holds the file's lock as it always does: it never crashes; a file
// that loads keeps every item it had, in order, and gains at most one, as
// does a file of nothing but white space (it counts as empty); a file that
// does not load, or that carries a document type declaration, stays byte
// for byte as it was.
#include "BaseRuntime.h"
#include "ConfigProperty.h"
#include "IPChannelMathod.h"
#include "XmlDoc.h"

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class FileHost : public CWexlorInfoHelp {
public:
    explicit FileHost(std::string at) : path(std::move(at)) {}
    u32 GetSystemType() override { return 0x1201; }
    bool QueryFlag() override { return false; }
    _GUID GetLocalServerGUID() override { return GUID_NULL; }
    bool GetIPChannelFilePath(char* buffer, u32 size) override {
        std::snprintf(buffer, size + 1, "%s", path.c_str());
        return true;
    }
    std::string path;
};

// A directory of the run's own, removed with what the saves left in it
// when the run ends.
struct RunDirectory {
    std::string dir;
    RunDirectory() {
        char pattern[] = "/tmp/wexlor-fuzz-ipch-XXXXXX";
        const char* made = mkdtemp(pattern);
        dir = made != nullptr ? made : "";
    }
    ~RunDirectory() {
        if (dir.empty()) return;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d))
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    std::remove((dir + "/" + e->d_name).c_str());
            closedir(d);
        }
        rmdir(dir.c_str());
    }
};

const std::string& FilePath() {
    static const RunDirectory run;
    static const std::string path = (run.dir.empty() ? std::string("/tmp") : run.dir) + "/ipchannels.xml";
    return path;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// ip, port and text of every item, in order; false when the file does not load.
bool Items(const std::string& path, std::vector<std::string>& out) {
    CXmlDoc doc;
    if (!doc.LoadFile(path)) return false;
    CXmlDoc::XMLElement* root = doc.GetNode("channelInfo");
    if (root == nullptr) return true;
    for (auto* item = doc.GetChild(root, "item"); item != nullptr; item = doc.NextSibling(item, "item")) {
        std::string ip, port, text;
        doc.GetAttr(item, "ip", ip);
        doc.GetAttr(item, "port", port);
        doc.GetText(item, text);
        out.push_back(ip + '\n' + port + '\n' + text);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BASERT_SetQuiet(true);
    const std::string& path = FilePath();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    std::vector<std::string> before;
    const bool blank = bytes.find_first_not_of(" \t\r\n") == std::string::npos;
    CXmlDoc read;
    const bool kept = !blank && (!read.LoadFile(path) || read.HasDocType());
    Items(path, before);

    FileHost host(path);
    CConfigProperty property;
    property.Initial(&host);
    const bool packed = size > 0 && (data[0] & 1) != 0;
    CIPChannelMathod::AllocateGUID("192.168.1.20", 8000, 1, packed, nullptr, &property);
    property.Quit();
    BASERT_JournalClear();

    if (kept) {
        if (ReadAll(path) != bytes) __builtin_trap();
        return 0;
    }
    std::vector<std::string> after;
    if (!Items(path, after) || after.size() < before.size() || after.size() > before.size() + 1)
        __builtin_trap();
    for (size_t i = 0; i < before.size(); ++i)
        if (after[i] != before[i]) __builtin_trap();
    return 0;
}

// A fake host whose IP-channel GUID file lies in a temporary directory of
// the host's own, removed with the host. The file itself is not created.
#ifndef WEXLOR_GUID_FILE_HOST_H
#define WEXLOR_GUID_FILE_HOST_H

#include "TestSupport.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

class GuidFileHost : public FakeHost {
public:
    GuidFileHost() {
        char pattern[] = "/tmp/wexlor-ipch-XXXXXX";
        if (mkdtemp(pattern) != nullptr) dir = pattern;
        path = dir + "/ipchannels.xml";
        ipChannelFilePath = path.c_str();
    }
    ~GuidFileHost() {
        std::error_code ignored;
        if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    }
    GuidFileHost(const GuidFileHost&) = delete;
    GuidFileHost& operator=(const GuidFileHost&) = delete;

    bool FileExists() const { return std::filesystem::exists(path); }
    std::string ReadFile() const {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& bytes) const {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string dir;
    std::string path;
};

}  // namespace testsupport

#endif

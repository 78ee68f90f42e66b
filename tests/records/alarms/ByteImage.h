// The bytes a record should hold, written at literal offsets: zeros, then
// texts, numbers and GUIDs where the record layout puts them.
#ifndef WEXLOR_BYTE_IMAGE_H
#define WEXLOR_BYTE_IMAGE_H

#include "WexlorTypes.h"

#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

struct ByteImage {
    explicit ByteImage(size_t size) : bytes(size, 0) {}

    ByteImage& Text(size_t at, const std::string& text) { return Raw(at, text.data(), text.size()); }
    ByteImage& Guid(size_t at, const _GUID& guid) { return Raw(at, &guid, sizeof(guid)); }
    ByteImage& U32(size_t at, u32 value) { return Raw(at, &value, sizeof(value)); }
    ByteImage& Raw(size_t at, const void* data, size_t n) {
        std::memcpy(bytes.data() + at, data, n);
        return *this;
    }

    std::vector<u8> bytes;
};

}  // namespace testsupport

#endif

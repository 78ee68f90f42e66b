// The bytes a record should hold: zeros (or a fill byte), with values and
// texts put at literal offsets.
#ifndef WEXLOR_TEST_BYTES_H
#define WEXLOR_TEST_BYTES_H

#include "WexlorTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

// The size is fixed at construction. Put and Text overwrite bytes in place and return the object,
// so an expected record can be written as one chain of calls.
class Bytes {
public:
    explicit Bytes(size_t size, u8 fill = 0) : m_bytes(size, fill) {}
    template <class Record>
    static Bytes Of(const Record& record) {
        Bytes b(sizeof(Record));
        // Copies the raw memory, so any padding in the record is compared too.
        std::memcpy(b.m_bytes.data(), &record, sizeof(Record));
        return b;
    }
    template <class T>
    Bytes& Put(size_t offset, const T& value) {
        EXPECT_LE(offset + sizeof(T), m_bytes.size());
        // The type of value sets the width: a plain 5 writes four bytes, so narrower fields need a
        // cast.
        std::memcpy(m_bytes.data() + offset, &value, sizeof(T));
        return *this;
    }
    Bytes& Text(size_t offset, const std::string& text) {
        EXPECT_LE(offset + text.size(), m_bytes.size());
        // No terminating NUL is copied; the byte after the text keeps its earlier value.
        std::memcpy(m_bytes.data() + offset, text.data(), text.size());
        return *this;
    }
    const std::vector<u8>& Get() const { return m_bytes; }
    u8* Data() { return m_bytes.data(); }
    size_t Size() const { return m_bytes.size(); }

private:
    std::vector<u8> m_bytes;
};

}  // namespace testsupport

#endif

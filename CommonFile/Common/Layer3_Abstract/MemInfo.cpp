#include "MemInfo.h"

#include <cstdlib>
#include <cstring>

int ParseMemInfo(char* text, u32 /*size*/, MemInfoRecord* out) {
    if (text == nullptr || out == nullptr) return 0;
    struct Key {
        const char* name;
        MemInfoEntry* entry;
    };
    const Key keys[] = {{"MemTotal", &out->memTotal},
                        {"MemFree", &out->memFree},
                        {"Buffers", &out->buffers},
                        {"Cached", &out->cached}};
    for (char* piece = text;;) {
        char* colon = std::strchr(piece, ':');
        if (colon == nullptr || colon[1] == '\0') return 0;
        const size_t length = static_cast<size_t>(colon - piece);
        for (const Key& key : keys) {
            if (std::strlen(key.name) != length || std::strncmp(piece, key.name, length) != 0) continue;
            std::memcpy(key.entry->name, key.name, length);
            char* save = nullptr;
            const char* token = strtok_r(colon + 1, " ", &save);
            key.entry->value = token != nullptr ? static_cast<u64>(std::strtol(token, nullptr, 10)) : 0;
            return 0;
        }
        piece = colon + 1;
    }
}

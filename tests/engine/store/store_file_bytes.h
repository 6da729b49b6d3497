#pragma once
// Builds store files byte by byte, with a correct checksum, for cases the store itself never writes.
#include <cstdint>
#include <string>

#include "engine/store/entry_table.h"
#include "store_test_dir.h"

namespace store_test {

class payload {
public:
    payload& u8(std::uint8_t v);
    payload& u32(std::uint32_t v);
    payload& text(const std::string& s); // u32 length, then the bytes
    payload& int_entry(const std::string& key, std::int32_t v);
    const bytes& data() const { return data_; }

private:
    bytes data_;
};

// Header (magic, version, count, payload length), payload, CRC-32 of everything before it.
bytes framed(std::uint32_t version, std::uint32_t count, const bytes& payload_bytes);
// The same file with its version field changed and the checksum made to match again.
bytes with_version(bytes file, std::uint32_t version);
// What the file at `path` holds, read without opening a store (which would take the store's lock); empty when the
// file is missing or does not decode.
engine::entry_table saved(const std::string& path);

} // namespace store_test

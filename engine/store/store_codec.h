#pragma once
// The store file format. All numbers little-endian:
//   offset 0   4 bytes  magic "DMKV"
//          4   u32      format version (current_version)
//          8   u32      entry count
//         12   u32      payload length in bytes (the entries that follow)
//         16   entries  per entry: u8 type tag (value_type), u32 key length, key bytes, then
//                       int32 | float bits (u32) | u32 text length + text bytes
//        end   u32      CRC-32 of every byte before it
// Entries are written in key order; a reader accepts any order but no key twice.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/store/entry_table.h"
#include "engine/store/store_value.h"

namespace engine {

enum class decode_status : std::uint8_t {
    ok,
    empty,             // zero bytes
    truncated,         // shorter than its header or its stated payload
    bad_magic,         // not a store file
    unknown_version,   // version 0
    newer_version,     // written by a later format this build cannot read
    trailing_bytes,    // longer than its stated payload
    checksum_mismatch, // bytes changed after writing
    malformed_entry,   // an entry runs past the payload, has an unknown type, or the count is off
    duplicate_key,
};

const char* describe(decode_status s);

struct decoded_store {
    decode_status status = decode_status::ok;
    std::uint32_t version = 0; // as found in the file, when the header was readable
    std::vector<store_entry> entries;
};

class store_codec {
public:
    static constexpr std::uint32_t current_version = 1;
    static constexpr std::size_t header_size = 16;
    static constexpr std::size_t trailer_size = 4;

    // Replaces `out` with the whole file image; reuses its capacity.
    static void encode(const entry_table& table, std::vector<std::byte>& out);
    static decoded_store decode(std::span<const std::byte> file);
};

} // namespace engine

/*
 * Assembles store files from raw fields and reads them back through the real decoder. payload
 * gathers entry bytes by chained calls, framed() wraps them in header and checksum, and
 * with_version() alters a finished file. Numbers are stored as four bytes, lowest first.
 */
#include "store_file_bytes.h"

#include <span>

#include "engine/store/crc32.h"
#include "engine/store/store_codec.h"

namespace store_test {
namespace {

// Shifting from 0 upward puts the low byte first: 0x3F000000 becomes 00 00 00 3F.
void put_u32(bytes& b, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) b.push_back(static_cast<std::byte>((v >> shift) & 0xFFU));
}

void set_u32(bytes& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::byte>((v >> (8 * i)) & 0xFFU);
}

} // namespace

payload& payload::u8(std::uint8_t v) {
    data_.push_back(static_cast<std::byte>(v));
    return *this;
}

payload& payload::u32(std::uint32_t v) {
    put_u32(data_, v);
    return *this;
}

payload& payload::text(const std::string& s) {
    u32(static_cast<std::uint32_t>(s.size()));
    for (const char c : s) data_.push_back(static_cast<std::byte>(c));
    return *this;
}

payload& payload::int_entry(const std::string& key, std::int32_t v) {
    return u8(1).text(key).u32(static_cast<std::uint32_t>(v));
}

bytes framed(std::uint32_t version, std::uint32_t count, const bytes& payload_bytes) {
    bytes out = to_bytes("DMKV");
    put_u32(out, version);
    put_u32(out, count);
    put_u32(out, static_cast<std::uint32_t>(payload_bytes.size()));
    out.insert(out.end(), payload_bytes.begin(), payload_bytes.end());
    // Comes last because the checksum covers the header and payload already in out.
    put_u32(out, engine::crc32(out));
    return out;
}

bytes with_version(bytes file, std::uint32_t version) {
    set_u32(file, 4, version);
    // The last four bytes are the old checksum and stay out of the new one. The file must be a
    // complete framed one, or this subtraction could wrap.
    const std::size_t body = file.size() - 4;
    set_u32(file, body, engine::crc32(std::span<const std::byte>(file).first(body)));
    return file;
}

engine::entry_table saved(const std::string& path) {
    engine::entry_table table;
    engine::decoded_store d = engine::store_codec::decode(read_bytes(path));
    if (d.status == engine::decode_status::ok) table.replace_all(std::move(d.entries));
    return table;
}

} // namespace store_test

/*
 * Converts between an entry_table and the bytes of a store file. encode writes the header with a
 * payload length of zero, appends the entries, then fills in the length and ends with the
 * checksum. decode tests size, magic, version, stated length and checksum in that order and then
 * lets read_entries parse the payload, so entries are built from bytes whose checksum matched. The
 * two directions mirror each other field by field, and a change to one needs the same change in
 * the other.
 */
#include "engine/store/store_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <set>
#include <string_view>

#include "engine/store/crc32.h"

namespace engine {
namespace {

constexpr std::array<std::byte, 4> magic = {std::byte{'D'}, std::byte{'M'}, std::byte{'K'}, std::byte{'V'}};

// Shifting makes the result independent of the machine's byte order: 0x01020304 is appended as 04
// 03 02 01.
void put_u32(std::vector<std::byte>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::byte>((v >> shift) & 0xFFU));
}

// The length in front, instead of an end mark, is what lets keys and texts contain NUL: "ab"
// becomes 02 00 00 00 61 62.
void put_bytes(std::vector<std::byte>& out, std::string_view s) {
    put_u32(out, static_cast<std::uint32_t>(s.size()));
    if (s.empty()) return;
    const std::size_t at = out.size();
    out.resize(at + s.size());
    std::memcpy(out.data() + at, s.data(), s.size());
}

// Overwrites four bytes that must already be in `out`; it does not grow the vector.
void patch_u32(std::vector<std::byte>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::byte>((v >> (8 * i)) & 0xFFU);
}

// Does no bounds check: the caller must know that four bytes follow `at`. payload_reader asks
// left() first, decode compares the file size.
std::uint32_t read_u32(std::span<const std::byte> b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[at + static_cast<std::size_t>(i)]) << (8 * i);
    return v;
}

// Reads entries from the payload; every length is checked against what is left before it is used.
class payload_reader {
public:
    // Keeps a view, so the bytes must outlive the reader.
    explicit payload_reader(std::span<const std::byte> p) : p_(p) {}

    bool u8(std::uint8_t& v) {
        if (left() < 1) return false;
        v = static_cast<std::uint8_t>(p_[at_++]);
        return true;
    }
    bool u32(std::uint32_t& v) {
        if (left() < 4) return false;
        v = read_u32(p_, at_);
        at_ += 4;
        return true;
    }
    bool bytes(std::string& s) {
        std::uint32_t n = 0;
        // Comparing with left() instead of adding n to the position means a huge length cannot
        // overflow: with 6 bytes left, n = 10 is refused. The four length bytes are used up by
        // then, so a reader that returned false is not to be read further.
        if (!u32(n) || left() < n) return false;
        s.assign(reinterpret_cast<const char*>(p_.data() + at_), n);
        at_ += n;
        return true;
    }
    // The position moves forward after a check against left(), so it never passes the end and the
    // subtraction cannot wrap.
    std::size_t left() const { return p_.size() - at_; }

private:
    std::span<const std::byte> p_;
    std::size_t at_ = 0;
};

// The 9 bytes are one for the tag, four for the key length and four for a number or a text length;
// a 20-byte payload can thus hold 2 entries, and a count of 3 is refused. On failure `out` may
// keep the entries read so far, which decode clears.
decode_status read_entries(std::span<const std::byte> payload, std::uint32_t count, std::vector<store_entry>& out) {
    payload_reader r(payload);
    // Each entry takes at least 9 bytes, which bounds a lying count before anything is reserved.
    if (count > payload.size() / 9) return decode_status::malformed_entry;
    out.reserve(count);
    std::set<std::string_view> seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t tag = 0;
        store_entry e;
        if (!r.u8(tag) || !r.bytes(e.key)) return decode_status::malformed_entry;
        switch (static_cast<value_type>(tag)) {
        case value_type::int32: {
            std::uint32_t v = 0;
            if (!r.u32(v)) return decode_status::malformed_entry;
            // Takes the bits as they are: 0xFFFFFFFF becomes -1.
            e.value = std::bit_cast<std::int32_t>(v);
            break;
        }
        case value_type::float32: {
            std::uint32_t v = 0;
            if (!r.u32(v)) return decode_status::malformed_entry;
            e.value = std::bit_cast<float>(v);
            break;
        }
        case value_type::text: {
            std::string s;
            if (!r.bytes(s)) return decode_status::malformed_entry;
            e.value = std::move(s);
            break;
        }
        default:
            return decode_status::malformed_entry;
        }
        out.push_back(std::move(e));
    }
    // Bytes left over mean the count is lower than what the payload holds.
    if (r.left() != 0) return decode_status::malformed_entry;
    // Views into `out` stay valid: it was reserved for `count` entries and is not grown further.
    for (const auto& e : out)
        if (!seen.insert(e.key).second) return decode_status::duplicate_key;
    return decode_status::ok;
}

} // namespace

const char* describe(decode_status s) {
    switch (s) {
    case decode_status::ok:
        return "ok";
    case decode_status::empty:
        return "the file is empty";
    case decode_status::truncated:
        return "the file is truncated";
    case decode_status::bad_magic:
        return "not a store file";
    case decode_status::unknown_version:
        return "unknown format version";
    case decode_status::newer_version:
        return "written by a newer format version";
    case decode_status::trailing_bytes:
        return "unexpected bytes after the data";
    case decode_status::checksum_mismatch:
        return "checksum mismatch";
    case decode_status::malformed_entry:
        return "malformed entry";
    case decode_status::duplicate_key:
        return "a key appears twice";
    }
    // Reached for a value outside the enumerators. The switch has no default, which lets compilers
    // warn when a new status lacks its text.
    return "unreadable";
}

void store_codec::encode(const entry_table& table, std::vector<std::byte>& out) {
    out.clear();
    for (const std::byte b : magic) out.push_back(b);
    put_u32(out, current_version);
    // Must equal the number of entries for_each visits, or decode turns the file down.
    put_u32(out, static_cast<std::uint32_t>(table.size()));
    put_u32(out, 0); // payload length, patched below
    table.for_each([&out](const std::string& key, const store_value& value) {
        const value_type t = type_of(value);
        out.push_back(static_cast<std::byte>(t));
        put_bytes(out, key);
        switch (t) {
        case value_type::int32:
            put_u32(out, std::bit_cast<std::uint32_t>(std::get<std::int32_t>(value)));
            break;
        case value_type::float32:
            put_u32(out, std::bit_cast<std::uint32_t>(std::get<float>(value)));
            break;
        case value_type::text:
            put_bytes(out, std::get<std::string>(value));
            break;
        }
    });
    // 12 is the offset of the length written as 0 above. One int under the key "hp" takes 1 + 4 +
    // 2 + 4 = 11 bytes: `out` holds 27, and 27 - 16 = 11 is stored.
    patch_u32(out, 12, static_cast<std::uint32_t>(out.size() - header_size));
    // The checksum is computed before its own bytes are appended, so it covers the header and the
    // payload, with the length already filled in.
    put_u32(out, crc32(out));
}

decoded_store store_codec::decode(std::span<const std::byte> file) {
    decoded_store d;
    if (file.empty()) {
        d.status = decode_status::empty;
        return d;
    }
    // Eight bytes hold the magic and the version, the two fields read before the full size check.
    if (file.size() < 8) {
        // Too short to tell: a prefix of our magic is a cut-off store file, anything else is not one.
        const bool prefix =
            std::equal(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(file.size(), 4)),
                       magic.begin());
        // "DM" gives truncated and "DX" bad_magic. The cap of 4 keeps the comparison inside the
        // magic for files of 5 to 7 bytes.
        d.status = prefix ? decode_status::truncated : decode_status::bad_magic;
        return d;
    }
    if (!std::equal(magic.begin(), magic.end(), file.begin())) {
        d.status = decode_status::bad_magic;
        return d;
    }
    // Stored before it is judged, so a caller can name the version it could not read. It is judged
    // before the remaining header fields, whose layout is known for current_version.
    d.version = read_u32(file, 4);
    if (d.version == 0) {
        d.status = decode_status::unknown_version;
        return d;
    }
    if (d.version > current_version) {
        d.status = decode_status::newer_version;
        return d;
    }
    // A store without entries has exactly these 20 bytes; fewer cannot hold the header fields read
    // next.
    if (file.size() < header_size + trailer_size) {
        d.status = decode_status::truncated;
        return d;
    }
    const std::uint32_t count = read_u32(file, 8);
    const std::size_t payload_size = read_u32(file, 12);
    // With a payload of 11 this is 31: a file of 30 bytes is truncated, one of 32 has trailing
    // bytes.
    const std::size_t expected = header_size + payload_size + trailer_size;
    if (file.size() < expected) {
        d.status = decode_status::truncated;
        return d;
    }
    if (file.size() > expected) {
        d.status = decode_status::trailing_bytes;
        return d;
    }
    const std::size_t body = header_size + payload_size;
    if (crc32(file.first(body)) != read_u32(file, body)) {
        d.status = decode_status::checksum_mismatch;
        return d;
    }
    d.status = read_entries(file.subspan(header_size, payload_size), count, d.entries);
    // The caller gets the complete set of entries or none.
    if (d.status != decode_status::ok) d.entries.clear();
    return d;
}

} // namespace engine

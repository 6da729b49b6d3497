#pragma once
// CRC-32 as in zip and PNG (reflected polynomial 0xEDB88320); crc32("123456789") == 0xCBF43926.
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

std::uint32_t crc32(std::span<const std::byte> data);

} // namespace engine

# Writes the bytes of INPUT as the byte array of baked_nav_meshes_table.cpp (OUTPUT).
# Run as: cmake -DINPUT=<table> -DOUTPUT=<source> -P embed_table.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Sixteen bytes a line.
string(REPEAT "[0-9a-f]" 32 line)
string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(input_name ${INPUT} NAME)
file(WRITE ${OUTPUT} "// Generated from ${input_name} by tools/nav_bake/embed_table.cmake; not to be edited.
#include \"tools/nav_bake/baked_nav_meshes.h\"

namespace nav_bake {
namespace {
// One byte more than the table, so that an empty table is an array too.
alignas(8) const std::uint8_t bytes[] = {
${bytes}0};
} // namespace

std::span<const std::uint8_t> table() { return {bytes, ${size}}; }
} // namespace nav_bake
")

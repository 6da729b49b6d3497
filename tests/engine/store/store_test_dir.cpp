/*
 * Gives each test a folder of its own on disk, named after the running test and the process, and
 * clears it before and after use. The free functions read and write whole files in it and report
 * write failures as test failures. Construction needs a running test, since the folder's name is
 * taken from it.
 */
#include "store_test_dir.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

namespace store_test {
namespace fs = std::filesystem;

temp_dir::temp_dir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("store-") + info->test_suite_name() + "." + info->name();
    // Parameterised tests have '/' in their names, which would otherwise nest folders.
    std::replace(name.begin(), name.end(), '/', '_');
    path_ = (fs::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()))).string();
    fs::remove_all(path_);
    fs::create_directories(path_);
}

temp_dir::~temp_dir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::vector<std::string> temp_dir::names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
    // The directory iterator gives no fixed order.
    std::sort(out.begin(), out.end());
    return out;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bytes read_bytes(const std::string& path) {
    bytes out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // A file that can't be opened reads as empty, so use exists() to tell the two apart.
    if (f == nullptr) return out;
    std::byte chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) out.insert(out.end(), chunk, chunk + n);
    std::fclose(f);
    return out;
}

void write_bytes(const std::string& path, const bytes& data) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Leaves this function but not the calling test.
    ASSERT_NE(f, nullptr) << path;
    if (!data.empty()) {
        EXPECT_EQ(std::fwrite(data.data(), 1, data.size(), f), data.size());
    }
    // Buffered data may reach the disk here, so a full disk can first show at close.
    EXPECT_EQ(std::fclose(f), 0);
}

bytes to_bytes(const std::string& text) {
    bytes out(text.size());
    std::transform(text.begin(), text.end(), out.begin(), [](char c) { return static_cast<std::byte>(c); });
    return out;
}

} // namespace store_test

#pragma once
// A fresh folder for one test under the system's temporary folder, named after the test and the process (so that
// the same test run at once by two programs, say two builds of the tree, never shares a folder), removed again
// when the test ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace support {

class test_folder {
public:
    explicit test_folder(std::string_view prefix) {
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        path_ =
            std::filesystem::temp_directory_path() /
            (std::string(prefix) + "_" + std::to_string(::getpid()) + "_" + unit.current_test_info()->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~test_folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    test_folder(const test_folder&) = delete;
    test_folder& operator=(const test_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace support

#pragma once
// A fresh folder for one test under the test's temp path, removed afterwards, with small file helpers.
#include <cstddef>
#include <string>
#include <vector>

namespace store_test {

using bytes = std::vector<std::byte>;

class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Names of the files in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

bool exists(const std::string& path);
bytes read_bytes(const std::string& path);
void write_bytes(const std::string& path, const bytes& data);
bytes to_bytes(const std::string& text);

} // namespace store_test

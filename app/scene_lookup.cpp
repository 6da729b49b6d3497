/*
 * Matches a typed scene name against the build list and prints that list. Typed text and scene
 * names are lowered, then ranked by containment or edit distance, and the best three go into the
 * error message as suggestions. The listing reads the same catalog on its own and shares no state
 * with the search.
 */
#include "app/scene_lookup.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ostream>

#include "content/host/scene_catalog.h"

namespace runner {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower needs an unsigned char value; a negative char passed directly would be undefined
    // behaviour.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Levenshtein distance kept in one row: after pass i, row[j] is the cost of turning a's first i
// characters into b's first j. diagonal saves the value the pass has already overwritten; "cat" to
// "cart" gives 1.
std::size_t edit_distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::vector<std::string_view> nearest_scenes(std::string_view typed) {
    const std::string t = lower(typed);
    struct candidate {
        std::size_t rank; // 0: the typed text in another case; 1: contains it; else 2 + edit distance
        std::string_view name;
    };
    std::vector<candidate> found;
    // Farther than this many edits from every name, the typed text is not a misspelling of one.
    const std::size_t limit = std::max<std::size_t>(2, t.size() / 3);
    for (const content::scene_entry& e : content::scene_catalog()) {
        const std::string n = lower(e.name);
        // Every string contains the empty one, so without the first test empty input would match
        // every scene.
        if (!t.empty() && n.find(t) != std::string::npos) {
            found.push_back({n == t ? 0U : 1U, e.name});
        } else if (const std::size_t d = edit_distance(t, n); d <= limit) {
            found.push_back({2 + d, e.name});
        }
    }
    // Equal ranks keep their build list order.
    std::stable_sort(found.begin(), found.end(),
                     [](const candidate& a, const candidate& b) { return a.rank < b.rank; });
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < found.size() && i < 3; ++i) out.push_back(found[i].name);
    return out;
}

std::string unknown_scene_message(std::string_view typed) {
    std::string m = "unknown scene '" + std::string(typed) + "'";
    const auto near = nearest_scenes(typed);
    for (std::size_t i = 0; i < near.size(); ++i) {
        // Three names read 'A', 'B' or 'C'; testing i == 0 first keeps "or" away from a lone name.
        m += i == 0 ? "; did you mean '" : (i + 1 == near.size() ? " or '" : ", '");
        m += std::string(near[i]) + "'";
    }
    if (!near.empty()) m += "?";
    return m + " (game --list shows every scene)";
}

void print_scene_list(std::ostream& out) {
    out << "index  scene                                   --level\n";
    for (const content::scene_entry& e : content::scene_catalog()) {
        char row[64];
        const int levels = content::scene_levels(e);
        std::string range = levels > 0 ? "0.." + std::to_string(levels - 1) : "-";
        // A scene that keeps its levels per first-person mode plays those of the stored mode.
        const std::vector<int> per_mode = content::mode_levels(e);
        // Counts of 10 and 8 become "mode 0: 0..9, mode 1: 0..7", replacing the plain range.
        for (std::size_t m = 0; m < per_mode.size(); ++m)
            range =
                (m == 0 ? "" : range + ", ") + "mode " + std::to_string(m) + ": 0.." + std::to_string(per_mode[m] - 1);
        if (!per_mode.empty()) range += " (PP_CurrentMode as stored)";
        std::snprintf(row, sizeof row, "%5d  %-38s  ", e.build_index, std::string(e.name).c_str());
        out << row << range << "\n";
    }
}

} // namespace runner

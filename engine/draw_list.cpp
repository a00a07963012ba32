/*
 * Gathers a frame's draws by kind and copies their strings into blocks of characters. Clearing
 * rewinds to the first block and frees none, so later strings overwrite the earlier ones.
 */
#include "engine/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t block_size = 32 * 1024;

template <class Draw>
std::vector<Draw> all_of_kind(const std::vector<OverlayDraw>& overlay) {
    std::vector<Draw> found;
    for (const OverlayDraw& entry : overlay) {
        if (const auto* draw = std::get_if<Draw>(&entry)) found.push_back(*draw);
    }
    return found;
}

}  // namespace

void DrawList::clear() {
    ground_.clear();
    rings_.clear();
    bodies_.clear();
    blurs_.clear();
    overlay_.clear();
    block_ = 0;
    used_ = 0;
}

std::vector<ImageDraw> DrawList::images() const {
    return all_of_kind<ImageDraw>(overlay_);
}

std::vector<FillDraw> DrawList::fills() const {
    return all_of_kind<FillDraw>(overlay_);
}

std::vector<TextDraw> DrawList::texts() const {
    return all_of_kind<TextDraw>(overlay_);
}

std::string_view DrawList::keep(std::string_view text) {
    // A string must lie in one piece: with 100 bytes left, one of 150 moves on to the next block.
    while (block_ < blocks_.size() && blocks_[block_].size() - used_ < text.size()) {
        ++block_;
        used_ = 0;
    }
    // A string longer than the usual size gets a block of its own length.
    if (block_ == blocks_.size()) blocks_.emplace_back(std::max(block_size, text.size()));
    char* const start = blocks_[block_].data() + used_;
    std::copy(text.begin(), text.end(), start);
    used_ += text.size();
    return {start, text.size()};
}

}  // namespace engine

/*
 * Collects named pictures, packs them onto pages and records where each one landed. add only
 * queues; build runs packShelves over the queue, copies the pixels, makes the textures and fills
 * the entries that find reads. Pages from earlier builds are neither repacked nor filled further,
 * so one build with many pictures packs tighter than many small ones.
 */
#include "platform/render/atlas.h"

#include <algorithm>
#include <numeric>

namespace felumora::render {
namespace {

constexpr int gutter = 1;

// The shelf packer's state: the page being filled, the current shelf and how far along it is.
struct Shelves {
    int pageSize;
    int page = 0, shelfY = gutter, shelfHeight = 0, nextX = gutter;

    void newShelf() {
        shelfY += shelfHeight + gutter;
        shelfHeight = 0;
        nextX = gutter;
    }

    void newPage() {
        ++page;
        shelfY = gutter;
        shelfHeight = 0;
        nextX = gutter;
    }

    // Needs a size that passed fits, since even a new page cannot hold a larger one. The shelf is
    // tried before the page, because a new shelf changes the height being tested. On a page of 16,
    // sizes 6x6, 6x5 and 6x4 land at (1, 1), (8, 1) and, as 15 + 6 + 1 exceeds 16, on a new shelf
    // at (1, 8).
    Placement place(glm::ivec2 size) {
        if (nextX + size.x + gutter > pageSize) newShelf();
        if (shelfY + size.y + gutter > pageSize) newPage();
        Placement placed{page, nextX, shelfY, size.x, size.y};
        nextX += size.x + gutter;
        shelfHeight = std::max(shelfHeight, size.y);
        return placed;
    }
};

bool fits(glm::ivec2 size, int pageSize) {
    return size.x + 2 * gutter <= pageSize && size.y + 2 * gutter <= pageSize;
}

}  // namespace

std::vector<Placement> packShelves(std::span<const glm::ivec2> sizes, int pageSize) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted instead of sizes, so each placement can be written back at its caller's
    // position. Tallest first means that the first picture on a shelf sets its height; equal
    // heights keep their given order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].y > sizes[b].y; });

    std::vector<Placement> placements(sizes.size());
    Shelves shelves{pageSize};
    bool anyOnShared = false;
    std::vector<std::size_t> large;
    for (const auto index : order) {
        const auto size = glm::max(sizes[index], glm::ivec2(0));
        if (!fits(size, pageSize)) {
            large.push_back(index);
            continue;
        }
        placements[index] = shelves.place(size);
        anyOnShared = true;
    }
    // The large ones follow on pages of their own, each with the same gutter round it.
    int page = anyOnShared ? shelves.page + 1 : 0;
    // With shared pages 0 and 1, the large pictures get pages 2, 3 and so on; with no shared page
    // they start at 0.
    for (const auto index : large) {
        const auto size = glm::max(sizes[index], glm::ivec2(0));
        placements[index] = {page++, gutter, gutter, size.x, size.y};
    }
    return placements;
}

bool Atlas::add(std::string name, Image picture) {
    if (entries_.contains(name)) return false;
    // A name still waiting is refused too, or the later picture would replace the earlier entry in
    // build.
    for (const auto& [waitingName, unused] : waiting_)
        if (waitingName == name) return false;
    waiting_.emplace_back(std::move(name), std::move(picture));
    return true;
}

void Atlas::build() {
    if (waiting_.empty()) return;
    std::vector<glm::ivec2> sizes;
    for (const auto& [name, picture] : waiting_) sizes.emplace_back(picture.width(), picture.height());
    const auto placements = packShelves(sizes, pageSize_);

    // Each page is as large as its pictures need, up to the page size; a large picture's page fits it.
    std::vector<glm::ivec2> pageSizes;
    for (const auto& placed : placements) {
        // Placements come in the order of the queue, not of the pages, so a later page may turn up
        // first and the list grows to reach it.
        if (placed.page >= static_cast<int>(pageSizes.size())) pageSizes.resize(placed.page + 1, glm::ivec2(1));
        auto& size = pageSizes[placed.page];
        // The three pictures in the example at place need a page of only 15 by 13.
        size = glm::max(size, glm::ivec2(placed.x + placed.width + gutter, placed.y + placed.height + gutter));
    }
    std::vector<Image> images;
    for (const auto& size : pageSizes) images.emplace_back(size.x, size.y);
    for (std::size_t index = 0; index < waiting_.size(); ++index) {
        const auto& picture = waiting_[index].second;
        const auto& placed = placements[index];
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                images[placed.page].at(placed.x + x, placed.y + y) = picture.at(x, y);
    }

    // Page numbers from packShelves start at 0 in each build; with two pages already there, its
    // page 0 becomes page 2.
    const auto firstPage = pages_.size();
    for (auto& image : images) pages_.push_back(std::make_shared<Texture>(std::move(image)));
    for (std::size_t index = 0; index < waiting_.size(); ++index) {
        const auto& placed = placements[index];
        const auto& texture = pages_[firstPage + placed.page];
        // The page size is held as floats so that the divisions below keep their fractions: x 8
        // and width 6 on a page 15 wide give about 0.533 to 0.933.
        const glm::vec2 page(texture->width(), texture->height());
        const glm::vec4 uv(placed.x / page.x, placed.y / page.y, (placed.x + placed.width) / page.x,
                           (placed.y + placed.height) / page.y);
        auto placement = placed;
        placement.page = static_cast<int>(firstPage) + placed.page;
        entries_[waiting_[index].first] = {texture, uv, {placed.width, placed.height}, placement};
    }
    waiting_.clear();
}

// The pointer leads into the map, where adding other names does not move it, so it stays valid
// across later builds.
const Atlas::Entry* Atlas::find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace felumora::render

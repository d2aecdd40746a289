/*
 * Turns the text of a map into a TileMap of layers, placed sprites, markers and blocked cells.
 * MapReader goes over the lines once and stores rows, legend entries and markers as written;
 * finish() then checks and places them, so the size or the legend may stand below the layers that
 * need it. Positions are written from the top-left and leave here counted from the bottom-left.
 * The first fault throws through SourceFile with its line.
 */
#include "platform/assets/tile_map.h"

#include <map>
#include <optional>

#include <fmt/core.h>

#include "common/files.h"
#include "platform/assets/source_lines.h"

namespace felumora::assets {
namespace {

// Rows of cells start after this many spaces; any further spaces belong to the row itself.
constexpr int rowIndent = 4;

struct LegendEntry {
    std::vector<std::string> variants;
    std::string edges;  // the prefix of the edge sprites; empty when the entry has none
};

// Each row keeps its own line number, so a bad cell found after reading still points at the right
// line.
struct Row {
    int line = 0;
    std::string cells;
};

// Serves both the drawn layers and the solid grids, which share the row checks.
struct LayerText {
    MapLayer layer;
    int line = 0;
    std::vector<Row> rows;
};

struct MarkerText {
    MapMarker marker;
    int line = 0;
    int x = 0, y = 0;  // as written: from the top-left
};

/// Reads a map in two steps: first every line as it is, then, with the size and the legend known, the cells.
class MapReader {
public:
    explicit MapReader(const std::filesystem::path& file) : source_(file) { map_.name = file.stem().string(); }

    // Moves the result out at the end, so a reader is good for one map.
    TileMap read(std::string_view content) {
        for (const auto& line : sourceLines(content)) {
            // This test comes before the one for comments, because a solid row may well begin with
            // '#'. A blank line or a smaller indent ends the rows.
            if (rows_ && line.indent >= rowIndent && !line.blank()) {
                // Puts back the spaces beyond the row indent: six leading spaces and "ab" become "
                // ab", four cells, so the columns stay true and the stray spaces are reported as
                // unknown cells.
                rows_->push_back({line.number, std::string(line.indent - rowIndent, ' ') + std::string(line.text)});
                continue;
            }
            // Must be cleared before the line is read: a new layer grows the vector that rows_
            // points into, which may move its elements.
            rows_ = nullptr;
            if (line.blank() || line.comment()) continue;
            // Blank lines and comments were skipped above, so they do not end the legend; the
            // first line without an indent does.
            if (inLegend_ && line.indent > 0) {
                addLegend(line);
                continue;
            }
            inLegend_ = false;
            readLine(line);
        }
        finish();
        return std::move(map_);
    }

private:
    void readLine(const SourceLine& line) {
        const auto word = line.words[0];
        // Also catches a row indented by fewer than four spaces, and rows that go on after a blank
        // line.
        if (line.indent > 0) source_.fail(line.number, fmt::format("a bad line: \"{}\" should not be indented", word));
        if (word == "size") return readSize(line);
        if (word == "music") return readMusic(line);
        if (word == "battle") return readBattle(line);
        if (word == "legend") {
            source_.expectWords(line, 1, "legend");
            inLegend_ = true;
            return;
        }
        if (word == "layer") return startLayer(line);
        if (word == "solid") {
            source_.expectWords(line, 1, "solid");
            // The name is only a filler: solid grids are kept apart from layers_ and never reach
            // the map's list of layers.
            solidRows_.push_back({{"solid"}, line.number, {}});
            rows_ = &solidRows_.back().rows;
            return;
        }
        if (word == "spawn" || word == "npc")
            return addMarker(line, word == "spawn" ? MarkerKind::spawn : MarkerKind::npc);
        if (word == "door") return addMarker(line, MarkerKind::door);
        if (word == "zone") return addMarker(line, MarkerKind::zone);
        source_.fail(line.number, fmt::format("a bad line: \"{}\" is not a kind of line", word));
    }

    void readSize(const SourceLine& line) {
        source_.expectWords(line, 3, "size W H");
        map_.width = source_.number(line, 1, "the width");
        map_.height = source_.number(line, 2, "the height");
        if (map_.width < 1 || map_.height < 1 || map_.width > largestSide || map_.height > largestSide)
            source_.fail(line.number, fmt::format("a map is from 1 to {} cells on each side", largestSide));
        // Line numbers start at 1, so 0 is free to mean that no size was read.
        sizeLine_ = line.number;
    }

    void readMusic(const SourceLine& line) {
        source_.expectWords(line, 2, "music N");
        map_.music = source_.number(line, 1, "the music");
        if (map_.music < 0) source_.fail(line.number, "the music should not be below 0");
    }

    void readBattle(const SourceLine& line) {
        source_.expectWords(line, 2, "battle N");
        map_.battle = source_.number(line, 1, "the battle background");
        if (map_.battle < 0 || map_.battle > lastBattleBackground)
            source_.fail(line.number,
                         fmt::format("the battle background should be from 0 to {}", lastBattleBackground));
    }

    // In "p path1 path2 edges rim" the variants are path1 and path2 and the prefix is rim. At
    // least one variant is required, so placeTiles can take a remainder by their count.
    void addLegend(const SourceLine& line) {
        static constexpr auto form = "C SPRITE [SPRITE...] [edges PREFIX]";
        if (line.words.size() < 2) source_.badLine(line, form);
        const auto code = line.words[0];
        if (code.size() != 1 || code == "." || code == "#")
            source_.fail(line.number,
                         fmt::format("\"{}\" cannot stand for a tile: it takes one character, not . or #", code));
        LegendEntry entry;
        for (std::size_t at = 1; at < line.words.size(); ++at) {
            if (line.words[at] != "edges") {
                entry.variants.emplace_back(line.words[at]);
                continue;
            }
            // "edges" must be the last word but one; here at is 3 of 5 words, and 3 + 2 = 5
            // passes.
            if (at + 2 != line.words.size()) source_.badLine(line, form);
            entry.edges = line.words[++at];
        }
        if (entry.variants.empty()) source_.badLine(line, form);
        // emplace leaves an existing entry alone and reports false, which is how a repeated
        // character is found.
        if (!legend_.emplace(code[0], std::move(entry)).second)
            source_.fail(line.number, fmt::format("'{}' is in the legend twice", code));
    }

    void startLayer(const SourceLine& line) {
        // With three words the last must be "above"; any count other than three has to be exactly
        // two.
        if (line.words.size() == 3 && line.words[2] != "above") source_.badLine(line, "layer NAME [above]");
        if (line.words.size() != 3) source_.expectWords(line, 2, "layer NAME [above]");
        const std::string name(line.words[1]);
        for (const auto& layer : layers_)
            if (layer.layer.name == name) source_.fail(line.number, fmt::format("the layer {} is there twice", name));
        layers_.push_back({{name, line.words.size() == 3}, line.number, {}});
        rows_ = &layers_.back().rows;
    }

    // Spawns and npcs take 4 words, zones 6 and doors 7. The position is kept as written, since
    // the height needed to turn it over may not be known yet.
    void addMarker(const SourceLine& line, MarkerKind kind) {
        const bool door = kind == MarkerKind::door, zone = kind == MarkerKind::zone;
        const auto form = door ? "door NAME X Y to PLACE MARKER" : zone ? "zone NAME X Y W H" : "spawn NAME X Y";
        source_.expectWords(line, door ? 7 : zone ? 6 : 4, form);
        if (door && line.words[4] != "to") source_.badLine(line, form);
        MarkerText text{.marker = {.kind = kind, .name = std::string(line.words[1])}, .line = line.number};
        text.x = source_.number(line, 2, "x");
        text.y = source_.number(line, 3, "y");
        if (zone) {
            text.marker.size = {source_.number(line, 4, "the width"), source_.number(line, 5, "the height")};
            if (text.marker.size.x < 1 || text.marker.size.y < 1)
                source_.fail(line.number, "a zone is at least one cell");
        }
        if (door) {
            text.marker.toPlace = line.words[5];
            text.marker.toMarker = line.words[6];
        }
        // Names are unique across all kinds, because TileMap::marker looks them up by name alone.
        for (const auto& other : markers_)
            if (other.marker.name == text.marker.name)
                source_.fail(line.number, fmt::format("the marker {} is there twice", text.marker.name));
        markers_.push_back(std::move(text));
    }

    // The order matters: the size is needed by every check, and a layer's rows are checked before
    // its cells are indexed.
    void finish() {
        if (!sizeLine_) source_.fail(1, "the map has no \"size W H\" line");
        if (layers_.empty()) source_.fail(sizeLine_, "the map has no layer");
        for (const auto& layer : layers_) {
            checkRows(layer);
            map_.layers.push_back(layer.layer);
        }
        // Going through the layers in file order leaves the tiles grouped by layer in that same
        // order.
        for (int index = 0; index < static_cast<int>(layers_.size()); ++index) placeTiles(index);
        // A map without a solid grid keeps every cell inside it open.
        map_.solids.assign(map_.width * map_.height, false);
        for (const auto& solid : solidRows_) placeSolids(solid);
        for (const auto& marker : markers_) placeMarker(marker);
    }

    // Once this passes, rows[y].cells[x] is valid for every cell of the map.
    void checkRows(const LayerText& layer) const {
        if (static_cast<int>(layer.rows.size()) != map_.height)
            source_.fail(layer.line, fmt::format("{} rows where the map has {}", layer.rows.size(), map_.height));
        for (const auto& row : layer.rows)
            if (static_cast<int>(row.cells.size()) != map_.width)
                source_.fail(row.line, fmt::format("{} cells where the map has {}", row.cells.size(), map_.width));
    }

    void placeTiles(int index) {
        const auto& rows = layers_[index].rows;
        for (int y = 0; y < map_.height; ++y)
            for (int x = 0; x < map_.width; ++x) {
                const char code = rows[y].cells[x];
                if (code == '.') continue;
                const auto entry = legend_.find(code);
                if (entry == legend_.end()) source_.fail(rows[y].line, fmt::format("'{}' is not in the legend", code));
                // Rows are written downward but cells count upward: with a height of 10, row 2
                // becomes y = 10 - 1 - 2 = 7.
                const glm::ivec2 cell(x, map_.height - 1 - y);
                const auto& variants = entry->second.variants;
                // The hash takes the turned-over cell, so adding a row at the top of a map keeps
                // the variants of the others, while adding one at the bottom shifts them.
                add(index, cell, variants[cellHash(cell.x, cell.y) % variants.size()]);
                // The base sprite is added first so that its edges are drawn over it.
                if (!entry->second.edges.empty()) addEdges(index, rows, x, y, entry->second.edges);
            }
    }

    // Edges go where a side of the cell meets another tile, outer corners where two edges meet, and inner
    // corners where both sides go on but the cell between them does not. The map's border is no edge.
    void addEdges(int index, const std::vector<Row>& rows, int x, int y, const std::string& prefix) {
        const char code = rows[y].cells[x];
        // Compares legend characters, not sprites, so two characters with the same sprite still
        // meet at an edge. A neighbour off the map counts as the same.
        const auto same = [&](int dx, int dy) {
            const int nx = x + dx, ny = y + dy;
            return nx < 0 || ny < 0 || nx >= map_.width || ny >= map_.height || rows[ny].cells[nx] == code;
        };
        // dy is -1 for north, because y still counts written rows here.
        const bool n = !same(0, -1), e = !same(1, 0), s = !same(0, 1), w = !same(-1, 0);
        const glm::ivec2 cell(x, map_.height - 1 - y);
        const auto put = [&](bool wanted, const char* suffix) {
            if (wanted) add(index, cell, prefix + suffix);
        };
        // The order of these calls is the drawing order: sides, then outer corners, then inner
        // ones. A lone tile away from the border gets four sides and four outer corners.
        put(n, "_n"), put(e, "_e"), put(s, "_s"), put(w, "_w");
        put(n && e, "_ne"), put(s && e, "_se"), put(s && w, "_sw"), put(n && w, "_nw");
        // In a map of "p." above "pp", the lower left cell has the same tile to the north and east
        // but not between them, so it gets only "_ine".
        put(!n && !e && !same(1, -1), "_ine"), put(!s && !e && !same(1, 1), "_ise");
        put(!s && !w && !same(-1, 1), "_isw"), put(!n && !w && !same(-1, -1), "_inw");
    }

    void add(int layer, glm::ivec2 cell, std::string sprite) { map_.tiles.push_back({layer, cell, std::move(sprite)}); }

    // Cells are only ever set, never cleared, so several solid grids add up.
    void placeSolids(const LayerText& solid) {
        checkRows(solid);
        for (int y = 0; y < map_.height; ++y)
            for (int x = 0; x < map_.width; ++x) {
                const char code = solid.rows[y].cells[x];
                if (code != '.' && code != '#')
                    source_.fail(solid.rows[y].line,
                                 fmt::format("'{}' in the solid layer: it takes # and . only", code));
                // Same index as TileMap::solid: in a map 5 wide and 4 high, x = 2 in the top row
                // gives 3 * 5 + 2 = 17.
                if (code == '#') map_.solids[(map_.height - 1 - y) * map_.width + x] = true;
            }
    }

    void placeMarker(const MarkerText& text) {
        auto marker = text.marker;
        if (text.x < 0 || text.y < 0 || text.x + marker.size.x > map_.width || text.y + marker.size.y > map_.height)
            source_.fail(text.line, fmt::format("the marker {} is not all on the map", marker.name));
        // The cell is the marker's lower left one. With a height of 10, a zone at y = 2 that is 3
        // high gets 10 - 2 - 3 = 5 and covers 5 to 7.
        marker.cell = {text.x, map_.height - text.y - marker.size.y};
        map_.markers.push_back(std::move(marker));
    }

    static constexpr int largestSide = 1024;

    SourceFile source_;
    TileMap map_;
    std::map<char, LegendEntry> legend_;
    std::vector<LayerText> layers_, solidRows_;
    std::vector<MarkerText> markers_;
    // Where indented rows go now: into the latest layer or solid grid, or nowhere when null.
    std::vector<Row>* rows_ = nullptr;
    bool inLegend_ = false;
    int sizeLine_ = 0;
};

}  // namespace

bool TileMap::solid(int x, int y) const {
    // This test also guards the index below against cells off the map.
    if (x < 0 || y < 0 || x >= width || y >= height) return true;
    return solids[y * width + x];
}

// Returns null when no marker has the name. The pointer leads into markers, so it holds only while
// that list is left unchanged.
const MapMarker* TileMap::marker(std::string_view wanted) const {
    for (const auto& one : markers)
        if (one.name == wanted) return &one;
    return nullptr;
}

std::uint32_t cellHash(int x, int y) {
    // A fixed mix of the two numbers in 32 bits, the same on every machine.
    std::uint32_t hash =
        static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^ 0x9E3779B9u;
    // The shifts fold high bits into the low ones, which decide the remainder when a cell picks
    // among a few variants. Unsigned arithmetic wraps, so overflow is well defined.
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    hash ^= hash >> 12;
    hash *= 0x297A2D39u;
    hash ^= hash >> 15;
    return hash;
}

TileMap parseMap(std::string_view content, const std::filesystem::path& file) {
    return MapReader(file).read(content);
}

TileMap loadMap(const std::filesystem::path& file) {
    return parseMap(readAsset(file), file);
}

}  // namespace felumora::assets

/*
 * Lays out the book's set pages: sizes species tiles, breaks them into rows, packs the sets onto
 * pages and picks sketches for leftover space. Rebuild takes the sets and drops the old results,
 * then GeneratePageLookup walks them and fills the page tables, computing each set's rows on first
 * need. EntriesForPage, BuildPageIDLookup and RemainingHeight read those tables, so before
 * GeneratePageLookup has run they see no pages. Row layouts stay cached until the next Rebuild, so
 * a changed setting or layout width shows only after it. Sketch choices are separate state,
 * cleared only by ResetSketches.
 */
#include "platform/UI/Book/SetsLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Logging/Log.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;

// The page being filled while GeneratePageLookup runs, and the height used on it so far. Set pages
// count from 2, which BuildPageIDLookup maps to slot 0.
struct SetsLayout::Packing {
    int openPage = 2;
    float usedHeight = 0.0f;
};

SetsLayout::SetsLayout() {
    _buttonSizes = {{VerrinConstants::size().at("SMALL"), {100.0f, 75.0f}},
                    {VerrinConstants::size().at("MEDIUM"), {150.0f, 100.0f}},
                    {VerrinConstants::size().at("LARGE"), {200.0f, 125.0f}}};
}

// ---- Tiles and rows ----

eng::Vector2 SetsLayout::GetButtonSize(const Data::SpeciesItem& species) const {
    // A custom size wins over everything below, the legacy minimum width included. The tiny
    // threshold treats a vector of practically zero length as not set.
    if (settings.CustomGridIconSizes.sqrMagnitude() >= 1e-10f) return settings.CustomGridIconSizes;
    eng::Vector2 size;
    if (settings._usePredeterminedButtonSizes) {
        auto found = _buttonSizes.find(species.size);
        if (found == _buttonSizes.end()) {
            const std::string& medium = VerrinConstants::size().at("MEDIUM");
            eng::logWarning("[SectionSets] Species " + species.id + " has the size '" + species.size +
                            "', none of the three: its tile takes the " + medium + " size");
            found = _buttonSizes.find(medium);
        }
        size = found->second;
    } else {
        // Without the callback the size is zero, and ComputeRowLayout then leaves the tile out.
        const eng::Vector2 pixels = pictureSize ? pictureSize(species) : eng::Vector2{};
        size = pixels * settings._speciesDisplayScale;
    }
    // Only the width is raised, so a picture of zero height still counts as having no size.
    if (settings._useLegacyRowSpacing) size.x = std::max(size.x, 100.0f);
    return size;
}

// Works in two passes: tiles are first divided into rows by width, then placed once each row's
// height is known. Returns the rows by index and the set's height without its header.
std::pair<SetsLayout::RowLayout, float> SetsLayout::ComputeRowLayout(const Data::SetDetailsItem& set,
                                                                     const SpeciesList& species) const {
    const float W = LayoutWidth;
    // A tile whose picture has no size would be an empty hole in its row: it is left out.
    std::vector<std::pair<const SpeciesPtr*, eng::Vector2>> tiles;
    tiles.reserve(species.size());
    for (const SpeciesPtr& one : species) {
        const eng::Vector2 size = GetButtonSize(*one);
        if (size.x <= 0.0f || size.y <= 0.0f || !std::isfinite(size.x) || !std::isfinite(size.y)) {
            eng::logWarning("[SectionSets] Species " + one->id + " of set " + set.setID +
                            " has no picture size: its tile is left out");
            continue;
        }
        tiles.emplace_back(&one, size);
    }

    // Divide into rows.
    float factor = 1.0f;
    // One factor scales all tiles so that the most oversized one just fits the target. With a
    // target of 100 by 100 and tiles of 200 by 50 and 50 by 125, m is 2 and the factor 0.5.
    // Starting m at 0.1 limits enlargement to ten times.
    if (settings._maximiseSetSize) {
        float m = 0.1f;
        for (const auto& [ignored, size] : tiles)
            m = std::max({m, size.x / settings._targetSpeciesSize.x, size.y / settings._targetSpeciesSize.y});
        factor = 1.0f / m;
    }
    std::map<int, std::vector<LayoutItem>> divided;
    float runningWidth = 0.0f;
    int rowIndex = 0;
    const std::size_t count = tiles.size();
    for (std::size_t i = 0; i < count; ++i) {
        const eng::Vector2 size = tiles[i].second;
        const float w = factor * size.x;
        runningWidth += settings._minHorizontalSpeciesSpacing + w;
        bool earlyBreak = false;
        // Keeps a narrow last tile from ending up alone by moving the tile before it down as well.
        // At W 400 with w 100, a running width of 360 and a last tile of 60 by 90, the sum is 520,
        // so the last two share the new row.
        if (settings._preventSingleSkinnySpeciesRows && count >= 4 && i == count - 2) {
            // The last species' unscaled size; this one's width counts twice, as it always has.
            const eng::Vector2 next = tiles[count - 1].second;
            earlyBreak = next.x < next.y && w + runningWidth + next.x > W;
        }
        // A tile wider than the layout still gets a row. If it is the set's first tile, the row
        // numbers start at 1, so don't take key 0 for granted.
        if (runningWidth > W || earlyBreak) {
            ++rowIndex;
            runningWidth = w;
        }
        divided[rowIndex].emplace_back(*tiles[i].first, eng::Vector2{w, factor * size.y}, eng::Vector2{});
    }

    // Place the tiles within their rows and add up the set's height.
    RowLayout rows;
    float height = 0.0f;
    int lastIndex = -1;
    for (auto it = divided.begin(); it != divided.end(); ++it) {
        Row row;
        for (const LayoutItem& tile : it->second) row.Height = std::max(row.Height, tile.Size.y);
        float left = 0.0f;
        for (LayoutItem& tile : it->second) {
            // Positions are tile centres measured from the row's top left corner, with y going
            // down as negative. Tiles stand edge to edge here: widths 100 and 60 give centres at
            // 50 and 130. The minimum spacing only decided where rows break.
            tile.Position = {left + tile.Size.x * 0.5f, -row.Height * 0.5f};
            left += tile.Size.x;
            row.Items.push_back(std::move(tile));
        }
        if (settings._adjustHorizontalSpacing) AdjustHorizontalSpacing(row);
        height += row.Height;
        if (std::next(it) != divided.end()) height += settings._verticalRowSpacing;
        lastIndex = it->first;
        rows.emplace(it->first, std::move(row));
    }
    // The extra row goes below the species rows; in a set without tiles it takes index 0, because
    // lastIndex is still -1.
    if (extraRow) {
        if (std::optional<Row> extra = extraRow(set, W)) {
            height += settings._verticalRowSpacing + extra->Height;
            rows.emplace(lastIndex + 1, std::move(*extra));
        }
    }
    return {std::move(rows), height + settings._endOfSetPadding};
}

// Spreads the free width of a packed row between its tiles by shifting their centres; sizes stay
// as they are. It must run after the tiles have been placed from the left.
void SetsLayout::AdjustHorizontalSpacing(Row& row) const {
    if (row.Items.empty()) return;
    const float W = LayoutWidth;
    const auto n = static_cast<float>(row.Items.size());
    const float R = row.Items.back().HorizontalExtent();
    float gap = 0.0f;
    float left = 0.0f;
    if (settings._useLegacyRowSpacing) {
        const float free = W - R;
        if (free <= 0.0f) return;
        const float divisor = row.Items.size() >= 2 ? n : 1.0f;
        gap = std::min(free / divisor, settings._maxHorizontalSpeciesSpacing);
        // Centres the tiles together with their n - 1 gaps. With W 500, R 300, four tiles and a
        // gap capped at 40, the row is 420 wide and starts at 40.
        const float centred = (W - (R + gap * (n - 1.0f))) * 0.5f;
        left = settings._centerWholeRow && centred >= 0.0f ? centred : 0.0f;
    } else {
        // Each tile gets an equal share of the free width, half on either side when centred. W
        // 500, R 300 and four tiles give a gap of 50 and a start of 25, leaving 25 on the right.
        // If the maximum cuts the gap, the rest stays on the right.
        gap = std::min((W - R) / n, settings._maxHorizontalSpeciesSpacing);
        left = settings._centerWholeRow ? gap * 0.5f : 0.0f;
        // An overfull row keeps its edge-to-edge placing.
        if (gap <= 0.0f) return;
    }
    for (std::size_t i = 0; i < row.Items.size(); ++i)
        row.Items[i].Position.x += left + gap * static_cast<float>(i);
}

// ---- Caches ----

void SetsLayout::Rebuild(std::vector<std::pair<SetPtr, SpeciesList>> sets) {
    _speciesCache = std::move(sets);
    _speciesIndex.clear();
    // The index is keyed by the set's pointer, not its ID, so lookups need the same set object
    // that was passed in.
    for (std::size_t i = 0; i < _speciesCache.size(); ++i)
        _speciesIndex.emplace(_speciesCache[i].first.get(), i);
    _rowCache.clear();
    _rowLayoutsComputed = 0;
    _pageLookup.clear();
    _pageHeights.clear();
}

// The result points into the cache and is good only until the next Rebuild; nullptr means the set
// was not in it.
const SetsLayout::SpeciesList* SetsLayout::CachedSpecies(const Data::SetDetailsItem* set) const {
    auto found = _speciesIndex.find(set);
    return found == _speciesIndex.end() ? nullptr : &_speciesCache[found->second].second;
}

SetsLayout::SetRows& SetsLayout::CacheRowLayoutForSet(const SetPtr& set) {
    auto found = _rowCache.find(set.get());
    if (found != _rowCache.end()) return found->second;
    static const SpeciesList none;
    const SpeciesList* species = CachedSpecies(set.get());
    // A set unknown to the cache is laid out with no species, so its height is just the end
    // padding plus the extra row, if there is one.
    auto [rows, height] = ComputeRowLayout(*set, species != nullptr ? *species : none);
    ++_rowLayoutsComputed;
    return _rowCache.emplace(set.get(), SetRows{set, std::move(rows), height}).first->second;
}

const SetsLayout::RowLayout& SetsLayout::GetRowLayoutForSet(const SetPtr& set) {
    return CacheRowLayoutForSet(set).Rows;
}

// Both bounds are inclusive, and the rows are copied with their original indices, so a later
// page's part doesn't start at 0.
SetsLayout::RowLayout SetsLayout::GetRowLayoutForSet(const SetPtr& set, int firstRowIndex, int lastRowIndex) {
    RowLayout part;
    for (const auto& [index, row] : GetRowLayoutForSet(set))
        if (index >= firstRowIndex && index <= lastRowIndex) part.emplace(index, row);
    return part;
}

float SetsLayout::GetTotalHeightForSet(const SetPtr& set) {
    return CacheRowLayoutForSet(set).Height;
}

// Expects at least one row: spacing is added after every row and taken off once at the end. Unlike
// GetTotalHeightForSet, it leaves out the end padding.
float SetsLayout::GetTotalRowHeightOnPage(const RowLayout& rowLayout) const {
    float height = 0.0f;
    for (const auto& [index, row] : rowLayout) height += row.Height + settings._verticalRowSpacing;
    return height - settings._verticalRowSpacing;
}

// ---- Pages ----

float SetsLayout::SetSpacing() const {
    return settings._useSetSpacingFromVerticalLayout ? VerticalLayoutSpacing - 10.0f : 0.0f;
}

// Packs the sets in cache order, the forced one first and without asking shouldDisplay. Returns
// the last page's number, which is 2 even when no set is shown.
int SetsLayout::GeneratePageLookup(const SetPtr& forcedFirstSet, float firstPageBannerHeight,
                                   const ShouldDisplay& shouldDisplay) {
    _pageLookup.clear();
    _pageHeights.clear();
    Packing packing;
    packing.usedHeight = firstPageBannerHeight;
    if (forcedFirstSet) AddToPage(packing, forcedFirstSet);
    for (const auto& [set, species] : _speciesCache) {
        // Compared by ID too, so another object for the same set doesn't appear a second time.
        if (forcedFirstSet && (set == forcedFirstSet || set->setID == forcedFirstSet->setID)) continue;
        if (shouldDisplay && !shouldDisplay(*set)) continue;
        AddToPage(packing, set);
    }
    // AddToPage records a page's height when it moves on from it, so the last open page has to be
    // recorded here.
    _pageHeights[packing.openPage] = packing.usedHeight;
    return packing.openPage;
}

void SetsLayout::AddToPage(Packing& packing, const SetPtr& set) {
    const float H = PageHeight;
    const float block = settings._headerHeight + GetTotalHeightForSet(set) + SetSpacing();
    // A set that would fill the page exactly is already treated as a multi-page set.
    if (block >= H) {
        LayOutMultiPageSet(packing, set);
        return;
    }
    // An exact fit stays: with H 1000 and 600 used, a block of 400 fits and one of 401 opens the
    // next page. If only the banner was on the page, that page gets a height but no lookup entry.
    if (packing.usedHeight + block > H) {
        _pageHeights[packing.openPage] = packing.usedHeight;
        ++packing.openPage;
        packing.usedHeight = block;
    } else {
        packing.usedHeight += block;
    }
    auto found = _pageLookup.find(packing.openPage);
    if (found != _pageLookup.end()) {
        found->second.Sets.push_back(set);
    } else {
        const int rowCount = static_cast<int>(GetRowLayoutForSet(set).size());
        _pageLookup.emplace(packing.openPage, PageLayoutInfo(set, 0, 1, 0, rowCount - 1));
    }
}

// Fills page after page with rows, closing a page when the next row no longer fits. With H 1000,
// header 100, spacing 20 and rows of 300, the height goes 420, 740, then 1060 is too much: rows 0
// and 1 stay, and row 2 starts the next page at 400.
void SetsLayout::LayOutMultiPageSet(Packing& packing, const SetPtr& set) {
    const float H = PageHeight;
    const float spacing = settings._verticalRowSpacing;
    // A split set must be the first on its page, because EntriesForPage applies the row range only
    // to the first entry of Sets.
    if (_pageLookup.contains(packing.openPage)) {
        _pageHeights[packing.openPage] = packing.usedHeight;
        ++packing.openPage;
    }
    packing.usedHeight = settings._headerHeight;
    std::vector<int> pages;
    PageLayoutInfo info(set, 0, 0);
    int lastIndex = -1;
    for (const auto& [index, row] : GetRowLayoutForSet(set)) {
        lastIndex = index;
        if (packing.usedHeight + row.Height + spacing <= H) {
            packing.usedHeight += row.Height + spacing;
            continue;
        }
        info.LastRowWithinSet = index - 1;
        _pageLookup.insert_or_assign(packing.openPage, info);
        pages.push_back(packing.openPage);
        _pageHeights[packing.openPage] = packing.usedHeight;
        ++packing.openPage;
        packing.usedHeight = settings._headerHeight + row.Height;
        info = PageLayoutInfo(set, static_cast<int>(pages.size()), index);
    }
    info.LastRowWithinSet = lastIndex;
    _pageLookup.insert_or_assign(packing.openPage, info);
    pages.push_back(packing.openPage);
    // The tail page stays open with its used height, so AddToPage can put following sets below the
    // last rows.
    _pageHeights[packing.openPage] = packing.usedHeight;
    // The page total is known only once the last row is placed, so it is filled in afterwards.
    for (int page : pages) _pageLookup.at(page).TotalPagesInSet = static_cast<int>(pages.size());
}

std::vector<std::vector<std::string>> SetsLayout::BuildPageIDLookup() {
    std::vector<std::vector<std::string>> lookup;
    for (const auto& [page, info] : _pageLookup) {
        if (page < 2) continue;
        const auto slot = static_cast<std::size_t>(page - 2);
        // A page number without an entry leaves an empty list in its slot, which keeps slot and
        // page number in step.
        if (lookup.size() <= slot) lookup.resize(slot + 1);
        std::vector<std::string>& ids = lookup[slot];
        for (const PageEntry& entry : EntriesForPage(page)) {
            ids.push_back(entry.Set->setID);
            for (const auto& [index, row] : entry.Rows)
                for (const LayoutItem& tile : row.Items)
                    if (tile.SpeciesData) ids.push_back(tile.SpeciesData->id);
        }
    }
    return lookup;
}

std::vector<SetsLayout::PageEntry> SetsLayout::EntriesForPage(int pageNum) {
    std::vector<PageEntry> entries;
    auto found = _pageLookup.find(pageNum);
    if (found == _pageLookup.end()) return entries;
    const PageLayoutInfo& info = found->second;
    entries.reserve(info.Sets.size());
    for (std::size_t i = 0; i < info.Sets.size(); ++i) {
        const SetPtr& set = info.Sets[i];
        PageEntry entry;
        entry.Set = set;
        // Sets after the first are whole even when they share a page with a split set's tail. A
        // set sent through LayOutMultiPageSet whose rows fit one page has a total of 1 and is
        // shown whole too.
        if (i == 0 && info.TotalPagesInSet >= 2) {
            entry.Rows = GetRowLayoutForSet(set, info.FirstRowWithinSet, info.LastRowWithinSet);
            entry.Height = GetTotalRowHeightOnPage(entry.Rows);
            entry.Info = info;
        } else {
            entry.Rows = GetRowLayoutForSet(set);
            entry.Height = GetTotalHeightForSet(set);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// ---- Sketches ----

std::vector<std::size_t> SetsLayout::OrderSketches(
    const std::vector<std::pair<std::string, eng::Vector2>>& sketches) {
    // Returns indices into the given list, larger sketches first. "Larger" means both wider and
    // taller, which isn't an ordering std::sort could use, hence the repeated selection. Sizes 2
    // by 3, 3 by 2 and 4 by 4 give 2, 0, 1: the first two don't beat each other and keep their
    // order.
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < sketches.size(); ++i)
        if (sketches[i].first.starts_with("sketch")) left.push_back(i);
    std::vector<std::size_t> ordered;
    ordered.reserve(left.size());
    while (!left.empty()) {
        std::size_t pick = 0;
        for (std::size_t j = 1; j < left.size(); ++j) {
            const eng::Vector2 candidate = sketches[left[j]].second;
            const eng::Vector2 current = sketches[left[pick]].second;
            if (candidate.x > current.x && candidate.y > current.y) pick = j;
        }
        ordered.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return ordered;
}

int SetsLayout::TryGetSketch(int pageNumber, float remainingHeight, const std::vector<eng::Vector2>& sizes) {
    if (remainingHeight < settings._minimumSketchHeight) return -1;
    // A page keeps its sketch on later calls, whatever its remaining height is now, as long as
    // that passes the minimum.
    if (auto kept = _assignedSketches.find(pageNumber); kept != _assignedSketches.end()) return kept->second;
    const eng::Vector2 target{std::abs(LayoutWidth), std::abs(remainingHeight)};
    auto choose = [&]() {
        int best = -1;
        float bestDot = 0.0f;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const int index = static_cast<int>(i);
            if (index == _lastUsedSketch) continue;
            if (std::find(_usedSketches.begin(), _usedSketches.end(), index) != _usedSketches.end()) continue;
            // Normalising makes the score depend on shape, not size: the closest proportions win.
            // For a space of 600 by 300, a 200 by 100 sketch scores about 671 and a square one
            // about 636. On a tie the earlier index wins.
            const eng::Vector2 direction = sizes[i].normalized();
            const float dot = direction.x * target.x + direction.y * target.y;
            if (best == -1 || dot > bestDot) {
                best = index;
                bestDot = dot;
            }
        }
        return best;
    };
    int winner = choose();
    // Every sketch has had its turn, so a new round starts. The last one used stays barred, which
    // prevents the same sketch twice running; with a single sketch, further pages get -1.
    if (winner == -1) {
        _usedSketches.clear();
        winner = choose();
    }
    if (winner == -1) return -1;
    _assignedSketches[pageNumber] = winner;
    _lastUsedSketch = winner;
    _usedSketches.push_back(winner);
    return winner;
}

// A page with no recorded height counts as empty. The result can be negative on a full page.
float SetsLayout::RemainingHeight(int pageNum) const {
    auto found = _pageHeights.find(pageNum);
    const float used = found == _pageHeights.end() ? 0.0f : found->second;
    return PageHeight - used - settings._sketchPadding;
}

SetsLayout::SketchBox SetsLayout::PlaceSketch(eng::Vector2 sketchWorldSize, float remainingHeight) const {
    const float H = PageHeight;
    const float R = remainingHeight;
    // World size is turned into layout units at 100 to one. Height and width are capped
    // separately, so a capped sketch can change its proportions.
    const float h = std::min({sketchWorldSize.y * 100.0f, R, H * 0.5f});
    const float w = std::min(sketchWorldSize.x * 100.0f, LayoutWidth);
    // The offset runs from the page top and centres the sketch in the remaining space. With H
    // 1000, R 400 and h 200 it is 600 + 100 = 700.
    return {{w, h}, (H - R) + (R - h) * 0.5f};
}

// Neither Rebuild nor GeneratePageLookup does this, so until it is called pages keep their
// sketches by number even if their sets have changed.
void SetsLayout::ResetSketches() {
    _assignedSketches.clear();
    _usedSketches.clear();
    _lastUsedSketch = -1;
}

}  // namespace VerrinGamePlatform::UI

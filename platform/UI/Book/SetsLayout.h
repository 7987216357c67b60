#pragma once
// The arithmetic of the book's set pages, apart from any scene object: which tile size a species gets,
// how a set's species divide into rows and spread within them, how sets pack onto book pages (a set
// taller than a page spreads over several), which ids each page shows, and which sketch fills a page's
// empty bottom. The sets sections hold one and hand it their sets in display order; the fuzz target and
// the benchmark drive it alone.
//
// Rows and set heights are computed once per rebuild and cached per set record; `Rebuild` starts over.
// Main thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Maths/Vector2.h"

namespace VerrinGamePlatform::Data {
class SetDetailsItem;
class SpeciesItem;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::UI {

class SetsLayout {
public:
    using SetPtr = std::shared_ptr<Data::SetDetailsItem>;
    using SpeciesPtr = std::shared_ptr<Data::SpeciesItem>;
    using SpeciesList = std::vector<SpeciesPtr>;

    // One tile of a set page: a species, or a decoration when there is no species. Its position is the
    // tile's centre from the top-left corner of its row; y grows upwards, so row content has negative y.
    struct LayoutItem {
        SpeciesPtr SpeciesData;
        std::string DecorationID;
        eng::Vector2 Size;
        eng::Vector2 Position;

        LayoutItem(SpeciesPtr species, eng::Vector2 size, eng::Vector2 position)
            : SpeciesData(std::move(species)), Size(size), Position(position) {}
        LayoutItem(std::string decorationID, eng::Vector2 size, eng::Vector2 position)
            : DecorationID(std::move(decorationID)), Size(size), Position(position) {}
        // The tile's right edge.
        float HorizontalExtent() const { return Position.x + Size.x * 0.5f; }
    };

    struct Row {
        std::vector<LayoutItem> Items;
        float Height = 0.0f;
        // Filled by the set page when it spreads rows over the space it is given.
        float ProportionOfPageHeight = 0.0f;
    };

    // Row index (from 0 within the set) to row, in ascending index.
    using RowLayout = std::map<int, Row>;

    // The sets of one page, top to bottom; the four numbers describe the first set when it spans
    // several pages (inclusive rows shown here).
    struct PageLayoutInfo {
        std::vector<SetPtr> Sets;
        int PageIndexWithinSet = 0;
        int TotalPagesInSet = 1;
        int FirstRowWithinSet = 0;
        int LastRowWithinSet = 0;

        PageLayoutInfo(SetPtr firstSet, int pageIndexWithinSet, int firstRow)
            : Sets{std::move(firstSet)},
              PageIndexWithinSet(pageIndexWithinSet),
              FirstRowWithinSet(firstRow) {}
        PageLayoutInfo(SetPtr firstSet, int pageIndexWithinSet, int totalPages, int firstRow, int lastRow)
            : Sets{std::move(firstSet)},
              PageIndexWithinSet(pageIndexWithinSet),
              TotalPagesInSet(totalPages),
              FirstRowWithinSet(firstRow),
              LastRowWithinSet(lastRow) {}
    };

    // What the authored section sets; the defaults are a new section's.
    struct Settings {
        bool _useSetSpacingFromVerticalLayout = false;
        float _speciesDisplayScale = 0.53f;
        float _headerHeight = 80.0f;
        eng::Vector2 CustomGridIconSizes{0.0f, 0.0f};
        bool _usePredeterminedButtonSizes = false;
        bool _maximiseSetSize = false;
        eng::Vector2 _targetSpeciesSize{0.0f, 0.0f};
        float _verticalRowSpacing = 0.0f;
        float _endOfSetPadding = 0.0f;
        float _minHorizontalSpeciesSpacing = 0.0f;
        float _maxHorizontalSpeciesSpacing = 25.0f;
        bool _preventSingleSkinnySpeciesRows = false;
        bool _adjustHorizontalSpacing = false;
        bool _centerWholeRow = false;
        bool _spreadOutSpeciesVertically = false;
        bool _useLegacyRowSpacing = false;
        bool _fillEmptySpaceWithSketches = false;
        float _sketchPadding = 20.0f;
        float _minimumSketchHeight = 80.0f;
    };

    // One set as a page shows it: its rows there, their height, and the page position of a spread set
    // (none for a set shown whole).
    struct PageEntry {
        SetPtr Set;
        RowLayout Rows;
        float Height = 0.0f;
        std::optional<PageLayoutInfo> Info;
    };

    // Where a sketch goes in the free space under a page's content: its box size and how far below the
    // layout's top its centre sits.
    struct SketchBox {
        eng::Vector2 Size;
        float DownFromTop = 0.0f;
    };

    // The pixel size of a species' book picture; (0, 0) when it has none.
    using PictureSize = std::function<eng::Vector2(const Data::SpeciesItem&)>;
    // The row added under a set's species rows (the event sets' decoration row); none by default.
    using ExtraRow = std::function<std::optional<Row>(const Data::SetDetailsItem&, float layoutWidth)>;
    using ShouldDisplay = std::function<bool(const Data::SetDetailsItem&)>;

    Settings settings;
    // The page content's rectangle and the spacing of its vertical layout group.
    float LayoutWidth = 0.0f;
    float PageHeight = 0.0f;
    float VerticalLayoutSpacing = 0.0f;
    PictureSize pictureSize;
    ExtraRow extraRow;

    SetsLayout();

    // ---- Tiles and rows ----
    // The tile size of a species: the custom grid size, or its size word's predetermined size, or its
    // picture's pixel size times the display scale; the legacy mode raises the width to 100.
    eng::Vector2 GetButtonSize(const Data::SpeciesItem& species) const;
    // The rows of one set's species, placed within their rows, and the set's height (not cached).
    std::pair<RowLayout, float> ComputeRowLayout(const Data::SetDetailsItem& set,
                                                 const SpeciesList& species) const;
    void AdjustHorizontalSpacing(Row& row) const;

    // ---- The caches of one rebuild ----
    // Starts over with the sets in display order and their shown species.
    void Rebuild(std::vector<std::pair<SetPtr, SpeciesList>> sets);
    const std::vector<std::pair<SetPtr, SpeciesList>>& SpeciesCache() const { return _speciesCache; }
    // Cached, computed on first use; a set the cache lacks has no species.
    const RowLayout& GetRowLayoutForSet(const SetPtr& set);
    RowLayout GetRowLayoutForSet(const SetPtr& set, int firstRowIndex, int lastRowIndex);
    float GetTotalHeightForSet(const SetPtr& set);
    float GetTotalRowHeightOnPage(const RowLayout& rowLayout) const;
    // How many sets had their rows computed since the last rebuild.
    std::size_t RowLayoutsComputed() const { return _rowLayoutsComputed; }

    // ---- Pages ----
    // Packs the sets onto pages from page 2: the forced set first, then the cached sets in order but for
    // it and those not to be displayed. Answers the last page's number.
    int GeneratePageLookup(const SetPtr& forcedFirstSet, float firstPageBannerHeight,
                           const ShouldDisplay& shouldDisplay);
    // The set spacing the packing counts under every set.
    float SetSpacing() const;
    const std::map<int, PageLayoutInfo>& PageLookup() const { return _pageLookup; }
    const std::map<int, float>& PageHeights() const { return _pageHeights; }
    // Entry k lists the set and species ids on page k + 2.
    std::vector<std::vector<std::string>> BuildPageIDLookup();
    // The sets of a page with their rows and heights; empty for a page without an entry.
    std::vector<PageEntry> EntriesForPage(int pageNum);

    // ---- Sketches ----
    // Indices of the pictures whose names begin with "sketch", largest first by repeated selection.
    static std::vector<std::size_t> OrderSketches(
        const std::vector<std::pair<std::string, eng::Vector2>>& sketches);
    // The sketch (an index into sizes, the sketches' world sizes) for a page with that free height;
    // -1 for none. A page keeps its sketch; consecutive choices differ and none repeats before all were used.
    int TryGetSketch(int pageNumber, float remainingHeight, const std::vector<eng::Vector2>& sizes);
    // The free height under a page's content, less the padding.
    float RemainingHeight(int pageNum) const;
    SketchBox PlaceSketch(eng::Vector2 sketchWorldSize, float remainingHeight) const;
    void ResetSketches();
    const std::map<int, int>& AssignedSketches() const { return _assignedSketches; }

private:
    struct SetRows {
        SetPtr Set;
        RowLayout Rows;
        float Height = 0.0f;
    };
    struct Packing;

    const SpeciesList* CachedSpecies(const Data::SetDetailsItem* set) const;
    SetRows& CacheRowLayoutForSet(const SetPtr& set);
    void AddToPage(Packing& packing, const SetPtr& set);
    void LayOutMultiPageSet(Packing& packing, const SetPtr& set);

    std::vector<std::pair<SetPtr, SpeciesList>> _speciesCache;
    std::unordered_map<const Data::SetDetailsItem*, std::size_t> _speciesIndex;
    std::unordered_map<const Data::SetDetailsItem*, SetRows> _rowCache;
    std::size_t _rowLayoutsComputed = 0;
    std::map<int, PageLayoutInfo> _pageLookup;
    std::map<int, float> _pageHeights;
    std::map<std::string, eng::Vector2> _buttonSizes;

    std::map<int, int> _assignedSketches;
    std::vector<int> _usedSketches;
    int _lastUsedSketch = -1;
};

}  // namespace VerrinGamePlatform::UI

// A page turn of the collection book with its preloads: a book of a contents page and a 60-page sets
// chapter whose pages each hold four set panels of twelve tiles (a label and a picture each), the
// panels reused by position; one iteration turns a page by the next-page move (the book preparing the
// set pages within two of the new one that it has not prepared before, and reloading the new page's
// panels) and runs the frame, going back to the chapter's second page at its end. The yardstick fills the
// same panels for the next page straight from the section, with its frame, without the book's paging.
// Goal: under 1 ms a frame on one core, and at most 5 times the yardstick (the paging, its labels and
// its preload bookkeeping cost about twice the fill here).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainer.h"
#include "platform/UI/Book/Section.h"

namespace {

using VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::MenuBookTemplateView;
using VerrinGamePlatform::UI::PageContainer;
using VerrinGamePlatform::UI::Section;

constexpr double kFrame = 1.0 / 60;
constexpr int kPages = 60;
constexpr int kPanels = 4;
constexpr int kTiles = 12;

// A set page's stand-in: its panels reused by position, each tile's label and picture set again.
class BenchSetsSection : public Section {
public:
    struct Panel {
        PageContainer* container = nullptr;
        std::vector<eng::RichLabel*> labels;
        std::vector<eng::Image*> pictures;
    };
    std::vector<Panel> panels;

    void Build() {
        eng::SceneObject& layout = VerticalLayout->sceneObject();
        for (int p = 0; p < kPanels; ++p) {
            eng::SceneObject& object = layout.createChild("Panel" + std::to_string(p));
            Panel panel;
            panel.container = &object.addComponent<PageContainer>();
            for (int t = 0; t < kTiles; ++t) {
                eng::SceneObject& tile = object.createChild("Tile" + std::to_string(t));
                panel.labels.push_back(&tile.addComponent<eng::RichLabel>());
                panel.pictures.push_back(&tile.addComponent<eng::Image>());
            }
            panels.push_back(std::move(panel));
        }
    }
    void Fill(int page) {
        for (std::size_t p = 0; p < panels.size(); ++p) {
            Panel& panel = panels[p];
            panel.container->ManualStart();
            for (std::size_t t = 0; t < panel.labels.size(); ++t) {
                panel.labels[t]->text = "S" + std::to_string(page) + "_" + std::to_string(p * kTiles + t);
                panel.pictures[t]->color.a = (t % 2 == 0) ? 1.0f : 0.5f;
            }
        }
    }
    void ClearPage() override {}
    void ReloadPage() override {
        ActivateChapterTitlePage();
        if (SectionActivePageIndex() > 1) Fill(SectionActivePageIndex());
    }
    void PreloadPage() override { preloaded.push_back(SectionActivePageIndex()); }
    std::vector<int> preloaded;
};

struct BenchBook {
    eng::Engine engine{bench::QuietEngine()};
    MenuBookTemplateView* book = nullptr;

    BenchBook() {
        eng::SceneObject& root = engine.createObject("Book");
        root.addComponent<eng::UiRect>();
        book = &root.addComponent<MenuBookTemplateView>();
        book->rootContainer = root;
        book->backingMain = root.createChild("BackingMain");
        book->backingMain->addComponent<eng::UiRect>();
        auto tab = [&root](const char* name) -> eng::Button& {
            eng::SceneObject& object = root.createChild(name);
            object.addComponent<eng::UiRect>();
            return object.addComponent<eng::Button>();
        };
        book->contentsTabButton = tab("Contents");
        book->setsTabButton = tab("Sets");
        for (int i = 0; i < MenuBookTemplateView::PAGINATION_BUTTON_COUNT; ++i)
            book->PaginationButtons.emplace_back(tab(("Pagination" + std::to_string(i)).c_str()));
        book->PaginationPageLabel = root.createChild("PageLabel").addComponent<eng::RichLabel>();
        book->PaginationTitleLabel = root.createChild("TitleLabel").addComponent<eng::RichLabel>();
        auto make = [this](PediaBookSection kind, int pages) {
            return [this, kind, pages](MenuBookTemplateView& view) -> Section* {
                eng::SceneObject& object = engine.createObject("Section");
                object.addComponent<eng::UiRect>();
                auto& section = object.addComponent<BenchSetsSection>();
                section.SetMenuBookView(&view);
                section.BookSectionType = kind;
                section.SetSectionPageCount(pages);
                section.PageNumLabel = object.createChild("PageNum").addComponent<eng::RichLabel>();
                section.LocalPageNumLabel = object.createChild("LocalPageNum").addComponent<eng::RichLabel>();
                eng::SceneObject& layout = object.createChild("Layout");
                section.VerticalLayout = layout.addComponent<eng::UiRect>();
                section.Build();
                return &section;
            };
        };
        book->SetSectionFactory(PediaBookSection::Contents, make(PediaBookSection::Contents, 1));
        book->SetSectionFactory(PediaBookSection::Sets, make(PediaBookSection::Sets, kPages));
        engine.tick(kFrame);
        book->OpenSection(PediaBookSection::Sets, 2);
    }

    void Turn() {
        const auto* info = book->GetSectionInfo(PediaBookSection::Sets);
        if (info->CurrentIndex >= info->PageCount)
            book->OpenSection(PediaBookSection::Sets, 2);
        else
            book->JumpByPages(1);
    }
};

void BM_BookPageFill(benchmark::State& state) {
    BenchBook bench;
    auto* sets = static_cast<BenchSetsSection*>(bench.book->GetSection(PediaBookSection::Sets));
    int page = 2;
    for (auto _ : state) {
        page = page >= kPages ? 2 : page + 1;
        sets->Fill(page);
        bench.engine.tick(kFrame);
    }
}
BENCHMARK(BM_BookPageFill)->Unit(benchmark::kMicrosecond);

void BM_BookPageTurn(benchmark::State& state) {
    BenchBook bench;
    for (auto _ : state) {
        bench.Turn();
        bench.engine.tick(kFrame);
    }
    bench::nanosecondsAtMost(state, 1'000'000, {{5.0, "BM_BookPageFill"}});
}
BENCHMARK(BM_BookPageTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

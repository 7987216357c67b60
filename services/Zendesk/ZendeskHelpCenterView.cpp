/*
 * Builds the help-centre screen in code and drives it from the manager's cached sections and
 * articles. Starting reads the scene context, wires the buttons and chooses the first page. From
 * then on presses switch between two pages under one root, and each switch fills its list afresh
 * by destroying the old rows and building new ones. The selected section and the expanded article
 * are the only page state; they are set before the article rows are built, because the rebuild
 * reads them.
 */
#include "services/Zendesk/ZendeskHelpCenterView.h"

#include <string>

#include "engine/Logging/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "services/Zendesk/ZendeskArticleBodyFormatter.h"
#include "services/Zendesk/ZendeskArticleRowView.h"
#include "services/Zendesk/ZendeskGameConfig.h"
#include "services/Zendesk/ZendeskManager.h"
#include "services/Zendesk/ZendeskSceneContext.h"
#include "services/Zendesk/ZendeskScreenBuilder.h"
#include "services/Zendesk/ZendeskSectionRowView.h"

namespace Quorrel::Zendesk {

// Whatever hangs on the root, such as the title and the back, close and contact buttons, stays in
// place on both pages. The section header hangs on the root too and not on the article page, so
// hiding that page does not hide it and the page switches must turn it on and off themselves.
void ZendeskHelpCenterView::BuildScene(eng::Scene& scene) {
    using B = ZendeskScreenBuilder;
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, "ZendeskMenuSplash");
    auto& view = root.addComponent<ZendeskHelpCenterView>();
    view.titleLabel = &B::MakeLabel(root, "Title", {0.5f, 0.95f});
    B::MakeSupportText(root, "HelpCenter", "help-center", {0.5f, 0.9f});
    view.backButton = &B::MakeButton(root, "BackButton", "<", {0.1f, 0.95f});
    view.closeButton = &B::MakeButton(root, "CloseButton", "X", {0.9f, 0.95f});
    eng::SceneObject& sections = eng::UiBuilder::makeRect(root, "SectionPage", {0.5f, 0.5f}, {1000, 1400});
    view.sectionPage = &sections;
    view.sectionContentRoot = &eng::UiBuilder::makeRect(sections, "Sections", {0.5f, 0.5f}, {1000, 1400});
    eng::SceneObject& articles = eng::UiBuilder::makeRect(root, "ArticlePage", {0.5f, 0.5f}, {1000, 1400});
    view.articlePage = &articles;
    eng::Label& header = B::MakeLabel(root, "ArticleSectionHeader", {0.5f, 0.85f});
    // Both the object and its label are kept: the object is switched on and off, the label takes
    // the section's name.
    view.articleSectionHeader = &header.sceneObject();
    view.sectionLabel = &header;
    view.articleContentRoot = &eng::UiBuilder::makeRect(articles, "Articles", {0.5f, 0.5f}, {1000, 1400});
    B::MakeSupportText(root, "StillStruggling", "still-struggling", {0.5f, 0.12f});
    // The button's own caption stays empty; the support text added below it supplies the wording
    // in the player's language.
    eng::Button& contact = B::MakeButton(root, "ContactSupportButton", "", {0.5f, 0.06f});
    B::MakeSupportText(contact.sceneObject(), "Label", "contact-support", {0.5f, 0.5f});
    view.contactSupportButton = &contact;
    view.contactSupportAttentionIcon =
        &eng::UiBuilder::makeRect(contact.sceneObject(), "AttentionIcon", {0.95f, 0.9f}, {40, 40});
}

void ZendeskHelpCenterView::onStart() {
    _config = ZendeskSceneContext::Config();
    _manager = ZendeskSceneContext::Manager();
    // Without a configuration or manager the start ends here, before any button is wired or any
    // page chosen.
    if (_config == nullptr || _manager == nullptr) {
        eng::logError("Zendesk config or manager is missing");
        return;
    }
    if (eng::Label* label = titleLabel.get()) label->text = _config->GameDisplayName;
    if (eng::Button* button = backButton.get())
        button->onClick += eng::bind(this, &ZendeskHelpCenterView::OnBack);
    if (eng::Button* button = closeButton.get())
        button->onClick += eng::bind(this, &ZendeskHelpCenterView::OnClose);
    if (eng::Button* button = contactSupportButton.get())
        button->onClick += eng::bind(this, &ZendeskHelpCenterView::OnContactSupport);
    // The badge is set once by hand because the signal is raised only when the unread state
    // changes; a reply that was already waiting would otherwise not show.
    RefreshContactSupportAttentionIcon();
    _unreadChanged =
        _manager->UnreadSupportReplyChanged.connect([this] { RefreshContactSupportAttentionIcon(); });
    const std::optional<std::int64_t> target = ZendeskSceneContext::TargetId();
    // A target that matches goes straight to its articles and leaves the section rows unbuilt
    // until the player presses back. A missing or unmatched target builds the section list now.
    if (!target || !TryShowTarget(*target)) ShowSectionsPage();
    eng::logInfo("Zendesk help center shows " + std::to_string(_manager->GetSections().size()) + " sections");
}

void ZendeskHelpCenterView::OnBack() {
    ShowSectionsPage();
}

void ZendeskHelpCenterView::OnClose() {
    if (_manager != nullptr) _manager->CloseHelpCenter();
}

void ZendeskHelpCenterView::OnContactSupport() {
    if (_manager != nullptr) _manager->OpenSupport();
}

void ZendeskHelpCenterView::RefreshContactSupportAttentionIcon() {
    if (eng::SceneObject* icon = contactSupportAttentionIcon.get())
        icon->setActive(_manager != nullptr && _manager->HasUnreadSupportReply());
}

// Articles are looked up before sections, so an id that both use opens the article. An article
// whose section is not cached gives false at once; its id is not tried as a section id as well.
bool ZendeskHelpCenterView::TryShowTarget(std::int64_t id) {
    if (_manager == nullptr) return false;
    if (const ZendeskArticle* article = _manager->GetArticleById(id)) {
        if (const ZendeskSection* section = _manager->GetSectionById(article->section_id)) {
            ShowArticlesPage(*section, id);
            return true;
        }
        eng::logInfo("Zendesk: section " + std::to_string(article->section_id) + " for target article " +
                     std::to_string(id) + " not found; showing sections.");
        return false;
    }
    if (const ZendeskSection* section = _manager->GetSectionById(id)) {
        ShowArticlesPage(*section, std::nullopt);
        return true;
    }
    eng::logInfo("Zendesk: target " + std::to_string(id) +
                 " matched no article or section; showing sections.");
    return false;
}

// Clears the selection, so nothing is expanded when a section is next opened from the list, and
// destroys the article rows instead of just hiding them. The map is cleared after the loop, since
// the references in it would otherwise point to destroyed rows.
void ZendeskHelpCenterView::ShowSectionsPage() {
    _selectedSection.reset();
    _expandedArticle.reset();
    if (eng::SceneObject* page = sectionPage.get()) page->setActive(true);
    if (eng::SceneObject* page = articlePage.get()) page->setActive(false);
    if (eng::SceneObject* header = articleSectionHeader.get()) header->setActive(false);
    for (auto& [id, row] : _articleRows)
        if (ZendeskArticleRowView* shown = row.get()) shown->sceneObject().destroy();
    _articleRows.clear();
    RebuildSections();
}

// The old rows go first, even when the manager or the content root is missing; in that case the
// list ends up empty instead of showing stale sections.
void ZendeskHelpCenterView::RebuildSections() {
    for (const eng::Ref<ZendeskSectionRowView>& row : _sectionRows)
        if (ZendeskSectionRowView* shown = row.get()) shown->sceneObject().destroy();
    _sectionRows.clear();
    eng::SceneObject* root = sectionContentRoot.get();
    if (_manager == nullptr || root == nullptr) return;
    for (const ZendeskSection& section : _manager->GetSections()) {
        eng::Button& button =
            ZendeskScreenBuilder::MakeButton(*root, "SectionRow", section.name, {0.5f, 0.5f});
        auto& row = button.sceneObject().addComponent<ZendeskSectionRowView>();
        row.button = &button;
        row.label = button.sceneObject().getComponentInChildren<eng::Label>();
        // The press handler keeps the id and not the section, because a content refresh replaces
        // the manager's list while these rows may still be on screen. The section is looked up at
        // the press, and a press on one that has gone does nothing.
        const std::int64_t id = section.id;
        row.Initialise(section.name, [this, id] {
            if (const ZendeskSection* pressed = _manager->GetSectionById(id))
                ShowArticlesPage(*pressed, std::nullopt);
        });
        _sectionRows.emplace_back(&row);
    }
}

// The section rows stay built and are only hidden here; going back rebuilds them from the cache.
void ZendeskHelpCenterView::ShowArticlesPage(const ZendeskSection& section,
                                             std::optional<std::int64_t> expand) {
    // Both values must be set before RebuildArticles, which takes the section to list from the
    // first and the row to open from the second.
    _selectedSection = section.id;
    _expandedArticle = expand;
    if (eng::SceneObject* page = sectionPage.get()) page->setActive(false);
    if (eng::SceneObject* page = articlePage.get()) page->setActive(true);
    if (eng::SceneObject* header = articleSectionHeader.get()) header->setActive(true);
    if (eng::Label* label = sectionLabel.get()) label->text = section.name;
    RebuildArticles();
}

void ZendeskHelpCenterView::RebuildArticles() {
    for (auto& [id, row] : _articleRows)
        if (ZendeskArticleRowView* shown = row.get()) shown->sceneObject().destroy();
    _articleRows.clear();
    eng::SceneObject* root = articleContentRoot.get();
    // Without a selected section there is nothing to list, and the page stays empty.
    if (_manager == nullptr || root == nullptr || !_selectedSection) return;
    using B = ZendeskScreenBuilder;
    for (const ZendeskArticle& article : _manager->GetArticles(*_selectedSection)) {
        eng::SceneObject& rowObject =
            eng::UiBuilder::makeRect(*root, "ArticleRow", {0.5f, 0.5f}, {1000, 120});
        auto& row = rowObject.addComponent<ZendeskArticleRowView>();
        eng::Button& header = B::MakeButton(rowObject, "Header", "", {0.5f, 1.0f});
        row.headerButton = &header;
        row.titleLabel = header.sceneObject().getComponentInChildren<eng::Label>();
        eng::SceneObject& body = eng::UiBuilder::makeRect(rowObject, "Body", {0.5f, 0.0f}, {1000, 0});
        row.bodyArea = body.getComponent<eng::UiRect>();
        row.bodyLabel = &B::MakeLabel(body, "BodyText", {0.5f, 0.5f});
        const std::int64_t id = article.id;
        // An empty optional equals no id, so with nothing expanded every row starts closed. The
        // handler again captures only the id, as the article itself belongs to the manager's
        // cache.
        row.Initialise(article.title, ZendeskArticleBodyFormatter::ToDisplayText(article.body),
                       _expandedArticle == id, [this, id] { OnArticlePressed(id); });
        _articleRows.emplace(id, eng::Ref<ZendeskArticleRowView>(&row));
    }
}

// Opens or closes rows in place, without a rebuild. With article 7 open, pressing 7 clears the
// state and closes its row; pressing 9 instead closes 7 and opens 9. With nothing open, pressing 9
// only opens 9.
void ZendeskHelpCenterView::OnArticlePressed(std::int64_t id) {
    const std::optional<std::int64_t> previous = _expandedArticle;
    _expandedArticle = previous == id ? std::nullopt : std::optional<std::int64_t>(id);
    if (previous) {
        // An expanded id without a row in the map is passed over, so the state may name an article
        // that is not listed.
        const auto found = _articleRows.find(*previous);
        if (found != _articleRows.end())
            if (ZendeskArticleRowView* row = found->second.get()) row->SetExpanded(false);
    }
    if (_expandedArticle) {
        const auto found = _articleRows.find(*_expandedArticle);
        if (found != _articleRows.end())
            if (ZendeskArticleRowView* row = found->second.get()) row->SetExpanded(true);
    }
}

}  // namespace Quorrel::Zendesk

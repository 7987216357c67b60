#pragma once
// The help centre, the one view of the additive scene "ZendeskMenuSplash": the list of the cached
// sections, then the articles of one section as expandable rows (at most one open), and a
// contact-support button with a badge while a support reply waits unseen. It takes the configuration,
// the manager and the target (an article or section id) from ZendeskSceneContext when it starts: an
// article opens expanded in its section, a section opens with nothing expanded, anything else shows the
// sections. With no content it opens empty.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"

namespace eng {
class Button;
class Label;
class Scene;
class SceneObject;
}  // namespace eng

namespace Quorrel::Zendesk {

struct ZendeskGameConfig;
struct ZendeskSection;
class ZendeskArticleRowView;
class ZendeskManager;
class ZendeskSectionRowView;

class ZendeskHelpCenterView : public eng::Component {
public:
    static void BuildScene(eng::Scene& scene);

    bool TryShowTarget(std::int64_t id);
    void ShowSectionsPage();
    void ShowArticlesPage(const ZendeskSection& section, std::optional<std::int64_t> expand);
    void RebuildSections();
    void RebuildArticles();
    void OnArticlePressed(std::int64_t id);
    void RefreshContactSupportAttentionIcon();

    const std::vector<eng::Ref<ZendeskSectionRowView>>& SectionRows() const { return _sectionRows; }
    const std::map<std::int64_t, eng::Ref<ZendeskArticleRowView>>& ArticleRows() const {
        return _articleRows;
    }
    std::optional<std::int64_t> SelectedSection() const { return _selectedSection; }
    std::optional<std::int64_t> ExpandedArticle() const { return _expandedArticle; }

    eng::Ref<eng::Label> titleLabel;
    eng::Ref<eng::Button> backButton;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::SceneObject> sectionPage;
    eng::Ref<eng::SceneObject> articlePage;
    eng::Ref<eng::SceneObject> sectionContentRoot;
    eng::Ref<eng::SceneObject> articleSectionHeader;
    eng::Ref<eng::Label> sectionLabel;
    eng::Ref<eng::SceneObject> articleContentRoot;
    eng::Ref<eng::Button> contactSupportButton;
    eng::Ref<eng::SceneObject> contactSupportAttentionIcon;

protected:
    void onStart() override;

private:
    void OnBack();
    void OnClose();
    void OnContactSupport();

    const ZendeskGameConfig* _config = nullptr;
    ZendeskManager* _manager = nullptr;
    std::vector<eng::Ref<ZendeskSectionRowView>> _sectionRows;
    std::map<std::int64_t, eng::Ref<ZendeskArticleRowView>> _articleRows;
    std::optional<std::int64_t> _selectedSection;
    std::optional<std::int64_t> _expandedArticle;
    eng::Connection _unreadChanged;
};

}  // namespace Quorrel::Zendesk

#include "mainscreen/dialogs/UIDataNoticePanel.h"

#include <cstdlib>

#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIDataNoticePanel);

namespace {

/// About as many characters as the path's line holds before its text shrinks below legibility. Counted in bytes, so
/// that a path of other scripts is shortened sooner.
constexpr size_t kMostPathCharacters = 52;
constexpr std::string_view kLeftOut = "…";

struct NoticeTexts {
    const char* title;
    const char* tips;
};

NoticeTexts TextsOf(Notice::Kind kind) {
    switch (kind) {
        case Notice::Kind::SaveSetAside: return {"SaveSetAside", "SaveSetAsideTips"};
        case Notice::Kind::SaveFailing: return {"SaveFailing", "SaveFailingTips"};
    }
    return {"SaveFailing", "SaveFailingTips"};
}

/// The path with the home folder as "~", unless that is the root.
std::filesystem::path FromHome(const std::filesystem::path& path) {
    const char* home = std::getenv("HOME");
    if (!home || std::string_view(home).find_first_not_of('/') == std::string_view::npos) return path;
    const std::filesystem::path relative = path.lexically_relative(home);
    if (relative.empty() || *relative.begin() == "..") return path;
    return relative == "." ? "~" : "~" / relative;
}

}  // namespace

std::string UIDataNoticePanel::ShortPath(const std::filesystem::path& path) {
    const std::filesystem::path shown = FromHome(path);
    std::string text = shown.string();
    if (text.size() <= kMostPathCharacters) return text;

    // Whole names only: the first, then as many of the last as fit.
    std::vector<std::string> names;
    for (const auto& name : shown) names.push_back(name.string());
    std::string head = names.front();
    size_t first = 1;
    if (head == "/" && names.size() > 1) head += names[first++];
    std::string tail = names.back();
    size_t kept = names.size() - 1;
    for (; kept > first; --kept) {
        std::string longer = names[kept - 1] + "/" + tail;
        if (head.size() + kLeftOut.size() + longer.size() + 2 > kMostPathCharacters) break;
        tail = std::move(longer);
    }
    if (kept <= first) return text;  // a single long name, which the text shrinks to fit
    return fmt::format("{}/{}/{}", head, kLeftOut, tail);
}

void UIDataNoticePanel::Awake() { OnClick("BackGroup/OKButton", &UIDataNoticePanel::Next, "sfx_OkButton"); }

void UIDataNoticePanel::OpenUpdatePanelInfo(std::vector<Notice> notices, Callback<> afterwards) {
    m_Notices.insert(m_Notices.end(), notices.begin(), notices.end());
    m_Afterwards = std::move(afterwards);
    ShowFirst();
}

void UIDataNoticePanel::ShowFirst() {
    if (m_Notices.empty()) return;
    const Notice& notice = m_Notices.front();
    const NoticeTexts texts = TextsOf(notice.kind);
    Find<Text>("BackGroup/TitleText")->SetKey(texts.title);
    Find<Text>("BackGroup/TipsText")->SetKey(texts.tips);
    Find<Text>("BackGroup/PathRow/PathText")->SetText(ShortPath(notice.path));
}

void UIDataNoticePanel::Next() {
    if (!m_Notices.empty()) m_Notices.pop_front();
    if (!m_Notices.empty()) return ShowFirst();
    Close();
    GoOn();
}

void UIDataNoticePanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    m_Notices.clear();
    GoOn();  // closed by something else: what waited for it must not wait for ever
}

void UIDataNoticePanel::GoOn() {
    if (const Callback<> afterwards = std::exchange(m_Afterwards, {})) afterwards();
}

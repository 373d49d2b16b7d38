/*
 * Show builds a note from its prefab, and Update then ages it, sets its opacity and destroys it
 * after four seconds. s_Current refers to the latest note, so that the next one can remove it
 * first.
 */
#include "host/HostToast.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(HostToast);

namespace {

constexpr float kSeconds = 4;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void HostToast::Show(std::string_view key, std::string_view icon, std::string_view detail) {
    if (s_Current) s_Current->m_Node->Destroy();
    s_Current = Instantiate<HostToast>("Prefabs/Host/HostToast");
    // Over every camera's panels, as a phone's own notes are over the app.
    s_Current->Find<Canvas>("")->SetOrder(Canvas::kOverlayOrder);
    s_Current->Find<Image>("Card/Icon")->SetSprite(Sprite::Load("Sprite/Icons/" + std::string(icon)));
    s_Current->Find<Text>("Card/Lines/Message")->SetKey(key);
    const Ref<Text> detailText = s_Current->Find<Text>("Card/Lines/Detail");
    detailText->SetText(detail);
    detailText->SetActive(!detail.empty());
}

void HostToast::Update() {
    m_Age += Time::UnscaledDeltaTime();
    // The nearer end of the note's life sets the opacity: at 0.1 and at 3.9 seconds it is half
    // visible, and from 0.2 to 3.8 fully.
    m_Node->SetAlpha(Clamp01(std::min(m_Age, kSeconds - m_Age) / kFadeSeconds));
    if (m_Age >= kSeconds) m_Node->Destroy();
}

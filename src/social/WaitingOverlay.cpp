/*
 * Hides its node six seconds after each time it is enabled.
 */
#include "social/WaitingOverlay.h"

REGISTER_COMPONENT(WaitingOverlay);

namespace {

constexpr auto kPatience = 6s;

}  // namespace

void WaitingOverlay::OnEnable() {
    m_Timeout = After(kPatience, [this] { SetActive(false); });
}

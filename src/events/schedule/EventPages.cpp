/*
 * Finds an event world's page by a linear search in which the first match wins, and loads the
 * picture that the page names.
 */
#include "events/schedule/EventPages.h"

#include "state/GameDataUtils.h"

const ActivityPageConfigs* EventPages::Find(int world) {
    for (const ActivityPageConfigs& page : GameDataUtils.ActivityPageData) {
        if (page.ActivityID == world) return &page;
    }
    return nullptr;
}

Sprite EventPages::PictureOfThisWorld() {
    const ActivityPageConfigs* page = Find(GameDataUtils.CurrentWorld);
    return page ? Sprite::Load("TexturesOnLoad/" + page->PanelImgName) : Sprite();
}

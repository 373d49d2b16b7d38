/*
 * Feeds two small lists: one with the texts "1" to "20", the other with the names that Load reads
 * from `items`. Both hand over their records in Start, because SetCellData uses the scroll view
 * that RecycledList::Awake finds.
 */
#include "framework/lists/ExampleController.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ExampleCell);
REGISTER_COMPONENT(ExampleController);
REGISTER_COMPONENT(ExampleTableController);

void ExampleCell::UpdateContent(const ExampleItem& item) { Find<Text>("Name")->SetText(item.name); }

void ExampleController::Start() {
    std::vector<ExampleItem> numbers;
    for (int number = 1; number <= 20; ++number) numbers.push_back({std::to_string(number)});
    SetCellData(std::move(numbers));
}

void ExampleTableController::Load(Properties& properties) {
    BaseController::Load(properties);
    std::vector<std::string> names;
    properties.Read("items", names);
    for (const std::string& name : names) m_Table.items.push_back({name});
}

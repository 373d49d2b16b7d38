#pragma once

#include <string>

#include "framework/lists/BaseController.h"

// The smallest recycled list, to copy from. Its prefabs are in Prefabs/UI/Example.

struct ExampleItem {
    std::string name;
};

struct ExampleTable {
    std::vector<ExampleItem> items;
};

class ExampleCell : public BaseCell<ExampleItem> {
public:
    void UpdateContent(const ExampleItem& item) override;
};

/// Lists the numbers 1 to 20.
class ExampleController : public BaseController<ExampleItem> {
public:
    void Start() override;
};

/// Lists the names in its attribute `items`.
class ExampleTableController : public BaseController<ExampleItem> {
public:
    void Load(Properties& properties) override;
    void Start() override { SetCellData(m_Table.items); }

private:
    ExampleTable m_Table;
};

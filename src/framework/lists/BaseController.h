#pragma once

#include <vector>

#include "framework/lists/RecycledList.h"

template <class T>
class BaseController;

/// A row of a recycled list of T, on the root of the row's prefab.
template <class T>
class BaseCell : public RecycledCell {
public:
    /// Fills every widget of the row, which may have shown any other record before.
    virtual void UpdateContent(const T& item) = 0;

protected:
    Ref<BaseController<T>> _mController;

private:
    friend class BaseController<T>;
};

/// A recycled list of T. A list is a registered class derived from this one, often with nothing in it; its attributes
/// are RecycledList's. See ExampleController.
template <class T>
class BaseController : public RecycledList {
public:
    const std::vector<T>& CellData() const { return cellData; }
    /// Makes the rows anew and scrolls to the head.
    void SetCellData(std::vector<T> records) {
        cellData = std::move(records);
        ReloadData(true);
    }
    /// Keeps the rows and the scroll position. Ignored while the list is switched off or slides a row away.
    virtual void SetCellDataNotCreate(std::vector<T> records) {
        if (!IsActiveSelf() || IsAnimPlaying()) return;
        cellData = std::move(records);
        ReloadData(false);
    }

private:
    int RecordCount() const final { return static_cast<int>(cellData.size()); }
    void ShowRecord(RecycledCell& cell) final {
        auto& row = dynamic_cast<BaseCell<T>&>(cell);
        row._mController = this;
        row.UpdateContent(T(cellData[cell.dataIndex]));  // a copy: the row may cause the records to be replaced
    }

    std::vector<T> cellData;
};

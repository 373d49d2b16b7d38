#pragma once

#include <array>
#include <vector>

#include "engine/scene/Prefab.h"
#include "framework/panels/BaseView.h"
#include "production/views/StaffFigure.h"

class LayoutGroup;
class TimeMachineView;
class UIProductionLineItem;
struct CEventObj;

/// The tower: a row for each line between a lobby and a roof, under the sky and over the time machine's cellar.
/// It lives as long as the scene, and its fixed step is what makes the lines earn.
class UIMainFactory : public BaseView {
public:
    void Awake() override;
    void Start() override;

    /// By line. Line 0 is the lowest floor.
    const std::vector<Ref<UIProductionLineItem>>& ProductionLineItemList() const { return m_ProductionLineItemList; }

    // ---- On every row ----

    void UpdateAllProductionData();
    void UpdateAllProductionBigIntStr();
    void UpdateProductionExpandTag(int expandID);
    void OpenCloseProductionTag(bool ison);
    void ChangeProductionItemSkin();
    /// Writes the running cycles into the lines' records, for a save.
    void SaveAllProductionOutTiem();
    /// Sends everybody home, from the roof too.
    void ResetAllLineHumman();

    // ---- Around the rows ----

    /// Day, dusk or night, by the local clock.
    void DependRealTimeChangeSkySp();
    /// Shows the cellar with or without its time machine, as the state has it, and tells the camera.
    void SetUnderGroupState();
    /// `callback` runs at the end of the first pass.
    void PlayUnderGroupBoilerAnim(bool isOverload, Callback<> callback = {});
    void UpdateUnderGroupTipsText();
    static void VIPSetAsLastSibling(const Ref<Node>& node) { node->SetAsLastSibling(); }

    /// The camera's markers: where it rests on the ground floor, the lines at which it enters and leaves the cellar,
    /// and where it rests down there.
    Ref<Node> CameraBottom;
    Ref<Node> UnderGroundPoint;
    Ref<Node> UnderGroundTOP;
    Ref<Node> UnderGroundBottom;
    /// The camera sets these to nodes just above and below its view. Only what lies between them is shown.
    Ref<Node> ActiveTop;
    Ref<Node> ActiveBottom;

private:
    void FixedUpdate() override;
    void Update() override;

    void FindCameraMarkers();
    void CreateProductionLine();
    void ListenForRows();
    void ListenForTower();
    void PurchaseController();
    void CheckFirstEvent();
    void UpdateItemOBJActive();
    void HandleDeveloperKeys();

    void changeTowerStyle(int tower);
    void ChangeTowerTOPAndBottom(int tower);
    void ChangeTower(const CEventObj& event);
    void CreateRoofManager(size_t index);
    void UpdateTOPVIPInfo(const CEventObj& event);

    UIProductionLineItem& Row(int line) const;

    std::vector<Ref<UIProductionLineItem>> m_ProductionLineItemList;
    Ref<Node> m_ProductionLayout;
    Ref<LayoutGroup> m_ProductLayoutGroup;
    Ref<Node> m_TowerBottom;
    Ref<Node> m_CurrentTowerTopRect;
    Ref<TimeMachineView> m_TimeMachine;
    /// The clouds show once the view reaches this.
    Ref<Node> CameraTOP;
    Ref<Node> clouds;
    std::array<Ref<Node>, 3> SkyBackGroupArray;
    /// Of fame and of profits, as in the list of manager levels.
    std::array<StaffFigure, 2> m_RoofManagers;
    std::array<Prefab, 2> m_RoofFigures;
    Prefab m_FigureHolder;
    Routine activityUnlock;
};

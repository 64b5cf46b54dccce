#pragma once

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "core/records/DataQuestAchievement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollerController.h"
#include "engine/ui/ScrollerDataSource.h"

// One row's binding: the goal it shows, by id, since the list's sorts move its elements.
struct GoalRowData {
    QuestAchievementEnum questAchievementEnum = QuestAchievementEnum::QuestLoginGame;
};

// The virtualised list of one of the hub's goal lists, shared by the quest and the
// achievement tabs: one row per goal, in list order, each 192 high, made from the row
// template and named "Cell " and its index. Row is the tab's row class (SetData(Data)).
template <class Row>
class GoalScroller : public engine::Component, public engine::ScrollerDataSource {
public:
    using Data = GoalRowData;
    static constexpr float kRowHeight = 192;

    std::vector<Data> _data;
    engine::ScrollerController* scroller = nullptr;
    std::string cellViewPrefab;  // template key of a row

    void Start() override { ReloadData(); }

    // Rebuilds the rows from the hub's list and shows them from the top.
    void ReloadData() {
        _data.clear();
        if (const DataQuestAchievement* list = Record()) {
            for (const auto& goal : list->listQuestAchievementElement) _data.push_back({goal.questAchievementEnum});
        }
        if (!scroller) {
            engine::Log::Error("Goal list \"" + gameObject->name + "\" has no scroller");
            return;
        }
        if (scroller->dataSource() != this) scroller->SetDataSource(this);
        scroller->ReloadData(0);
    }

    int GetNumberOfCells(engine::ScrollerController*) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(engine::ScrollerController*, int) override { return kRowHeight; }

    engine::ScrollerCellView* GetCellView(engine::ScrollerController* list, int dataIndex, int) override {
        engine::ScrollerCellView* view = list->GetCellView(cellViewPrefab);
        auto* row = dynamic_cast<Row*>(view);
        if (!row) {
            if (view) engine::Log::Error("Goal list: row template \"" + cellViewPrefab + "\" is not a goal row");
            return view;
        }
        row->gameObject->name = "Cell " + std::to_string(dataIndex);
        if (dataIndex >= 0 && static_cast<size_t>(dataIndex) < _data.size()) {
            row->SetData(_data[static_cast<size_t>(dataIndex)]);
        }
        return row;
    }

protected:
    // The hub's list this tab shows; null without a hub.
    virtual const DataQuestAchievement* Record() const = 0;
};

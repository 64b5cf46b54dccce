#pragma once

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollerController.h"
#include "engine/ui/ScrollerDataSource.h"
#include "flow/home/PanelBase.h"

// The scrolling grid of fighter cells shared by the selection screens: a virtualised list
// of rows of numberOfCellsPerRow cells over the hub's collection list. A screen gives its
// row height and which records it leaves out; the rest is the same everywhere.
template <class DataCellT, class CellViewT>
class FighterGrid : public PanelBase, public engine::ScrollerDataSource {
public:
    // The custom hero is offered once this story level index is open.
    static constexpr int kCustomHeroLevel = 18;

    int numberOfCellsPerRow = 9;
    std::vector<DataCellT> _data;
    engine::ScrollerController* vScroller = nullptr;
    std::string vCellViewPrefab;  // template key of a row

    // Taken on the whole collection list, also where records are left out, so the last
    // row can be empty.
    int GetNumberOfCells(engine::ScrollerController*) override {
        const ObjectPooling* hub = ObjectPooling::THIS.get();
        if (!hub) return 0;
        const int perRow = CellsPerRow();
        return (static_cast<int>(hub->listElementDataCharacter.size()) + perRow - 1) / perRow;
    }

    float GetCellViewSize(engine::ScrollerController*, int) override { return RowHeight(); }

    engine::ScrollerCellView* GetCellView(engine::ScrollerController* scroller, int dataIndex, int) override {
        engine::ScrollerCellView* view = scroller->GetCellView(vCellViewPrefab);
        auto* row = dynamic_cast<CellViewT*>(view);
        if (!row) {
            if (view) engine::Log::Error("Fighter grid: row template \"" + vCellViewPrefab + "\" is not a fighter row");
            return view;
        }
        const int perRow = CellsPerRow();
        const int first = dataIndex * perRow;
        row->gameObject->name = "Cell " + std::to_string(first) + " to " + std::to_string(first + perRow - 1);
        if (row->rowCellViews.size() < static_cast<size_t>(perRow)) {
            engine::Log::Error("Fighter grid: a row holds " + std::to_string(row->rowCellViews.size()) +
                               " cells, not " + std::to_string(perRow));
        }
        row->SetData(_data, first, static_cast<size_t>(perRow));
        return row;
    }

    // The live cell of a fighter, or null when its row is not in view.
    typename CellViewT::Cell* FindCell(int id) const {
        if (!vScroller) return nullptr;
        for (engine::ScrollerCellView* view : vScroller->ActiveCellViews()) {
            auto* row = dynamic_cast<CellViewT*>(view);
            if (!row) continue;
            for (auto* cell : row->rowCellViews) {
                if (cell->containObject && cell->containObject->activeSelf() && cell->indexData == id) return cell;
            }
        }
        return nullptr;
    }

protected:
    virtual float RowHeight() const = 0;

    static bool IsCustomHeroHidden(const ObjectPooling& hub) { return hub.storyData.maxIndexOpen < kCustomHeroLevel; }

    // One cell per collection record from firstRecord on, in list order; the custom hero
    // is left out until its level is open. Then the grid reloads.
    void RebuildCells(size_t firstRecord) {
        _data.clear();
        if (const ObjectPooling* hub = ObjectPooling::THIS.get()) {
            const bool hideCustom = IsCustomHeroHidden(*hub);
            const auto& list = hub->listElementDataCharacter;
            for (size_t i = firstRecord; i < list.size(); ++i) {
                if (hideCustom && list[i].name == CharacterID::Custom) continue;
                DataCellT cell;
                cell.id = static_cast<int>(list[i].name);
                if constexpr (requires { cell.isUnlock; }) cell.isUnlock = list[i].unlockType == UnlockType::None;
                _data.push_back(cell);
            }
        } else {
            engine::Log::Error("Fighter grid: no data hub; the grid is empty");
        }
        if (vScroller) {
            vScroller->ReloadData();
        } else {
            engine::Log::Error("Fighter grid: \"" + gameObject->name + "\" has no scroller");
        }
    }

    // The grid feeds its scroller from creation, so a screen opened before its own first
    // frame (the home screen reopens one at start) fills its rows.
    void OnAwake() override {
        if (vScroller) vScroller->SetDataSource(this);
    }

private:
    int CellsPerRow() const {
        if (numberOfCellsPerRow > 0) return numberOfCellsPerRow;
        engine::Log::Error("Fighter grid: " + std::to_string(numberOfCellsPerRow) + " cells per row; taken as 1");
        return 1;
    }
};
